#pragma once

#include "engine/AssetSource.hpp"

#include <SDL_rwops.h>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace engine::assets {

struct RwopsClose {
    void operator()(SDL_RWops* rw) const {
        if (rw) {
            SDL_RWclose(rw);
        }
    }
};
using RwopsPtr = std::unique_ptr<SDL_RWops, RwopsClose>;

// Every read of a shipped file goes through here. It is built on SDL_RWops, so the same code
// reads files on the desktop and, on Android, an APK's assets (SDL_RWFromFile opens those by
// their path relative to the assets folder). Every read has a size limit (engine/Limits.hpp);
// a missing, unreadable or too large file gives one warning naming it ("assets: cannot read
// FILE: WHY") and nothing, so that the caller uses its default.
//
// A whole asset, at most `limit` bytes:
//     AssetLoader loader(log);
//     if (std::optional<std::string> bytes = loader.read(file, limits::kSoundFileBytes)) ...
// A stream (music decoded as it plays, SDL_image, SDL_mixer's *_RW calls): the stream is
// refused when the file is larger than `limit`; the caller reads it at its own pace and owns it
// (or passes `release()` to an SDL call that frees it):
//     if (RwopsPtr rw = loader.open(file, limits::kMusicFileBytes)) Mix_LoadMUS_RW(rw.release(),
//     1);
// Bytes already in memory (a mapped font), as a stream that does not copy them:
//     RwopsPtr rw = AssetLoader::overMemory(mapped.data(), mapped.size());
//
// Safe to use from any thread (each call opens its own stream).
class AssetLoader final : public AssetSource {
public:
    explicit AssetLoader(Log& log) : log_(log) {}

    bool exists(const std::filesystem::path& file) const override;
    std::optional<std::string> read(const std::filesystem::path& file,
                                    std::size_t limit) const override;
    // On the desktop the folder is listed from the file system. An APK's assets cannot be
    // listed through SDL: there the list would come from an index written when packaging.
    std::vector<std::string> list(const std::filesystem::path& folder) const override;

    // A stream over the file, null (with the warning) when it is missing, unreadable or larger
    // than `limit`.
    RwopsPtr open(const std::filesystem::path& file, std::size_t limit) const;

    // A read-only stream over `size` bytes at `data`, which must outlive it; null when empty or
    // too large for SDL.
    static RwopsPtr overMemory(const void* data, std::size_t size);

private:
    Log& log_;
};

} // namespace engine::assets
