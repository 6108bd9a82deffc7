/*
 * Opens each file of the shipped assets folder with the library that suits its extension and
 * reports the ones that do not hold what their kind should. The walk takes whatever the loader
 * lists, lowers the extension and passes it to one check function, which answers with a reason or
 * with an empty string. The last test feeds that function broken files, so that a check which
 * accepts anything would be noticed. Texts go through a strict UTF-8 test that has its own cases.
 */
#include "engine/Limits.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "engine/assets/PngHeader.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

using engine::assets::AssetLoader;
using engine::assets::RwopsPtr;

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool validUtf8(std::string_view text) {
    // Stands at the start of a character on each round; the lead byte tells how many more bytes
    // belong to it.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads 0xC0 and 0xC1 are left out of this range because they could only spell ASCII
            // in two bytes.
            extra = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // The range ends at 0xF4, since any higher lead would be past U+10FFFF.
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        // The last byte of the character is at i + extra and must lie inside the text. For
        // "\xE4\xB8" that is index 2 in a text of size 2, so it is refused before anything is read
        // past the end.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            // Each following byte has the form 10xxxxxx and adds its lower six bits to the code
            // point.
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // Smallest code point that needs this many extra bytes; anything below it was written too
        // long. Entry 0 just fills the index, as ASCII has been dealt with above. The range check
        // covers what the lead cannot show: ED A0 80 gives 0xD800, a surrogate, and F4 90 80 80
        // gives 0x110000.
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

TEST(ShippedAssetsUtf8, StrictUtf8RefusesWhatIsNoText) {
    EXPECT_TRUE(validUtf8("plain, ñ, 中文, 🎉"));
    for (const char* bad :
         {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF", "\xE4\xB8"}) {
        EXPECT_FALSE(validUtf8(bad)) << bad;
    }
}

class ShippedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        log.setCapture(true);
        // The font check needs SDL_ttf running; TearDown shuts it down again after each test.
        ASSERT_EQ(TTF_Init(), 0);
    }
    void TearDown() override { TTF_Quit(); }

    // What a file of its kind must hold; empty when it does.
    std::string check(const std::filesystem::path& file, const std::string& kind) {
        if (kind == ".json") {
            auto bytes = loader.read(file, engine::limits::kTextFileBytes);
            if (!bytes) {
                return "unreadable";
            }
            // With exceptions switched off by the last argument, a syntax error comes back as a
            // discarded value.
            const auto json = nlohmann::json::parse(*bytes, nullptr, false);
            if (json.is_discarded()) {
                return "not JSON";
            }
            // A lone number or string is valid JSON but is refused here, as is an empty object or
            // array.
            return (json.is_object() || json.is_array()) && !json.empty() ? "" : "empty JSON";
        }
        if (kind == ".txt" || kind == ".md") {
            auto bytes = loader.read(file, engine::limits::kTextFileBytes);
            if (!bytes) {
                return "unreadable";
            }
            return bytes->empty() ? "empty" : validUtf8(*bytes) ? "" : "not UTF-8";
        }
        if (kind == ".png") {
            RwopsPtr stream = loader.open(file, engine::limits::kSpriteFileBytes);
            if (!stream) {
                return "unreadable";
            }
            // Reading the size puts the stream back where it was, so the decoder below starts at
            // the signature.
            const auto header = engine::assets::readPngSize(*stream);
            const auto decoded = engine::render::decodePicture(*stream, log);
            const SDL_Surface* picture = decoded.surface.get();
            if (!header || !picture) {
                return picture ? "no PNG header" : "does not decode";
            }
            // The header is compared with the decoded pixels, so code that trusts the header's
            // size before decoding gets the real one.
            const bool same = picture->w == header->width && picture->h == header->height;
            const bool fits = header->width <= engine::limits::kSpriteSidePixels &&
                              header->height <= engine::limits::kSpriteSidePixels;
            return !same ? "header and pixels differ in size" : fits ? "" : "too large a side";
        }
        if (kind == ".wav") {
            RwopsPtr stream = loader.open(file, engine::limits::kSoundFileBytes);
            SDL_AudioSpec spec{};
            Uint8* samples = nullptr;
            Uint32 length = 0;
            // The 0 leaves the stream with its RwopsPtr; passing 1 would have it closed twice.
            if (!stream || !SDL_LoadWAV_RW(stream.get(), 0, &spec, &samples, &length)) {
                return "does not open as WAV";
            }
            // The sample buffer belongs to SDL and goes back to it here; the length is a separate
            // variable and stays readable.
            SDL_FreeWAV(samples);
            return length > 0 && spec.freq > 0 ? "" : "no sound in it";
        }
        if (kind == ".ogg") {
            auto bytes = loader.read(file, engine::limits::kMusicFileBytes);
            if (!bytes) {
                return "unreadable";
            }
            int error = 0;
            // The decoder reads from the bytes in place, so they have to live until it is closed.
            // The length and the info are taken before that.
            stb_vorbis* vorbis =
                stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                                       static_cast<int>(bytes->size()), &error, nullptr);
            if (!vorbis) {
                return "does not open as Ogg Vorbis";
            }
            const unsigned samples = stb_vorbis_stream_length_in_samples(vorbis);
            const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
            stb_vorbis_close(vorbis);
            return samples > 0 && info.sample_rate > 0 ? "" : "no length";
        }
        if (kind == ".ttf" || kind == ".otf") {
            auto bytes = loader.read(file, engine::limits::kFontFileBytes);
            // The font reads from the stream and the stream from the bytes, so all three must be
            // alive while the font is open. The font is closed by hand first; the other two then
            // go in reverse order of declaration.
            RwopsPtr stream =
                bytes ? AssetLoader::overMemory(bytes->data(), bytes->size()) : nullptr;
            TTF_Font* font = stream ? TTF_OpenFontRW(stream.get(), 0, 16) : nullptr;
            if (!font) {
                return "does not open as a font";
            }
            TTF_CloseFont(font);
            return "";
        }
        // An unknown extension is a failure too, so adding a new kind of asset means adding a
        // check for it here.
        return "a kind of file nothing reads";
    }

    engine::Log log;
    // Built on the log, which therefore has to be declared before it.
    AssetLoader loader{log};
};

// Walks the shipped folder as it is: a file added later is checked without naming it here.
TEST_F(ShippedAssets, EveryShippedFileHoldsWhatItsKindMust) {
    const std::filesystem::path root = engine::Resources::defaultRoot();
    const std::vector<std::string> files = loader.list(root);
    std::map<std::string, int> kinds;
    for (const std::string& relative : files) {
        std::string kind = std::filesystem::path(relative).extension().string();
        // A ".PNG" is checked and counted as ".png". The parameter is an unsigned char because
        // tolower is undefined for negative values.
        std::transform(kind.begin(), kind.end(), kind.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(check(root / relative, kind), "") << relative;
        ++kinds[kind];
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    // The walk found the tree, not an empty or wrong folder.
    for (const char* kind : {".json", ".png", ".txt", ".wav", ".ogg"}) {
        EXPECT_GT(kinds[kind], 0) << kind << " in " << root;
    }
}

TEST_F(ShippedAssets, EachKindsCheckRefusesABrokenFile) {
    const testkit::TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    // "{}" parses but is empty, and 0xE9 announces two more bytes that do not follow. The PNG has
    // a signature and no header, and ".exe" has no check of its own.
    const std::pair<const char*, const char*> broken[] = {
        {".json", "{\"a\": "},
        {".json", "{}"},
        {".txt", "caf\xE9"},
        {".md", ""},
        {".png", "\x89PNG\r\n\x1a\n"},
        {".wav", "RIFF...."},
        {".ogg", "OggS"},
        {".ttf", "not a font"},
        {".exe", "MZ"},
    };
    for (const auto& [kind, bytes] : broken) {
        // The two JSON cases share one file name; opening the file for writing empties it, so the
        // second replaces the first.
        const auto file = folder / (std::string("broken") + kind);
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_NE(check(file, kind), "") << kind << " " << bytes;
    }
}

} // namespace
