/*
 * Loads a whole file into a string after checking that it exists and fits the limit; each refusal
 * gives an empty optional and, with a log, a report.
 */
#include "engine/PlainFileAssets.hpp"

#include "engine/Log.hpp"

#include <fstream>
#include <iterator>

namespace engine {

bool PlainFileAssets::exists(const std::filesystem::path& file) const {
    std::error_code ec;
    // The error_code overload makes a failed lookup read as false instead of throwing; a folder is
    // false too.
    return std::filesystem::is_regular_file(file, ec);
}

std::optional<std::string> PlainFileAssets::read(const std::filesystem::path& file,
                                                 std::size_t limit) const {
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        if (log_) {
            reportUnreadableAsset(*log_, file, why);
        }
        return std::nullopt;
    };
    if (!exists(file)) {
        return refuse("no such file");
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        return refuse(ec.message());
    }
    // Checked before the string is allocated. A size equal to the limit passes.
    if (size > limit) {
        return refuse(std::to_string(size) + " bytes, more than the limit of " +
                      std::to_string(limit));
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that has shrunk since it was measured fails here, because read wants exactly that
    // many bytes.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return refuse("the file could not be read");
    }
    return bytes;
}

} // namespace engine
