#pragma once

#include "engine/Log.hpp"
#include "engine/render/FontPaths.hpp"
#include "engine/render/MappedFile.hpp"
#include "engine/render/SdlHandles.hpp"
#include "engine/render/TextShaper.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine::render {

// The font files, mapped into memory once (drawing never waits on the disk), their sizes opened on
// demand, and the choice of face per cluster: emoji when asked for, then Latin, then Chinese.
class FontLibrary final : public TextShaper {
public:
    FontLibrary(Log& log, const FontPaths& paths);
    // The files are looked for (`find`) and mapped when text is first measured or drawn: a run
    // that shows no text, such as a headless one, spends nothing on the font search.
    FontLibrary(Log& log, std::function<FontPaths()> find);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Starts the search for the files on a worker now, for a caller that will surely show text
    // soon (a window); the first text measured or drawn waits only for what is left of it.
    void findInBackground();

    bool available(FontFace face) const;

    FontFace faceFor(const TextCluster& cluster) override;
    int measure(FontFace face, int pixelSize, bool bold, std::string_view utf8) override;
    int lineHeight(int pixelSize, bool bold) override;

    // Baseline of a line box, from its top.
    int lineAscent(int pixelSize, bool bold);
    // Where the baseline of `face` sits in the surfaces `render` makes, from their top.
    int ascent(FontFace face, int pixelSize, bool bold);

    // `utf8` in one face and colour; outlinePx > 0 draws only the outline, that much wider and
    // taller on each side. Emoji come scaled to the line height in their own colours.
    SurfacePtr render(FontFace face, int pixelSize, bool bold, std::string_view utf8,
                      SDL_Color color, int outlinePx = 0);

private:
    struct FontFile {
        MappedFile bytes;
        bool emboldened = false; // bold drawn by the renderer of fonts, for want of a bold file
    };
    using HandleKey = std::tuple<int, int, bool, int>; // face, pixel size, bold, outline

    void open(const FontPaths& paths) const;
    const FontFile* file(FontFace face, bool bold) const;
    TTF_Font* handle(FontFace face, int pixelSize, bool bold, int outlinePx = 0);
    FontFace primaryFace() const;
    bool provides(FontFace face, char32_t codePoint);
    double emojiScale(int pixelSize, bool bold);

    Log& log_;
    // Until the files are open.
    mutable std::function<FontPaths()> find_;
    mutable std::array<FontFile, 4> files_; // latin, latin bold, chinese, emoji
    std::map<HandleKey, std::pair<FontPtr, std::list<HandleKey>::iterator>> handles_;
    std::list<HandleKey> handleUse_; // most recent first
    std::unordered_map<char32_t, FontFace> choice_[2];
    // Scaled emoji runs by text and height: scaling the 128-pixel bitmaps is most of their cost.
    std::map<std::pair<std::string, int>, SurfacePtr> emojiRuns_;
};

} // namespace engine::render
