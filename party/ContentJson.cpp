/*
 * Turns JSON text into checked values, so that a bad entry costs a warning and not the whole load.
 * parseDocument() yields the root, and the other readers pick single members out of it or its
 * children. In the readers that take a fallback, an absent member gives it silently, while a wrong
 * type or an out-of-range number gives it with a warning.
 */
#include "party/ContentJson.hpp"

#include "engine/Log.hpp"

#include <charconv>

namespace party::contentjson {

namespace {

void warnType(const std::string& where, const char* key, const char* expected, engine::Log& log) {
    log.warning("party content: " + where + "." + key + " is not " + expected +
                "; the default is used");
}

} // namespace

std::optional<engine::Color> parseColour(std::string_view text) {
    // The lengths include the '#', leaving six or eight hex digits, which always fit in 32 bits.
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* begin = text.data() + 1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value, 16);
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused here.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return engine::Color::hex(value);
    }
    // The alpha is the lowest byte: "#FF000080" splits into the colour 0xFF0000 and 0x80, which is
    // 128 / 255 or about 0.5.
    return engine::Color::hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

nlohmann::json parseDocument(std::string_view text, std::string_view file, engine::Log& log) {
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        log.warning("party content: " + std::string(file) +
                    " is not valid JSON; defaults are used");
    } else if (!document.is_object()) {
        log.warning("party content: " + std::string(file) +
                    " does not hold an object; defaults are used");
        // An array or a bare value is turned into a discarded document too, so callers have one
        // failure to test for.
        document = nlohmann::json::value_t::discarded;
    }
    return document;
}

const nlohmann::json& member(const nlohmann::json& node, const char* key) {
    // Being static, this null outlives the call and can be returned by reference. Otherwise the
    // result points into `node`, which must outlive it.
    static const nlohmann::json kNull;
    if (!node.is_object()) {
        return kNull;
    }
    auto found = node.find(key);
    return found == node.end() ? kNull : *found;
}

Localised localised(const nlohmann::json& node, const std::string& where, engine::Log& log) {
    Localised texts;
    if (!node.is_object()) {
        log.warning("party content: " + where + " is not a text in seven languages");
        return texts;
    }
    for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
        auto found = node.find(kLanguageKeys[i]);
        if (found != node.end() && found->is_string() && !found->get<std::string>().empty()) {
            texts[i] = found->get<std::string>();
        } else {
            log.warning("party content: " + where + " has no " + kLanguageKeys[i] + " text");
        }
    }
    return texts;
}

double number(const nlohmann::json& node, const char* key, double fallback, double low, double high,
              const std::string& where, engine::Log& log) {
    // find() gives end() on a node that is not an object, so the null from member() leads to the
    // fallback.
    auto found = node.find(key);
    if (found == node.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        warnType(where, key, "a number", log);
        return fallback;
    }
    double value = found->get<double>();
    // Both limits are allowed and nothing is clamped: with 0..1, a value of 1 passes and 1.5 gives
    // the fallback, not 1.
    if (value < low || value > high) {
        log.warning("party content: " + where + "." + key + " = " + found->dump() + " is outside " +
                    nlohmann::json(low).dump() + ".." + nlohmann::json(high).dump() +
                    "; the default is used");
        return fallback;
    }
    return value;
}

std::string string(const nlohmann::json& node, const char* key, const std::string& fallback,
                   const std::string& where, engine::Log& log) {
    auto found = node.find(key);
    if (found == node.end()) {
        return fallback;
    }
    if (!found->is_string()) {
        warnType(where, key, "a string", log);
        return fallback;
    }
    return found->get<std::string>();
}

bool boolean(const nlohmann::json& node, const char* key, bool fallback, const std::string& where,
             engine::Log& log) {
    auto found = node.find(key);
    if (found == node.end()) {
        return fallback;
    }
    if (!found->is_boolean()) {
        warnType(where, key, "true or false", log);
        return fallback;
    }
    return found->get<bool>();
}

engine::Color colour(const nlohmann::json& node, const char* key, engine::Color fallback,
                     const std::string& where, engine::Log& log) {
    auto found = node.find(key);
    if (found == node.end()) {
        return fallback;
    }
    std::optional<engine::Color> parsed;
    if (found->is_string()) {
        parsed = parseColour(found->get<std::string>());
    }
    // One warning covers both a member that is not a string and a string that parseColour()
    // refuses.
    if (!parsed) {
        warnType(where, key, "a colour written #RRGGBB or #RRGGBBAA", log);
        return fallback;
    }
    return *parsed;
}

} // namespace party::contentjson
