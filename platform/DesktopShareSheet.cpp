/*
 * Saves a share as a picture and a text file with a common stem in one folder, then offers the
 * text to the clipboard and prunes old shares. A failure to make the folder or write either file
 * logs a warning and returns an empty outcome; a clipboard failure is logged and the share still
 * succeeds. Pruning relies on the time stamp in the stem sorting as text.
 */
#include "platform/DesktopShareSheet.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// Milliseconds keep two shares in the same second apart.
std::string timeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is 0 to 999 and is padded to three digits, so 42 ms ends in "-042" and sorts
    // before "-107".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    // localtime_r fills the caller's own buffer, where localtime would use one shared by the
    // process.
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s-%03lld", text, static_cast<long long>(millis));
    return withMillis;
}

} // namespace

DesktopShareSheet::DesktopShareSheet(std::filesystem::path shareFolder, engine::Log& log)
    : folder_(std::move(shareFolder)), log_(log) {}

ShareOutcome DesktopShareSheet::share(const ShareRequest& request) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        log_.warning("share: cannot make " + folder_.string() + ": " + error.message());
        return {};
    }
    std::string extension = request.file.extension().string();
    // A source without an extension is saved as a PNG by name; its bytes are copied unchanged.
    if (extension.empty()) {
        extension = ".png";
    }
    std::string stem = "share-" + timeStamp();
    // When the name is taken, the next try gets a fresh stamp plus "-2", then "-3". If the check
    // itself fails, exists() gives false and the loop ends, leaving copy_file to report the
    // trouble.
    for (int again = 2; std::filesystem::exists(folder_ / (stem + extension), error); ++again) {
        stem = "share-" + timeStamp() + "-" + std::to_string(again);
    }
    const std::filesystem::path picture = folder_ / (stem + extension);
    std::filesystem::copy_file(request.file, picture,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        log_.warning("share: cannot copy " + request.file.string() + ": " + error.message());
        return {};
    }
    const std::filesystem::path textFile = folder_ / (stem + ".txt");
    std::ofstream out(textFile, std::ios::binary);
    out << request.text << "\n";
    // This also catches a file that did not open, since writing to a failed stream leaves it
    // failed.
    if (!out) {
        log_.warning("share: cannot write " + textFile.string());
        return {};
    }
    // SDL's clipboard needs the video subsystem, so a run without a window skips it silently.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(request.text.c_str()) != 0) {
        log_.warning(std::string("share: clipboard refused the text: ") + SDL_GetError());
    }
    log_.info("share: " + picture.filename().string() + " and " + textFile.filename().string() +
              " in " + folder_.string() + " (subject \"" + request.subject + "\")");
    // Runs after the new files are in place, so the new share counts towards the limit.
    removeOldShares();
    return {true, picture};
}

void DesktopShareSheet::removeOldShares() {
    // Names carry the time to the millisecond, so their order is the order of the shares.
    std::map<std::string, std::vector<std::filesystem::path>> shares;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string stem = entry.path().stem().string();
        if (stem.starts_with("share-") && entry.is_regular_file(error)) {
            // Grouping by stem makes the picture and its text count as one share and go together.
            shares[stem].push_back(entry.path());
        }
    }
    // The map is sorted, so its first entry is the oldest: with 21 shares and a limit of 20, one
    // group goes. The entry is erased even if a file could not be removed, so the loop ends.
    while (shares.size() > kKeptShares) {
        for (const std::filesystem::path& file : shares.begin()->second) {
            std::filesystem::remove(file, error);
        }
        shares.erase(shares.begin());
    }
}

} // namespace platform
