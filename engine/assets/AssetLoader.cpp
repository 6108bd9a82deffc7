#include "engine/assets/AssetLoader.hpp"

#include "engine/Log.hpp"

#include <SDL_error.h>
#include <array>
#include <climits>

namespace engine::assets {

namespace {

std::string tooLarge(std::size_t size, std::size_t limit) {
    return std::to_string(size) + " bytes, more than the limit of " + std::to_string(limit);
}

} // namespace

bool AssetLoader::exists(const std::filesystem::path& file) const {
#ifdef __ANDROID__
    // An APK's assets are no files of the file system: opening one is the only way to ask.
    RwopsPtr rw(SDL_RWFromFile(file.c_str(), "rb"));
    return rw != nullptr;
#else
    // A folder opens as a file here, and reads as empty: it must not pass for an asset.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
#endif
}

RwopsPtr AssetLoader::open(const std::filesystem::path& file, std::size_t limit) const {
    if (!exists(file)) {
        reportUnreadableAsset(log_, file, "no such file");
        return nullptr;
    }
    RwopsPtr rw(SDL_RWFromFile(file.c_str(), "rb"));
    if (!rw) {
        reportUnreadableAsset(log_, file, SDL_GetError());
        return nullptr;
    }
    const Sint64 size = SDL_RWsize(rw.get());
    if (size >= 0 && static_cast<std::uint64_t>(size) > limit) {
        reportUnreadableAsset(log_, file, tooLarge(static_cast<std::size_t>(size), limit));
        return nullptr;
    }
    return rw;
}

std::optional<std::string> AssetLoader::read(const std::filesystem::path& file,
                                             std::size_t limit) const {
    RwopsPtr rw = open(file, limit);
    if (!rw) {
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(rw.get());
    std::string bytes;
    if (size > 0) {
        bytes.reserve(static_cast<std::size_t>(size));
    }
    // Read in pieces up to the limit: a stream that does not know its size is held to it too.
    std::array<char, 64 * 1024> piece{};
    for (;;) {
        const std::size_t got = SDL_RWread(rw.get(), piece.data(), 1, piece.size());
        if (got == 0) {
            break;
        }
        if (bytes.size() + got > limit) {
            reportUnreadableAsset(log_, file, tooLarge(bytes.size() + got, limit));
            return std::nullopt;
        }
        bytes.append(piece.data(), got);
    }
    if (size >= 0 && bytes.size() != static_cast<std::size_t>(size)) {
        reportUnreadableAsset(log_, file,
                              "read " + std::to_string(bytes.size()) + " of " +
                                  std::to_string(size) + " bytes");
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> AssetLoader::list(const std::filesystem::path& folder) const {
    return listFolderFiles(folder);
}

RwopsPtr AssetLoader::overMemory(const void* data, std::size_t size) {
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    return RwopsPtr(SDL_RWFromConstMem(data, static_cast<int>(size)));
}

} // namespace engine::assets
