#pragma once

#include <cstddef>
#include <filesystem>

namespace engine::render {

// A file mapped read-only into memory: its pages are shared with every other process that maps
// it and are read ahead at once, so nothing is copied and drawing does not wait on the disk.
// Empty when the file cannot be opened or is empty.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    void release();

    void* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace engine::render
