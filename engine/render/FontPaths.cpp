/*
 * Asks fontconfig for a font file per face and keeps an answer only if the font has what the face
 * needs. `system` loads a configuration, runs `match` for each face and destroys the
 * configuration; `match` prepares the query and lets `covers` judge the result.
 */
#include "engine/render/FontPaths.hpp"

#include <fontconfig/fontconfig.h>
#include <memory>
#include <string>

namespace engine::render {

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

enum class Need { Latin, Chinese, ColourEmoji };

// The character and language sets read here still belong to `font`, so they are not freed.
bool covers(FcPattern* font, Need need) {
    switch (need) {
    case Need::Latin: {
        FcCharSet* chars = nullptr;
        return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch &&
               FcCharSetHasChar(chars, 'A') && FcCharSetHasChar(chars, 0x00E9);
    }
    case Need::Chinese: {
        FcLangSet* langs = nullptr;
        // A font for another territory of the same language passes too; only a different language
        // is refused.
        return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
               FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) !=
                   FcLangDifferentLang;
    }
    case Need::ColourEmoji: {
        FcBool colour = FcFalse;
        return FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour == FcTrue;
    }
    }
    return false;
}

// The file of the best installed match for `pattern`, when that match covers `need`.
std::filesystem::path match(FcConfig* config, const char* pattern, Need need) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), FcPatternDestroy);
    if (!wanted) {
        return {};
    }
    // Both substitutions have to come before FcFontMatch, which expects a completed query.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    // fontconfig returns the nearest font even when it is a poor match, so coverage is checked
    // before the file is taken.
    if (!font || !covers(font.get(), need) ||
        FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    // The string belongs to `font`; the path copies it before `font` is destroyed.
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

} // namespace

FontPaths FontPaths::system() {
    FontPaths paths;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return paths;
    }
    paths.latin = match(config, "DejaVu Sans:style=Book", Need::Latin);
    // `covers` does not look at weight, so this may come back as the regular file.
    paths.latinBold = match(config, "DejaVu Sans:weight=bold", Need::Latin);
    paths.chinese = match(config, "WenQuanYi Micro Hei:lang=zh-cn", Need::Chinese);
    paths.emoji = match(config, "Noto Color Emoji:color=true", Need::ColourEmoji);
    // A bold file that is the regular one again would be drawn as regular: leave bold to the
    // renderer of fonts instead.
    if (paths.latinBold == paths.latin) {
        paths.latinBold.clear();
    }
    FcConfigDestroy(config);
    return paths;
}

} // namespace engine::render
