#pragma once

#include "engine/Log.hpp"
#include "engine/render/SdlHandles.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::render {

struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false; // no see-through pixel: drawn without blending when untinted
};

// Pictures by name. Files are decoded when they are added, so drawing never waits on the disk;
// textures are made on first use from the kept pixels.
class SpriteLibrary {
public:
    explicit SpriteLibrary(Log& log) : log_(log) {}

    // Every PNG or JPEG below `folder`, named by its path inside it without extension
    // ("icons/star"). Returns how many were added.
    int addFolder(const std::filesystem::path& folder);
    // One picture under `name`, replacing any earlier one.
    bool add(const std::string& name, const std::filesystem::path& file);

    // Textures belong to one SDL renderer; changing it drops them.
    void setRenderer(SDL_Renderer* renderer);

    // The sprite, or nothing with one warning per missing name.
    std::optional<Sprite> find(std::string_view name);

    bool contains(std::string_view name) const { return entries_.count(std::string(name)) != 0; }
    std::size_t texturesCreated() const { return texturesCreated_; }

private:
    struct Entry {
        SurfacePtr pixels;
        TexturePtr texture;
        bool opaque = false;
    };

    Log& log_;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::size_t texturesCreated_ = 0;
};

} // namespace engine::render
