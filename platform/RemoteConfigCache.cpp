/*
 * Keeps remote config in three JSON files in one folder: the fetched document, the active one and
 * the outcome of the last fetch. The save functions turn their structure into JSON and write it
 * through writeWhole; load reads the three through readJson and rebuilds the structures. A missing
 * file is normal and gives an empty part, while a damaged one is skipped with a line in problems,
 * so one bad file does not cost the others.
 */
#include "platform/RemoteConfigCache.hpp"

#include "platform/RemoteConfigDocument.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

constexpr const char* kFetchedFile = "fetched.json";
constexpr const char* kActiveFile = "active.json";
constexpr const char* kLastFetchFile = "last-fetch.json";

using Json = nlohmann::json;

// Times are stored as whole milliseconds since the epoch; anything finer is dropped, so a time
// read back can differ slightly from the one saved.
std::int64_t millisecondsOf(WallClock::time_point when) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
}

WallClock::time_point timeOf(const Json& value) {
    // A file from outside can hold any number; the clock's own range bounds it.
    using Ms = std::chrono::milliseconds;
    // The largest count of milliseconds that still fits the clock's own unit; more would overflow
    // in the last conversion.
    const std::int64_t most = std::chrono::duration_cast<Ms>(WallClock::duration::max()).count();
    std::int64_t ms = 0;
    // Unsigned is asked first because a non-negative number parses as unsigned and also answers to
    // is_number_integer: 2^64 - 1 read as signed would turn into -1 and pass the clamp. Here it
    // becomes most. A fraction or a text matches neither branch and leaves 0, the epoch.
    if (value.is_number_unsigned()) {
        ms = value.get<std::uint64_t>() > static_cast<std::uint64_t>(most)
                 ? most
                 : static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        ms = std::clamp(value.get<std::int64_t>(), -most, most);
    }
    return WallClock::time_point(std::chrono::duration_cast<WallClock::duration>(Ms(ms)));
}

// Our own files, written from documents of at most the largest size the settings allow.
constexpr std::uintmax_t kMaxFileBytes = 130u * 1024 * 1024;

// present separates a file that could not be opened from one that opened but is too large or is no
// JSON object; both return nothing, but the callers report only the second.
std::optional<Json> readJson(const std::filesystem::path& file, bool& present) {
    std::ifstream in(file, std::ios::binary);
    present = static_cast<bool>(in);
    std::error_code ec;
    if (!present || std::filesystem::file_size(file, ec) > kMaxFileBytes || ec) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    return json;
}

std::string writeWhole(const std::filesystem::path& folder, const char* name, const Json& json) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / name;
    const std::filesystem::path beside = folder / (std::string(name) + ".new");
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out << json.dump();
        // Flushed before the test, so that a failure to write buffered text is seen before the
        // rename.
        out.flush();
        if (!out) {
            return "cannot write " + beside.string();
        }
    }
    std::filesystem::rename(beside, file, ec);
    return ec ? "cannot replace " + file.string() + ": " + ec.message() : std::string();
}

// The members are the ones loadDocument reads back: without values it refuses the file, while a
// lost etag or time falls back to empty or the epoch.
Json documentJson(const FetchedDocument& document) {
    return Json{{"fetchTime", millisecondsOf(document.fetchTime)},
                {"etag", document.etag},
                {"values", RemoteConfigDocument::toJson(document.values)}};
}

std::string stringMember(const Json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A missing member gives the epoch, as does one that is not a whole number.
WallClock::time_point timeMember(const Json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() ? timeOf(*found) : WallClock::time_point{};
}

DocumentPtr loadDocument(const std::filesystem::path& file, std::vector<std::string>& problems) {
    bool present = false;
    std::optional<Json> json = readJson(file, present);
    if (!present) {
        return nullptr;
    }
    // Holds the reason for the stage reached: no object, then no values member, then what
    // parseValues may put there.
    std::string error = "not a JSON object";
    std::optional<RemoteValues> values;
    if (json) {
        error = "no values";
        if (auto found = json->find("values"); found != json->end()) {
            values = RemoteConfigDocument::parseValues(*found, error);
        }
    }
    if (!values) {
        problems.push_back(file.string() + " is ignored: " + error);
        return nullptr;
    }
    auto document = std::make_shared<FetchedDocument>();
    document->values = shareValues(std::move(*values));
    document->etag = stringMember(*json, "etag");
    document->fetchTime = timeMember(*json, "fetchTime");
    return document;
}

// These words are the file format: loadLastFetch compares with the same ones, and none reads back
// as NoFetchYet.
const char* statusName(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::Success:
        return "success";
    case LastFetchStatus::Failure:
        return "failure";
    case LastFetchStatus::Pending:
        return "pending";
    case LastFetchStatus::NoFetchYet:
        break;
    }
    return "none";
}

const char* reasonName(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::Throttled:
        return "throttled";
    case FetchFailureReason::Error:
        return "error";
    case FetchFailureReason::None:
        break;
    }
    return "none";
}

std::optional<ConfigInfo> loadLastFetch(const std::filesystem::path& file,
                                        std::vector<std::string>& problems) {
    bool present = false;
    std::optional<Json> json = readJson(file, present);
    if (!present) {
        return std::nullopt;
    }
    if (!json) {
        problems.push_back(file.string() + " is ignored: not a JSON object");
        return std::nullopt;
    }
    ConfigInfo info;
    // A missing or unknown word is no error: the status then reads as NoFetchYet and the reason as
    // None.
    const std::string status = stringMember(*json, "status");
    const std::string reason = stringMember(*json, "reason");
    // A fetch still pending when the app stopped never finished.
    info.lastFetchStatus = status == "success" ? LastFetchStatus::Success
                           : status == "failure" || status == "pending"
                               ? LastFetchStatus::Failure
                               : LastFetchStatus::NoFetchYet;
    info.lastFetchFailureReason = reason == "throttled" ? FetchFailureReason::Throttled
                                  : reason == "error"   ? FetchFailureReason::Error
                                                        : FetchFailureReason::None;
    info.fetchTime = timeMember(*json, "fetchTime");
    info.throttledEndTime = timeMember(*json, "throttledEndTime");
    return info;
}

} // namespace

RemoteConfigCache::Contents RemoteConfigCache::load() const {
    Contents contents;
    contents.fetched = loadDocument(folder_ / kFetchedFile, contents.problems);
    contents.active = loadDocument(folder_ / kActiveFile, contents.problems);
    // Activating a fetch writes both files with the same values: they are held once.
    if (contents.fetched && contents.active) {
        // The sharing is done on a copy, which then takes the place of the loaded document.
        auto active = std::make_shared<FetchedDocument>(*contents.active);
        shareEqualTexts(active->values, contents.fetched->values);
        contents.active = std::move(active);
    }
    contents.lastFetch = loadLastFetch(folder_ / kLastFetchFile, contents.problems);
    return contents;
}

std::string RemoteConfigCache::makeFolder() const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // create_directories reports no error for a folder that already exists; the second test makes
    // sure the path really is a folder.
    if (ec || !std::filesystem::is_directory(folder_, ec)) {
        return "cannot make " + folder_.string();
    }
    return {};
}

std::string RemoteConfigCache::saveFetched(const FetchedDocument& document) const {
    return writeWhole(folder_, kFetchedFile, documentJson(document));
}

std::string RemoteConfigCache::saveActive(const FetchedDocument& document) const {
    return writeWhole(folder_, kActiveFile, documentJson(document));
}

std::string RemoteConfigCache::saveLastFetch(const ConfigInfo& info) const {
    // Pending is written as such, so a stop in mid-fetch comes back from load as a failure.
    Json json{{"status", statusName(info.lastFetchStatus)},
              {"reason", reasonName(info.lastFetchFailureReason)},
              {"fetchTime", millisecondsOf(info.fetchTime)},
              {"throttledEndTime", millisecondsOf(info.throttledEndTime)}};
    return writeWhole(folder_, kLastFetchFile, json);
}

} // namespace platform
