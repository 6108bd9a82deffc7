/*
 * Holds pictures by name and carries each through stages on demand: listed file, decoded pixels,
 * then textures and colour measurements made from those pixels. find(), tone() and range() all
 * start the decoding if it is still due, first asking the prefetch worker for a finished result.
 * An entry with neither pixels nor a file is one that failed, and it is not tried again. The
 * worker gets copies of names and paths, so the entries themselves are not shared with it.
 */
#include "engine/render/SpriteLibrary.hpp"

#include "engine/render/PictureDecoder.hpp"
#include "engine/render/SpriteDecode.hpp"
#include "engine/render/SpritePrefetch.hpp"
#include "engine/render/SurfaceOps.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::render {

namespace {

// The extension is compared in lower case, so "STAR.PNG" is taken too.
bool isPicture(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

Color meanColour(const SDL_Surface& argb) {
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            sum[0] += (row[x] >> 16) & 0xFF;
            sum[1] += (row[x] >> 8) & 0xFF;
            sum[2] += row[x] & 0xFF;
        }
    }
    // Dividing by 255 as well brings the sums to the 0 to 1 range: two pixels with red 255 and 0
    // give 255 / (2 * 255) = 0.5. The floor of 1 avoids dividing by zero for an empty surface.
    const double count = std::max(1.0, static_cast<double>(argb.w) * argb.h) * 255;
    return {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
            static_cast<float>(sum[2] / count), 1};
}

} // namespace

std::optional<Color> SpriteLibrary::tone(std::string_view name) {
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) {
        return std::nullopt;
    }
    Entry& entry = found->second;
    // The order of the tests matters: pixels already there skip everything, an empty file means an
    // earlier failure, and only then is the worker's result taken or the file decoded here.
    if (!entry.pixels &&
        (entry.file.empty() ||
         !decode(entry, prefetch_ ? prefetch_->take(found->first) : std::nullopt))) {
        return std::nullopt;
    }
    if (!entry.opaque) {
        return std::nullopt;
    }
    if (!entry.tone) {
        entry.tone = meanColour(*entry.pixels);
    }
    return entry.tone;
}

std::optional<std::pair<Color, Color>> SpriteLibrary::range(std::string_view name,
                                                            const RectF& part) {
    // Besides refusing see-through pictures, this call makes sure that the entry exists and its
    // pixels are decoded, which the unchecked find() and the dereference below rely on.
    if (!tone(name)) {
        return std::nullopt; // unknown, or see-through
    }
    Entry& entry = entries_.find(std::string(name))->second;
    const auto hundredths = [](float f) {
        return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 100));
    };
    // The edges are clamped to the picture and rounded to hundredths, so nearly equal parts share
    // one cached answer. The pixel bounds come from the key, not from `part`, so that the answer
    // fits every part with that key.
    const std::array<int, 4> key{hundredths(part.x), hundredths(part.y),
                                 hundredths(part.x + part.w), hundredths(part.y + part.h)};
    if (const auto found = entry.ranges.find(key); found != entry.ranges.end()) {
        return found->second;
    }
    const SDL_Surface& argb = *entry.pixels;
    // For x 0.25 and w 0.5 in a picture 200 pixels wide, the key holds 25 and 75 and the columns
    // run from 50 up to, but not including, 150. The ends are kept at least one pixel past the
    // starts, so a very thin part still gives a sample.
    const int x0 = key[0] * argb.w / 100;
    const int y0 = key[1] * argb.h / 100;
    const int x1 = std::max(x0 + 1, std::min(argb.w, key[2] * argb.w / 100));
    const int y1 = std::max(y0 + 1, std::min(argb.h, key[3] * argb.h / 100));
    // A few thousand pixels are plenty to know the extremes of a photo's patch.
    constexpr int kAcross = 64;
    // A patch 640 pixels wide is read at every 10th column; one narrower than 128 is read at every
    // column.
    const int stepX = std::max(1, (x1 - x0) / kAcross);
    const int stepY = std::max(1, (y1 - y0) / kAcross);
    std::vector<std::pair<float, std::uint32_t>> seen;
    for (int y = y0; y < y1 && y < argb.h; y += stepY) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb.pitch);
        for (int x = x0; x < x1 && x < argb.w; x += stepX) {
            const std::uint32_t p = row[x];
            const float luma = 0.2126f * static_cast<float>((p >> 16) & 0xFF) +
                               0.7152f * static_cast<float>((p >> 8) & 0xFF) +
                               0.0722f * static_cast<float>(p & 0xFF);
            seen.emplace_back(luma, p);
        }
    }
    // Happens when the part starts at the right or bottom edge, where x0 or y0 equals the
    // picture's size.
    if (seen.empty()) {
        return std::nullopt;
    }
    // Pairs sort by luma first, so dark pixels come to the front; equal lumas are ordered by pixel
    // value.
    std::sort(seen.begin(), seen.end());
    const auto colour = [](std::uint32_t p) {
        return Color{static_cast<float>((p >> 16) & 0xFF) / 255,
                     static_cast<float>((p >> 8) & 0xFF) / 255, static_cast<float>(p & 0xFF) / 255,
                     1};
    };
    // With 100 samples these are the ones at 5 and 94, which keeps a few stray pixels from setting
    // the range. With fewer than 20 nothing is left out.
    const std::pair<Color, Color> result{colour(seen[seen.size() / 20].second),
                                         colour(seen[seen.size() - 1 - seen.size() / 20].second)};
    entry.ranges.emplace(key, result);
    return result;
}

int SpriteLibrary::addFolder(const std::filesystem::path& folder) {
    int added = 0;
    for (const std::string& relative : loader_.list(folder)) {
        std::filesystem::path name(relative);
        if (!isPicture(name)) {
            continue;
        }
        name.replace_extension();
        // A fresh entry replaces any earlier one of that name, along with its pixels and textures.
        // The name has no extension, so "star.png" and "star.jpg" in one folder share an entry:
        // the later listed stays, though both are counted.
        entries_[name.generic_string()] =
            Entry{folder / relative, nullptr, nullptr, nullptr, false, std::nullopt, {}};
        reportedMissing_.erase(name.generic_string());
        ++added;
    }
    return added;
}

bool SpriteLibrary::add(const std::string& name, const std::filesystem::path& file) {
    if (prefetch_) {
        prefetch_->take(name); // the folder's picture of that name is replaced, not used
    }
    // Decoded in a local entry first, so that a failure leaves the earlier picture of that name in
    // place.
    Entry entry{file, nullptr, nullptr, nullptr, false, std::nullopt, {}};
    if (!decode(entry, std::nullopt)) {
        return false;
    }
    entries_[name] = std::move(entry);
    reportedMissing_.erase(name);
    return true;
}

// Moves an entry from "file to decode" to "pixels ready", or to failed. A `ready` result with null
// pixels means that the worker tried and failed, and the file is not read a second time.
bool SpriteLibrary::decode(Entry& entry, std::optional<DecodedSprite> ready) {
    const std::filesystem::path file = std::move(entry.file);
    entry.file.clear(); // tried once: a broken file is not read again every frame
    DecodedSprite decoded =
        ready ? std::move(*ready) : decodeSprite(loader_, file, log_, imageSoname_);
    if (!decoded.pixels) {
        return false;
    }
    entry.pixels = std::move(decoded.pixels);
    entry.opaque = decoded.opaque;
    // Everything derived from the old pixels goes, to be worked out again when asked for.
    entry.tone.reset();
    entry.ranges.clear();
    entry.texture.reset();
    entry.silhouette.reset();
    ++decoded_;
    return true;
}

void SpriteLibrary::prefetch() {
    if (prefetch_) {
        return;
    }
    std::vector<SpritePrefetch::Job> jobs;
    for (const auto& [name, entry] : entries_) {
        if (!entry.pixels && !entry.file.empty()) {
            jobs.push_back({name, entry.file});
        }
    }
    // With nothing to decode prefetch_ stays null, so a later call looks at the entries again.
    if (!jobs.empty()) {
        prefetch_ = std::make_unique<SpritePrefetch>(
            std::move(jobs), log_,
            [soname = imageSoname_](const SpritePrefetch::Job& job, Log& log) {
                return decodeSprite(assets::AssetLoader(log), job.file, log, soname);
            });
    }
}

void SpriteLibrary::openDecoderInBackground() {
    if (!decoderOpening_.valid()) {
        // The task uses log_ and imageSoname_ through `this`. That holds because the future of
        // std::async waits in its destructor, and it is declared after both members and so goes
        // before them.
        decoderOpening_ =
            std::async(std::launch::async, [this] { openPictureDecoder(log_, imageSoname_); });
    }
}

std::size_t SpriteLibrary::prefetched() const {
    return prefetch_ ? prefetch_->finished() : 0;
}

SpriteLibrary::SpriteLibrary(Log& log, std::string imageSoname)
    : log_(log), loader_(log), imageSoname_(std::move(imageSoname)) {}

// Defined here because the header only declares SpritePrefetch, and unique_ptr needs the complete
// type to delete it.
SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::setRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) {
        return;
    }
    // The decoded pixels stay, so find() can make textures for the new renderer without reading
    // files again.
    for (auto& [name, entry] : entries_) {
        entry.texture.reset();
        entry.silhouette.reset();
    }
    renderer_ = renderer;
}

// Returns borrowed textures: they last until the renderer changes or the entry is replaced.
// Without a renderer the picture is still decoded, but the result is nothing.
std::optional<Sprite> SpriteLibrary::find(std::string_view name, bool silhouette) {
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) {
        // insert() reports true only for a name not yet in the set, which limits the warning to
        // once a name.
        if (reportedMissing_.insert(std::string(name)).second) {
            log_.warning("render: sprite '" + std::string(name) +
                         "' not found in assets/sprites; drawing its colour instead");
        }
        return std::nullopt;
    }
    Entry& entry = found->second;
    if (!entry.pixels &&
        (entry.file.empty() ||
         !decode(entry, prefetch_ ? prefetch_->take(found->first) : std::nullopt))) {
        return std::nullopt;
    }
    if (!entry.texture && renderer_) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, entry.pixels.get()));
        if (!entry.texture) {
            log_.warning("render: could not make a texture for sprite '" + found->first +
                         "': " + SDL_GetError());
            return std::nullopt;
        }
        ++texturesCreated_;
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    if (!entry.texture) {
        return std::nullopt;
    }
    if (silhouette) {
        if (!entry.silhouette) {
            // Painted on a copy, since the original pixels still serve tone(), range() and later
            // textures.
            SurfacePtr shape(SDL_DuplicateSurface(entry.pixels.get()));
            if (!shape) {
                return std::nullopt;
            }
            paintShape(*shape, SDL_Color{255, 255, 255, 255});
            entry.silhouette.reset(SDL_CreateTextureFromSurface(renderer_, shape.get()));
            if (!entry.silhouette) {
                return std::nullopt;
            }
            ++texturesCreated_;
            SDL_SetTextureBlendMode(entry.silhouette.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.silhouette.get(), SDL_ScaleModeLinear);
        }
        // Marked as not opaque even for an opaque picture, so that the silhouette is drawn with
        // blending.
        return Sprite{entry.silhouette.get(), entry.pixels->w, entry.pixels->h, false};
    }
    return Sprite{entry.texture.get(), entry.pixels->w, entry.pixels->h, entry.opaque};
}

} // namespace engine::render
