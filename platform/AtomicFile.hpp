#pragma once

// Replacing a file so that a crash at any moment leaves either the old content or the new one:
// a temporary file beside it is written, flushed to disk, then renamed over it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

bool replaceFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           std::string* error = nullptr);

// Temporaries that an interrupted replacement of `file` left behind.
void removeStaleTemporaries(const std::filesystem::path& file);

} // namespace platform
