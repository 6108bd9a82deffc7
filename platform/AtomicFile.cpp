/*
 * Writes new contents to a hidden sibling and renames it over the target, since a rename is atomic
 * only within one file system. Failure at each step before the rename removes the sibling, fills
 * the optional message and leaves the target as it was. The cleanup function finds leftovers
 * through the same name prefix, so the two must keep sharing it.
 */
#include "platform/AtomicFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// For "save.json" in process 412 the temporary becomes ".save.json.tmp412".
std::string temporaryPrefix(const fs::path& file) {
    return "." + file.filename().string() + ".tmp";
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same range is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next call starts at
        // offset 4 with 6 left.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The new name is an entry in the folder, so the folder needs its own flush to survive a power
// loss. The result is not reported, because the file has already been replaced by then.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool replaceFileAtomically(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::string* error) {
    const fs::path temporary =
        file.parent_path() / (temporaryPrefix(file) + std::to_string(::getpid()));
    auto fail = [&](std::string_view step) {
        // The message is built before unlink, which may change errno.
        if (error) {
            *error = std::string(step) + " " + temporary.string() + ": " + std::strerror(errno);
        }
        ::unlink(temporary.c_str());
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("cannot create");
    }
    // The flush must come before the rename, or the new name could reach the disk ahead of its
    // contents.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Closed even after a failed write, so the descriptor does not leak; close can also report a
    // late write error.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        return fail("cannot write");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        return fail("cannot rename");
    }
    syncFolder(file.parent_path());
    return true;
}

void removeStaleTemporaries(const fs::path& file) {
    // Matches any process id after the prefix, so it must not run while a replacement of the same
    // file is under way.
    const std::string prefix = temporaryPrefix(file);
    std::error_code ec;
    fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

} // namespace platform
