#pragma once

#include "platform/RemoteConfigValues.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The document the service serves: a JSON object whose member "values" maps each key to a
// string, a number or true/false; other members are ignored. A document with anything else in
// "values" is refused whole, so that no half of it is ever applied.
class RemoteConfigDocument {
public:
    // A document past any of these is refused whole.
    static constexpr std::size_t kMaxKeys = 256;
    static constexpr std::size_t kMaxKeyBytes = 256;
    static constexpr std::size_t kMaxValueBytes = 512 * 1024;

    // The values, each as text; nullopt with `error` saying why when the text is no such document.
    static std::optional<RemoteValues> parse(std::string_view text, std::string& error);
    static std::optional<RemoteValues> parseValues(const nlohmann::json& values,
                                                   std::string& error);
    static nlohmann::json toJson(const SharedRemoteValues& values);
};

} // namespace platform
