#pragma once

#include "platform/RemoteConfigClient.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Remote values by key, each kept as text whatever type the document gave it.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

// The values a client answers with: the activated ones over the defaults. Each is kept as a
// shared text, so that a reader taking it with getText holds no copy of its own.
class RemoteConfigValues {
public:
    void setDefaults(const Defaults& defaults);
    void activate(RemoteValues values);

    std::string getString(std::string_view key) const;
    // The same text; a default is shared, not copied.
    engine::SharedText getText(std::string_view key) const;
    double getDouble(std::string_view key) const { return numberOf(getString(key)); }

    static std::string textOf(const DefaultValue& value);
    // The text read as a decimal number (surrounding blanks allowed); 0 when it is not one. A
    // number too large for a double is an infinity of its sign, one too small is 0.
    static double numberOf(std::string_view text);
    static bool isNumber(std::string_view text);

private:
    static std::optional<double> parseNumber(std::string_view text);

    using SharedValues = std::map<std::string, engine::SharedText, std::less<>>;

    SharedValues defaults_;
    SharedValues active_;
};

} // namespace platform
