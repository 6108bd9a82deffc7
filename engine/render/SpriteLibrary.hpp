#pragma once

#include "engine/Log.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SdlHandles.hpp"
#include "engine/render/SpriteDecode.hpp"

#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::render {

class SpritePrefetch;

struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false; // no see-through pixel: drawn without blending when untinted
};

// Pictures by name, read through the asset loader. The assets' sprites are only listed at start
// and each is decoded when it is first drawn, once: a frame waits for no picture but those it
// shows for the first time, and a start decodes none. Textures are made on first use from the
// kept pixels.
class SpriteLibrary {
public:
    // Pictures are decoded by SDL_image, opened from `imageSoname` when the first is decoded.
    explicit SpriteLibrary(Log& log, std::string imageSoname = ImageLibrary::defaultSoname());
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Every PNG or JPEG below `folder`, named by its path inside it without extension
    // ("icons/star"), to be decoded when first drawn. Returns how many were found.
    int addFolder(const std::filesystem::path& folder);
    // One picture under `name`, decoded now (a downloaded file may change later), replacing any
    // earlier one.
    bool add(const std::string& name, const std::filesystem::path& file);

    // Decodes the sprites not drawn yet on a worker, so that later screens find them ready (a
    // window, after its first frame). Once; later calls do nothing.
    void prefetch();
    std::size_t prefetched() const;
    // Opens the picture decoder on a worker (a window, whose first frame shows pictures), so
    // that the first picture drawn waits only for what is left of that. Once.
    void openDecoderInBackground();

    // Textures belong to one SDL renderer; changing it drops them.
    void setRenderer(SDL_Renderer* renderer);

    // The sprite, decoded now if it was not yet, or nothing with one warning per missing or
    // unreadable name. As a `silhouette`, every pixel is white with the picture's alpha, to be
    // tinted to one colour.
    std::optional<Sprite> find(std::string_view name, bool silhouette = false);

    // The mean colour of a picture without see-through pixels (a backdrop), decoding it if it
    // was not yet; nothing for other pictures, which let what is under them show.
    std::optional<Color> tone(std::string_view name);

    // The darkest and the lightest colours (a twentieth of the pixels left out at each end) of
    // such a picture within `part`, fractions of its width and height from its top left.
    std::optional<std::pair<Color, Color>> range(std::string_view name, const RectF& part);

    bool contains(std::string_view name) const { return entries_.count(std::string(name)) != 0; }
    std::size_t texturesCreated() const { return texturesCreated_; }
    std::size_t decoded() const { return decoded_; }

private:
    struct Entry {
        std::filesystem::path file; // still to decode while `pixels` is null
        SurfacePtr pixels;
        TexturePtr texture;
        TexturePtr silhouette; // made when first asked for
        bool opaque = false;
        std::optional<Color> tone;                                    // worked out when first asked
        std::map<std::array<int, 4>, std::pair<Color, Color>> ranges; // by part, in hundredths
    };

    // Uses `ready` when the worker has decoded the picture already.
    bool decode(Entry& entry, std::optional<DecodedSprite> ready);

    Log& log_;
    assets::AssetLoader loader_;
    std::string imageSoname_;
    std::future<void> decoderOpening_; // waited for when this goes
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::size_t texturesCreated_ = 0;
    std::size_t decoded_ = 0;
    // Last: its worker stops before the rest goes.
    std::unique_ptr<SpritePrefetch> prefetch_;
};

} // namespace engine::render
