/*
 * Mounts a tmpfs of a given size on a fresh temporary folder and unmounts it when the object goes.
 * Filling writes one file until the kernel refuses more, and emptying deletes just that file.
 */
#include "tests/testkit/SmallDisk.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace testkit {

namespace {

constexpr const char* fillerName = "filler";

} // namespace

SmallDisk::SmallDisk(std::size_t bytes) {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("partygame-disk-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::create_directories(root_, ec);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        // errno is read before remove_all, whose own system calls could overwrite it.
        why_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
        fs::remove_all(root_, ec);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    std::error_code ec;
    // Detaching works even while files are still open there, and has to come before the mount
    // point itself can be removed.
    if (mounted_) {
        ::umount2(root_.c_str(), MNT_DETACH);
    }
    fs::remove_all(root_, ec);
}

void SmallDisk::fill(std::size_t leave) {
    const fs::path filler = root_ / fillerName;
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) {
        return;
    }
    const std::vector<char> block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::fsync(fd);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // With a filler of 1,000,000 bytes and `leave` at 4096, 995,904 are kept; a filler no larger
    // than `leave` is cut to nothing.
    const off_t keep = size > static_cast<off_t>(leave) ? size - static_cast<off_t>(leave) : 0;
    if (::ftruncate(fd, keep) != 0) {
        why_ = std::strerror(errno);
    }
    ::close(fd);
}

void SmallDisk::empty() {
    std::error_code ec;
    fs::remove(root_ / fillerName, ec);
}

bool SmallDisk::remountReadOnly() {
    // The kernel refuses this while a file on the disk is open for writing.
    return mounted_ &&
           ::mount("tmpfs", root_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace testkit
