/*
 * Builds the settings from a JSON file, starting from the built-in values and overwriting those
 * for which the file gives a fitting one. load() reads and parses the text, then asks a
 * SettingsReader for one member after another; a member that does not fit is logged and leaves its
 * field as it was. The reader also notes each name it is asked for and finds unknown members by
 * that list, so reportUnknown() has to come after the other reads.
 */
#include "platform/Settings.hpp"

#include "engine/AssetSource.hpp"
#include "engine/Limits.hpp"
#include "engine/Log.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace platform {

namespace {

using Json = nlohmann::json;

bool startsWithOneOf(const std::string& url, std::initializer_list<const char*> schemes) {
    for (const char* scheme : schemes) {
        if (url.rfind(scheme, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Reads the members of the settings object, each into its field; a member that is missing or
// does not fit leaves the field at its default and says so once.
class SettingsReader {
public:
    // The root and the log are held by reference and must outlive the reader.
    SettingsReader(const Json& root, std::string file, engine::Log& log)
        : root_(root), file_(std::move(file)), log_(log) {}

    void text(const char* name, std::string& field, bool mayBeEmpty) {
        const Json* value = member(name);
        if (!value) {
            return;
        }
        // is_string() has to come first, since getting a string from another JSON type throws.
        if (!value->is_string() || (!mayBeEmpty && value->get<std::string>().empty())) {
            problem(name, mayBeEmpty ? "is not a text" : "is not a non-empty text");
            return;
        }
        field = value->get<std::string>();
    }

    void address(const char* name, std::string& field, bool mayBeEmpty,
                 std::initializer_list<const char*> schemes = {"https://", "http://"}) {
        // Works on a copy, because text() would already have overwritten the field by the time the
        // scheme is found wrong. When the member is missing, the copy still holds the built-in
        // value, which goes through the same check.
        std::string value = field;
        text(name, value, mayBeEmpty);
        if (!value.empty() && !startsWithOneOf(value, schemes)) {
            std::string accepted;
            for (const char* scheme : schemes) {
                accepted += (accepted.empty() ? "" : ", ") + std::string(scheme);
            }
            problem(name, "is not an address starting with " + accepted);
            return;
        }
        field = value;
    }

    template <class Number>
    void number(const char* name, Number& field, double least, double most) {
        const Json* value = member(name);
        if (!value) {
            return;
        }
        // NaN stands for anything but a JSON number, so one test covers type and range. It comes
        // before the cast, as converting a double that does not fit an integer field is undefined;
        // a fraction in range is cut, so 2048.7 gives 2048 in an integer field.
        double n = value->is_number() ? value->get<double>() : std::nan("");
        if (!std::isfinite(n) || n < least || n > most) {
            problem(name, "is not a number from " + shortText(least) + " to " + shortText(most));
            return;
        }
        field = static_cast<Number>(n);
    }

    void table(const char* name, std::map<std::string, std::string>& field) {
        const Json* value = member(name);
        if (!value) {
            return;
        }
        if (!value->is_object()) {
            problem(name, "is not an object of texts");
            return;
        }
        std::map<std::string, std::string> entries;
        for (const auto& [key, entry] : value->items()) {
            if (entry.is_string() && !entry.get<std::string>().empty()) {
                entries[key] = entry.get<std::string>();
            } else {
                log_.warning("settings: " + file_ + ": \"" + name + "." + key +
                             "\" is not a non-empty text and is left out");
            }
        }
        // The file's table replaces the built-in one whole, without merging: one that gives only
        // "banner" leaves no "interstitial" or "rewarded" entry.
        field = std::move(entries);
    }

    void reportUnknown() {
        for (const auto& [key, value] : root_.items()) {
            if (!known_.count(key)) {
                log_.warning("settings: " + file_ + ": unknown member \"" + key + "\" is ignored");
            }
        }
    }

private:
    const Json* member(const char* name) {
        known_.insert(name);
        auto found = root_.find(name);
        if (found == root_.end()) {
            log_.warning("settings: " + file_ + ": \"" + name +
                         "\" is missing; the built-in value is used");
            return nullptr;
        }
        return &*found;
    }

    void problem(const char* name, const std::string& what) {
        log_.warning("settings: " + file_ + ": \"" + name + "\" " + what +
                     "; the built-in value is used");
    }

    // Shows at most six significant digits: 604800 stays as it is, 67108864 becomes 6.71089e+07.
    static std::string shortText(double n) {
        std::ostringstream out;
        out << n;
        return out.str();
    }

    const Json& root_;
    std::string file_;
    engine::Log& log_;
    std::set<std::string> known_;
};

} // namespace

Settings Settings::load(const std::filesystem::path& file, const engine::AssetSource& source,
                        engine::Log& log) {
    Settings settings;
    std::optional<std::string> text;
    // A file that does not exist and a read that gives nothing end the same way, with the built-in
    // settings.
    if (source.exists(file)) {
        text = source.read(file, engine::limits::kTextFileBytes);
    }
    if (!text) {
        log.warning("settings: cannot read " + file.string() + "; the built-in settings are used");
        return settings;
    }
    Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log.warning("settings: " + file.string() +
                    " is not a JSON object; the built-in settings are used");
        return settings;
    }
    // The reader's log lines carry the bare file name; the messages above give the path as passed
    // in.
    SettingsReader read(root, file.filename().string(), log);
    read.address("storeUrl", settings.storeUrl, false, {"https://", "http://", "market://"});
    read.text("shareSubject", settings.shareSubject, false);
    read.address("remoteConfigUrl", settings.remoteConfigUrl, true);
    // The upper bound is 604800 seconds, one week.
    read.number("remoteConfigMinimumIntervalSeconds", settings.remoteConfigMinimumIntervalSeconds,
                0, 7 * 24 * 3600);
    read.number("remoteConfigTimeoutSeconds", settings.remoteConfigTimeoutSeconds, 0.05, 120);
    read.number("remoteConfigMaxBytes", settings.remoteConfigMaxBytes, 1024, 64.0 * 1024 * 1024);
    read.table("adUnits", settings.adUnits);
    read.table("testAdUnits", settings.testAdUnits);
    read.address("analyticsEndpoint", settings.analyticsEndpoint, true);
    read.text("installedAppPackage", settings.installedAppPackage, false);
    read.reportUnknown();
    return settings;
}

} // namespace platform
