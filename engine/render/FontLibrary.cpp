/*
 * Turns mapped font files into measured and drawn text. The files are mapped in the constructor
 * or, when a search function is given, the first time `file` is asked for one; `handle` then makes
 * an open font of those bytes for a size, weight and outline, and keeps the recent ones. `faceFor`
 * picks the face for a cluster, which `measure` and `render` take as an argument. Line height
 * comes from one primary face, so runs in different faces share a line box, and emoji are scaled
 * to it.
 */
#include "engine/render/FontLibrary.hpp"

#include "engine/Limits.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "engine/render/SurfaceOps.hpp"

#include <cmath>
#include <fstream>
#include <future>
#include <string>

namespace engine::render {

namespace {

// At this many open fonts the least recently used one is closed before another is kept.
constexpr std::size_t kMaxHandles = 64;
constexpr std::size_t kMaxEmojiRuns = 256;
// Noto Color Emoji holds one bitmap size; any request gets its 128-pixel glyphs.
constexpr int kEmojiNativeSize = 109;
// Below this size the dense strokes of Chinese run together when thickened: the regular weight
// is the clearer one there.
constexpr int kChineseBoldMinPx = 44;

// Indexes `files_`, the `sources` list in `open` and the names in `faceName`: a new slot or a
// changed order has to reach all three.
enum FileSlot { kLatin, kLatinBold, kChinese, kEmoji };

const char* faceName(int slot) {
    static constexpr const char* kNames[] = {"Latin", "Latin bold", "Chinese", "emoji"};
    return kNames[slot];
}

} // namespace

FontLibrary::FontLibrary(Log& log, const FontPaths& paths) : log_(log) {
    // A failed start is logged, not thrown: fonts then fail to open, `handle` returns null,
    // `measure` gives 0 and `lineHeight` falls back to the pixel size.
    if (TTF_Init() != 0) {
        log_.error(std::string("render: SDL_ttf could not start: ") + TTF_GetError());
    }
    open(paths);
}

// A set `find_` is what tells `file` that the search is still to be done.
FontLibrary::FontLibrary(Log& log, std::function<FontPaths()> find)
    : log_(log), find_(std::move(find)) {
    if (TTF_Init() != 0) {
        log_.error(std::string("render: SDL_ttf could not start: ") + TTF_GetError());
    }
}

// Const because the const `file` calls it on first use; the slots it fills are mutable.
void FontLibrary::open(const FontPaths& paths) const {
    const std::filesystem::path* sources[] = {&paths.latin, &paths.latinBold, &paths.chinese,
                                              &paths.emoji};
    for (int slot = kLatin; slot <= kEmoji; ++slot) {
        files_[slot].bytes = MappedFile(*sources[slot]);
        if (files_[slot].bytes.size() > limits::kFontFileBytes) {
            log_.warning("render: font " + sources[slot]->string() + " is " +
                         std::to_string(files_[slot].bytes.size()) + " bytes, more than " +
                         std::to_string(limits::kFontFileBytes) + "; not used");
            // Leaves the slot like that of a missing file, so the next test warns about it as
            // well.
            files_[slot].bytes = MappedFile();
        }
        if (files_[slot].bytes.empty()) {
            const std::string where =
                sources[slot]->empty() ? "no installed font has it" : sources[slot]->string();
            log_.warning(std::string("render: font missing for ") + faceName(slot) +
                         " text: " + where + "; that text falls back to the other fonts");
        }
    }
    if (files_[kLatinBold].bytes.empty() && !files_[kLatin].bytes.empty()) {
        files_[kLatinBold].emboldened = true;
    }
    // There is no path for a bold Chinese file, so SDL_ttf thickens the regular one; `handle` asks
    // for that only from kChineseBoldMinPx up.
    files_[kChinese].emboldened = true;
}

void FontLibrary::findInBackground() {
    if (!find_) {
        return;
    }
    // std::function needs a copyable callable, hence a shared future. The last copy of a future
    // from std::async waits for its worker, so destroying the library before any text is shown
    // still waits for the search to end.
    std::shared_future<FontPaths> found = std::async(std::launch::async, std::move(find_)).share();
    find_ = [found] { return found.get(); };
}

FontLibrary::~FontLibrary() {
    // Fonts have to close before SDL_ttf shuts down, and while the mapped bytes they read still
    // exist.
    handles_.clear();
    TTF_Quit();
}

bool FontLibrary::available(FontFace face) const {
    return file(face, false) != nullptr;
}

const FontLibrary::FontFile* FontLibrary::file(FontFace face, bool bold) const {
    if (find_) {
        // Taken out and cleared before the search runs, so that it runs once. A moved-from
        // std::function has no guaranteed state, so null is set explicitly.
        const std::function<FontPaths()> find = std::move(find_);
        find_ = nullptr;
        open(find());
    }
    switch (face) {
    case FontFace::Latin:
        if (bold && !files_[kLatinBold].bytes.empty()) {
            return &files_[kLatinBold];
        }
        return files_[kLatin].bytes.empty() ? nullptr : &files_[kLatin];
    case FontFace::Chinese:
        return files_[kChinese].bytes.empty() ? nullptr : &files_[kChinese];
    case FontFace::Emoji:
        return files_[kEmoji].bytes.empty() ? nullptr : &files_[kEmoji];
    }
    return nullptr;
}

// The font stays owned by `handles_`, and a later call that opens another may close it: use the
// pointer before asking for the next one. Null when the face has no file or does not open.
TTF_Font* FontLibrary::handle(FontFace face, int pixelSize, bool bold, int outlinePx) {
    // Size, weight and outline are settled before the key is built, so requests with the same
    // result share one open font: emoji at 20 and at 40 pixels both use size 109, and bold Chinese
    // is regular at 43 pixels but bold at 44.
    if (face == FontFace::Emoji) {
        pixelSize = kEmojiNativeSize;
        bold = false;
        outlinePx = 0;
    }
    if (face == FontFace::Chinese && pixelSize < kChineseBoldMinPx) {
        bold = false;
    }
    pixelSize = std::max(pixelSize, 1);
    const HandleKey key{static_cast<int>(face), pixelSize, bold, outlinePx};
    if (auto found = handles_.find(key); found != handles_.end()) {
        // Splicing moves the list node without copying it, so the iterator stored in the map stays
        // valid.
        handleUse_.splice(handleUse_.begin(), handleUse_, found->second.second);
        return found->second.first.get();
    }
    const FontFile* source = file(face, bold);
    if (!source) {
        return nullptr;
    }
    // The mapped bytes are read in place; the font closes the stream.
    FontPtr font(TTF_OpenFontIndexRW(
        assets::AssetLoader::overMemory(source->bytes.data(), source->bytes.size()).release(), 1,
        pixelSize, 0));
    if (!font) {
        log_.warning(std::string("render: could not open a font: ") + TTF_GetError());
        return nullptr;
    }
    if (bold && source->emboldened) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    if (outlinePx > 0) {
        TTF_SetFontOutline(font.get(), outlinePx);
    }
    if (handles_.size() >= kMaxHandles) {
        // The map entry goes first, because its key is read from the list node removed next.
        handles_.erase(handleUse_.back());
        handleUse_.pop_back();
    }
    handleUse_.push_front(key);
    TTF_Font* raw = font.get();
    handles_.emplace(key, std::make_pair(std::move(font), handleUse_.begin()));
    return raw;
}

FontFace FontLibrary::primaryFace() const {
    for (FontFace face : {FontFace::Latin, FontFace::Chinese, FontFace::Emoji}) {
        if (available(face)) {
            return face;
        }
    }
    return FontFace::Latin;
}

bool FontLibrary::provides(FontFace face, char32_t codePoint) {
    // Coverage does not depend on size; a fixed one lets all these questions share one handle per
    // face.
    TTF_Font* font = handle(face, 16, false);
    return font && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

FontFace FontLibrary::faceFor(const TextCluster& cluster) {
    // Two memos, since one code point may go to different faces: a digit is tried in Latin first
    // as plain text, but in the emoji font first when emoji is wanted.
    auto& memo = choice_[cluster.wantsEmoji ? 1 : 0];
    if (auto found = memo.find(cluster.base); found != memo.end()) {
        return found->second;
    }
    // Stays the choice when no face has the glyph, and is remembered too, so the fonts are not
    // asked again.
    FontFace chosen = primaryFace();
    const FontFace order[2][3] = {{FontFace::Latin, FontFace::Chinese, FontFace::Emoji},
                                  {FontFace::Emoji, FontFace::Latin, FontFace::Chinese}};
    for (FontFace face : order[cluster.wantsEmoji ? 1 : 0]) {
        if (provides(face, cluster.base)) {
            chosen = face;
            break;
        }
    }
    memo.emplace(cluster.base, chosen);
    return chosen;
}

int FontLibrary::lineHeight(int pixelSize, bool bold) {
    TTF_Font* font = handle(primaryFace(), pixelSize, bold);
    return font ? TTF_FontHeight(font) : std::max(pixelSize, 1);
}

int FontLibrary::lineAscent(int pixelSize, bool bold) {
    return ascent(primaryFace(), pixelSize, bold);
}

int FontLibrary::ascent(FontFace face, int pixelSize, bool bold) {
    if (face == FontFace::Emoji) {
        // Emoji fill the line box from its top.
        return lineAscent(pixelSize, bold);
    }
    TTF_Font* font = handle(face, pixelSize, bold);
    return font ? TTF_FontAscent(font) : pixelSize;
}

double FontLibrary::emojiScale(int pixelSize, bool bold) {
    TTF_Font* font = handle(FontFace::Emoji, pixelSize, bold);
    const int native = font ? TTF_FontHeight(font) : 0;
    // With a line of 32 pixels and a native height of 128 the scale is 0.25, so a run 136 wide
    // measures 34.
    return native > 0 ? static_cast<double>(lineHeight(pixelSize, bold)) / native : 1.0;
}

int FontLibrary::measure(FontFace face, int pixelSize, bool bold, std::string_view utf8) {
    if (utf8.empty()) {
        return 0;
    }
    TTF_Font* font = handle(face, pixelSize, bold);
    int width = 0;
    int height = 0;
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
    const std::string text(utf8);
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    if (face == FontFace::Emoji) {
        // At least 1, so that a tiny size does not round to a width of 0, which `render` would
        // then scale to.
        return std::max(1, static_cast<int>(std::lround(width * emojiScale(pixelSize, bold))));
    }
    return width;
}

SurfacePtr FontLibrary::render(FontFace face, int pixelSize, bool bold, std::string_view utf8,
                               SDL_Color color, int outlinePx) {
    if (utf8.empty()) {
        return nullptr;
    }
    // Asked for before the font to draw with is fetched, since this may open a font itself and
    // push another out.
    const int height = lineHeight(pixelSize, bold);
    std::pair<std::string, int> emojiKey{std::string(utf8), height};
    if (face == FontFace::Emoji) {
        if (auto found = emojiRuns_.find(emojiKey); found != emojiRuns_.end()) {
            // The caller owns what it gets, so a copy goes out and the kept surface stays.
            return SurfacePtr(SDL_DuplicateSurface(found->second.get()));
        }
    }
    TTF_Font* font = handle(face, pixelSize, bold, outlinePx);
    if (!font) {
        return nullptr;
    }
    const std::string& text = emojiKey.first;
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), color));
    if (!drawn) {
        return nullptr;
    }
    SurfacePtr argb = toArgb(*drawn);
    if (!argb || face != FontFace::Emoji) {
        return argb;
    }
    SurfacePtr scaled = scaleByArea(*argb, measure(face, pixelSize, bold, utf8), height);
    if (scaled) {
        if (emojiRuns_.size() >= kMaxEmojiRuns) {
            // No order of use is kept for runs, so a full store is emptied at once.
            emojiRuns_.clear();
        }
        // `text` refers into `emojiKey`, so the key can be moved from only now that drawing is
        // done.
        emojiRuns_.emplace(std::move(emojiKey), SurfacePtr(SDL_DuplicateSurface(scaled.get())));
    }
    return scaled;
}

} // namespace engine::render
