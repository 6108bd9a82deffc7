#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace testkit {

// A small file system of its own (a tmpfs mounted for the test), to fill up or make read-only.
// Needs the right to mount; `ok()` says whether it came up, and `why()` why not.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ok() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& root() const { return root_; }

    // Writes a filler file until the disk refuses, then frees `leave` bytes of it again.
    void fill(std::size_t leave = 0);
    // Removes the filler: the disk has room again.
    void empty();
    bool remountReadOnly();

private:
    std::filesystem::path root_;
    std::string why_;
    bool mounted_ = false;
};

} // namespace testkit
