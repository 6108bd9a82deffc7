#pragma once

#include "engine/math/Color.hpp"
#include "party/Localised.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

// Readers for the content files: each takes what it can and warns about the rest, naming where in
// the file the bad value is.
namespace party::contentjson {

// "#RRGGBB" or "#RRGGBBAA".
std::optional<engine::Color> parseColour(std::string_view text);

// The parsed document, or a discarded value with a warning when the text is not JSON.
nlohmann::json parseDocument(std::string_view text, std::string_view file, engine::Log& log);

// The member `key` of `node`; null when `node` is not an object or has no such member.
const nlohmann::json& member(const nlohmann::json& node, const char* key);

// An object of the seven language keys; a missing or empty variant warns and stays empty.
Localised localised(const nlohmann::json& node, const std::string& where, engine::Log& log);

// The member `key` of `node` when it is a number within [low, high]; otherwise `fallback`, with a
// warning unless the member is absent.
double number(const nlohmann::json& node, const char* key, double fallback, double low, double high,
              const std::string& where, engine::Log& log);

std::string string(const nlohmann::json& node, const char* key, const std::string& fallback,
                   const std::string& where, engine::Log& log);

bool boolean(const nlohmann::json& node, const char* key, bool fallback, const std::string& where,
             engine::Log& log);

engine::Color colour(const nlohmann::json& node, const char* key, engine::Color fallback,
                     const std::string& where, engine::Log& log);

} // namespace party::contentjson
