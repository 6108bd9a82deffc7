#pragma once

#include "platform/RemoteConfigClient.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Remote values by key, each kept as text whatever type the document gave it.
using RemoteValues = std::map<std::string, std::string, std::less<>>;
// The same with each text shared: a document the client keeps, the values in use and every
// reader that took one with getText hold one buffer of it.
using SharedRemoteValues = std::map<std::string, engine::SharedText, std::less<>>;
SharedRemoteValues shareValues(RemoteValues values);
// Each text of `values` equal to the one `held` has under its key takes that one's buffer, so
// that a document fetched again, or read back, holds no second copy of what is kept already.
void shareEqualTexts(SharedRemoteValues& values, const SharedRemoteValues& held);

// The values a client answers with: the activated ones over the defaults. Each is kept as a
// shared text, so that a reader taking it with getText holds no copy of its own.
class RemoteConfigValues {
public:
    void setDefaults(const Defaults& defaults);
    // The texts are shared, not copied.
    void activate(const SharedRemoteValues& values) { active_ = values; }
    void activate(RemoteValues values) { active_ = shareValues(std::move(values)); }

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

    SharedRemoteValues defaults_;
    SharedRemoteValues active_;
};

} // namespace platform
