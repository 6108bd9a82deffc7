/*
 * Draws text through a real renderer and real fonts, then judges the resulting pixels, the layouts
 * and the cache counters. Rects and font sizes are given in canvas units of 1080 x 1920, while the
 * default frame is 540 x 960, so the expected pixel boxes are half the rects passed in. The tests
 * on the fixture share its renderer setup; those on the font library build their own with chosen
 * paths and a captured log.
 */
#include "engine/Limits.hpp"
#include "engine/render/TextClusters.hpp"
#include "engine/render/TextRenderer.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"

#include <atomic>
#include <thread>

namespace rendertest {
namespace {

const Rgb kWhite{255, 255, 255};

TextDraw words(std::string s, float size = 48) {
    TextDraw draw;
    draw.text = std::move(s);
    draw.fontSize = size;
    return draw;
}

class TextDrawTest : public RenderTest {
protected:
    // A fatal assertion here keeps the test body from running, so tests can dereference renderer
    // without checking it.
    void SetUp() override {
        renderer = make();
        ASSERT_TRUE(renderer);
    }
    std::unique_ptr<Renderer> renderer;
};

struct LanguageCase {
    const char* name;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageTest : public TextDrawTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, WrappedTextHasInkInsideItsRectOnly) {
    // Output (50, 100) 300 x 300: narrow enough that every sample wraps.
    DrawList list;
    list.add(text({100, 200, 600, 600}, words(GetParam().text)));
    const Frame frame = draw(*renderer, list);
    const SDL_Rect box{50, 100, 300, 300};
    // The last argument picks the side of the box: true counts pixels inside that differ from the
    // background, false those outside. Both are needed, since a blank frame would pass the second
    // check alone.
    EXPECT_GT(frame.inkCount(box, kWhite, true), 300) << GetParam().name;
    EXPECT_EQ(frame.inkCount(box, kWhite, false), 0) << GetParam().name;
}

// The lambda turns each name into a test name suffix, so names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(
        LanguageCase{"spanish", "¿Quién es más probable que cante en la ducha? ¡Sí, señor!"},
        LanguageCase{"english", "Who is most likely to sing in the shower tonight?"},
        LanguageCase{"french", "Qui chanterait le plus sous la douche\u202F? « Ça, c’est sûr »"},
        LanguageCase{"german", "Wer würde am ehesten unter der Dusche singen? Größe, Maß"},
        LanguageCase{"chinese", "谁最有可能在洗澡的时候唱歌？我们一起来玩吧，好不好。"},
        LanguageCase{"italian", "Chi è più probabile che canti sotto la doccia? Perché sì"},
        LanguageCase{"portuguese", "Quem é mais provável cantar no chuveiro? Não, coração"},
        LanguageCase{"emoji", "🎉🐶🍕⚽🚗🇪🇸👍🏽❤️👨‍👩‍👧"},
        LanguageCase{"mixed", "Ronda 2 🎲 第二轮 — ¡Vamos!"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TextDrawTest, EachScriptIsSetInAFaceThatHasItsGlyphs) {
    FontLibrary& fonts = renderer->text().fonts();
    ASSERT_TRUE(fonts.available(FontFace::Latin));
    ASSERT_TRUE(fonts.available(FontFace::Chinese));
    ASSERT_TRUE(fonts.available(FontFace::Emoji));
    const std::pair<const char*, FontFace> cases[] = {
        {"a", FontFace::Latin},    {"ß", FontFace::Latin},      {"你", FontFace::Chinese},
        {"？", FontFace::Chinese}, {"。", FontFace::Chinese},   {"😀", FontFace::Emoji},
        {"⚽", FontFace::Emoji},    {"❤️", FontFace::Emoji}, {"❤", FontFace::Latin},
        {"🇪🇸", FontFace::Emoji},   {"1", FontFace::Latin},
    };
    for (const auto& [sample, face] : cases) {
        const auto clusters = splitClusters(sample);
        // More than one cluster would mean that clusters[0] covers only part of the sample. The
        // flag, for example, is two code points, and so is the heart with its selector.
        ASSERT_EQ(clusters.size(), 1u) << sample;
        EXPECT_EQ(fonts.faceFor(clusters[0]), face) << sample;
    }
}

TEST_F(TextDrawTest, ChineseDrawsRealGlyphsNotMissingGlyphBoxes) {
    // Private-use code points have no glyph anywhere: they come out as identical boxes.
    auto ink = [&](const char* s) {
        DrawList list;
        list.add(text({0, 0, 1080, 400}, words(s, 120)));
        const Frame frame = draw(*renderer, list);
        return frame.inkCount({0, 0, 540, 200}, kWhite, true);
    };
    const int boxes = ink("\uE000\uE001");
    const int glyphs = ink("你好");
    EXPECT_GT(glyphs, 0);
    EXPECT_NE(glyphs, boxes);
    // The control for the check above: two other private-use characters give the same count, so a
    // different count for the Chinese pair means different shapes and not a chance of the code
    // points.
    EXPECT_EQ(ink("\uE002\uE003"), boxes);
}

TEST_F(TextDrawTest, ASilhouetteSetsColourEmojiInTheTextsColour) {
    // A red apple in the emoji font, drawn by its shape in dark blue: no pixel keeps any red.
    const auto reddest = [&](bool silhouette) {
        TextDraw apple = words("🍎", 120);
        apple.color = Color::hex(0x10107A);
        apple.silhouette = silhouette;
        DrawList list;
        list.add(text({100, 200, 600, 600}, apple));
        const Frame frame = draw(*renderer, list);
        int most = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Rgb c = frame.at(x, y);
                // Red minus blue is 0 on the white background and 16 - 122 = -106 in the text's
                // dark blue. Blends of the two lie between, so a silhouette cannot raise the
                // maximum above 0 except by rounding, while the apple's own red does so clearly.
                most = std::max(most, c.r - c.b);
            }
        }
        return most;
    };
    EXPECT_GT(reddest(false), 100);
    EXPECT_LE(reddest(true), 3);
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextInItsRect) {
    auto inkColumns = [&](HAlign h, VAlign v) {
        TextDraw aligned = words("Hi", 60);
        aligned.hAlign = h;
        aligned.vAlign = v;
        DrawList list;
        list.add(text({0, 0, 1080, 1920}, aligned));
        const Frame frame = draw(*renderer, list);
        // Start one past the last column and row, so the first ink pixel lowers both. The two
        // minima are independent and may come from different pixels.
        int left = frame.width;
        int top = frame.height;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (!near(frame.at(x, y), kWhite, 8)) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
            }
        }
        return std::pair{left, top};
    };
    const auto [leftX, topY] = inkColumns(HAlign::Left, VAlign::Top);
    const auto [centreX, middleY] = inkColumns(HAlign::Center, VAlign::Middle);
    const auto [rightX, bottomY] = inkColumns(HAlign::Right, VAlign::Bottom);
    EXPECT_LT(leftX, 10);
    EXPECT_LT(topY, 20);
    // The frame's centre is x = 270, y = 480. What is measured is the left and top edge of the
    // ink, so about half the text's size is taken off: "Hi" is set at 60 * 0.5 = 30 pixels.
    EXPECT_NEAR(centreX, 270 - 20, 20);
    EXPECT_NEAR(middleY, 480 - 10, 20);
    EXPECT_GT(rightX, 540 - 60);
    EXPECT_GT(bottomY, 960 - 50);
}

TEST_F(TextDrawTest, ExplicitLineBreaksMakeLines) {
    TextRenderer& setter = renderer->text();
    const TextLayout one = setter.layout(words("one two"), 300, 300, 0.5f);
    const TextLayout three = setter.layout(words("one\ntwo\n\nfour"), 300, 300, 0.5f);
    EXPECT_EQ(one.lines.size(), 1u);
    ASSERT_EQ(three.lines.size(), 4u);
    // The two breaks in a row leave an empty third line, which keeps its place in the layout
    // although it has no runs.
    EXPECT_TRUE(three.lines[2].runs.empty());
    // Lines are spaced by the advance, but the last one adds just its own height, so four lines
    // make three advances and one height.
    EXPECT_EQ(three.height, 3 * three.lineAdvance + three.lineHeight);
}

TEST_F(TextDrawTest, ControlCharactersDrawNoBoxes) {
    TextRenderer& setter = renderer->text();
    auto width = [&](const char* s) { return setter.layout(words(s), 1000, 300, 1.0f).width; };
    // A tab takes the width of a space, whereas the control characters below take no width at all.
    EXPECT_EQ(width("a\tb"), width("a b"));
    // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
    // one: unsplit, "\x7Fb" would be read as a single number.
    EXPECT_EQ(width("a\x01\x7F"
                    "b"),
              width("ab"));
}

TEST_F(TextDrawTest, AnOverlongTextIsSetOnlyUpToTheLimit) {
    TextRenderer& setter = renderer->text();
    // One line, no wrapping: the characters set are the ones in the runs.
    auto setChars = [&](const std::string& s) {
        std::size_t chars = 0;
        for (const TextLine& line : setter.layout(words(s, 10), 0, 0, 0.1f).lines) {
            for (const TextRun& run : line.runs) {
                chars += engine::limits::countChars(run.text);
            }
        }
        return chars;
    };
    // The text set is one character longer than the limit when the input is cut, and exactly the
    // input when it is short enough.
    EXPECT_EQ(setChars(std::string(1'000'000, 'a')), engine::limits::kRenderedTextChars + 1);
    EXPECT_EQ(setChars(std::string(100, 'a')), 100u);
    // Each of these characters is three bytes in UTF-8, 9000 bytes in total. Getting the same
    // count as for "a" shows that the limit is in characters and that the cut does not depend on
    // bytes.
    std::string chinese;
    for (int i = 0; i < 3000; ++i) {
        chinese += "\u4f60";
    }
    EXPECT_EQ(setChars(chinese), engine::limits::kRenderedTextChars + 1);
}

TEST_F(TextDrawTest, FontSizeIsSetAtOutputPixels) {
    TextRenderer& setter = renderer->text();
    EXPECT_EQ(setter.layout(words("a", 48), 500, 500, 0.5f).pixelSize, 24);
    EXPECT_EQ(setter.layout(words("a", 48), 500, 500, 1.0f).pixelSize, 48);
}

TEST_F(TextDrawTest, BestFitShrinksALongTextUntilItFits) {
    TextDraw long_ = words("A rather long question that cannot possibly fit in a small box at "
                           "this size, so best fit has to shrink it",
                           120);
    long_.bestFit = true;
    long_.minSize = 10;
    TextRenderer& setter = renderer->text();
    const TextLayout fitted = setter.layout(long_, 200, 120, 0.5f);
    // Both bounds are in output pixels: the requested 120 becomes 60 at scale 0.5, and the minimum
    // of 10 becomes 5.
    EXPECT_LT(fitted.pixelSize, 60);
    EXPECT_GE(fitted.pixelSize, 5);
    EXPECT_LE(fitted.height, 120);
    EXPECT_LE(fitted.width, 200);
    // One size up no longer fits.
    TextDraw bigger = long_;
    bigger.bestFit = false;
    // layout() multiplies by the scale, so dividing by it first gives the wanted pixel size back:
    // for a fitted size of 20, 21 / 0.5 = 42, which is set at 21.
    bigger.fontSize = static_cast<float>(fitted.pixelSize + 1) / 0.5f;
    const TextLayout over = setter.layout(bigger, 200, 120, 0.5f);
    // A size can fail in two ways, by growing too tall or by having to cut a word, and either one
    // counts as not fitting.
    EXPECT_TRUE(over.height > 120 || over.brokeWords);

    DrawList list;
    // At half scale this is 200 x 120 at (50, 100), the same box the layout above was fitted to.
    list.add(text({100, 200, 400, 240}, long_));
    const Frame frame = draw(*renderer, list);
    EXPECT_GT(frame.inkCount({50, 100, 200, 120}, kWhite, true), 100);
    EXPECT_EQ(frame.inkCount({50, 100, 200, 120}, kWhite, false), 0);
}

TEST_F(TextDrawTest, BestFitKeepsTheRequestedSizeWhenItFits) {
    TextDraw short_ = words("Hi", 40);
    short_.bestFit = true;
    EXPECT_EQ(renderer->text().layout(short_, 500, 500, 1.0f).pixelSize, 40);
}

TEST_F(TextDrawTest, AWordWiderThanTheRectIsCutNotDrawnOutside) {
    DrawList list;
    // The word is set at 30 pixels in a column 100 pixels wide. It has no space to break at, so
    // its pieces must still stay inside the column.
    list.add(text({100, 200, 200, 900}, words("Donaudampfschifffahrtsgesellschaft", 60)));
    const Frame frame = draw(*renderer, list);
    EXPECT_GT(frame.inkCount({50, 100, 100, 450}, kWhite, true), 100);
    EXPECT_EQ(frame.inkCount({50, 100, 100, 450}, kWhite, false), 0);
}

TEST_F(TextDrawTest, OutlineDrawsAroundTheGlyphsInsideTheRect) {
    TextDraw plain = words("Outline", 80);
    plain.color = Color::white();
    TextDraw outlined = plain;
    outlined.outline = Color::hex(0x000000);
    auto dark = [&](const TextDraw& sample) {
        DrawList list;
        list.add(text({100, 200, 600, 300}, sample));
        // Mid grey lets both the white fill and the black outline show against it.
        const Frame frame = this->draw(*renderer, list, Color::hex(0x808080));
        int count = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Grey is 128 and white text only brightens it, so pixels below 40 can come from
                // the outline alone.
                count += frame.at(x, y).r < 40 ? 1 : 0;
            }
        }
        // Measured against the same grey, this holds for both samples: an outline widens the
        // glyphs but must not spill over the rect.
        EXPECT_EQ(frame.inkCount({50, 100, 300, 150}, rgbOf(Color::hex(0x808080)), false), 0);
        return count;
    };
    EXPECT_EQ(dark(plain), 0);
    EXPECT_GT(dark(outlined), 100);
}

TEST_F(TextDrawTest, TextureCacheHitsForTheSameTextAndMissesWhenItChanges) {
    TextRenderer& cache = renderer->text();
    DrawList list;
    list.add(text({100, 200, 600, 300}, words("Same text")));
    // The first render fills the cache. The counters are read after it, so the later checks
    // compare with a cache that already holds "Same text".
    renderer->render(list, Color::white());
    const std::size_t misses = cache.misses();
    const std::size_t hits = cache.hits();
    const std::size_t created = renderer->stats().texturesCreated;
    renderer->render(list, Color::white());
    EXPECT_EQ(cache.misses(), misses);
    // The list has one text command, so a repeat costs one lookup and therefore one hit.
    EXPECT_EQ(cache.hits(), hits + 1);
    EXPECT_EQ(renderer->stats().texturesCreated, created);

    // Alpha is applied when drawing; moving the rect does not change the pixels either.
    DrawList faded;
    TextDraw translucent = words("Same text");
    // A new alpha and a new place still find the first texture, so neither may become part of the
    // cache key. The rect keeps its size of 600 x 300 here.
    translucent.color = Color::black().withAlpha(0.4f);
    faded.add(text({300, 900, 600, 300}, translucent));
    renderer->render(faded, Color::white());
    EXPECT_EQ(cache.misses(), misses);

    DrawList changed;
    changed.add(text({100, 200, 600, 300}, words("Other text")));
    renderer->render(changed, Color::white());
    EXPECT_EQ(cache.misses(), misses + 1);

    DrawList recoloured;
    TextDraw red = words("Same text");
    red.color = Color::hex(0xFF0000);
    recoloured.add(text({100, 200, 600, 300}, red));
    renderer->render(recoloured, Color::white());
    // Counted from the first render: one miss for the other words and one for the red copy, which
    // needs its own texture because colour is part of the key.
    EXPECT_EQ(cache.misses(), misses + 2);
}

} // namespace
} // namespace rendertest

namespace rendertest {
namespace {

TEST(FontLibraryTest, AMissingFontIsNamedAndTheOthersStillDraw) {
    Log log;
    log.setEcho(false);
    log.setCapture(true);
    FontPaths paths = FontPaths::system();
    // One path is spoilt and the others stay as the system gives them, so the result depends on
    // this machine having a Latin font.
    paths.chinese = "/nonexistent/wqy-microhei.ttc";
    FontLibrary fonts(log, paths);
    EXPECT_TRUE(log.contains("font missing for Chinese text: /nonexistent/wqy-microhei.ttc"));
    EXPECT_FALSE(fonts.available(FontFace::Chinese));
    const auto chinese = splitClusters("你");
    // Chinese text is routed to another face when its own is missing. Asking for the missing face
    // by name still has to be harmless: it measures 0 and renders null.
    EXPECT_NE(fonts.faceFor(chinese[0]), FontFace::Chinese);
    EXPECT_GT(fonts.measure(FontFace::Latin, 30, false, "Hola"), 0);
    EXPECT_EQ(fonts.measure(FontFace::Chinese, 30, false, "你好"), 0);
    EXPECT_EQ(fonts.render(FontFace::Chinese, 30, false, "你好", {0, 0, 0, 255}), nullptr);
}

TEST(FontLibraryTest, TheFontsAreLookedForOnceWhenTextIsFirstMeasured) {
    Log log;
    log.setEcho(false);
    log.setCapture(true);
    int searches = 0;
    // Given a function in place of paths, the library calls it when fonts are first needed; the
    // three uses below share that one search.
    FontLibrary fonts(log, [&searches] {
        ++searches;
        return FontPaths::system();
    });
    EXPECT_EQ(searches, 0) << "nothing looked for before text is needed";
    EXPECT_GT(fonts.measure(FontFace::Latin, 30, false, "Hola"), 0);
    EXPECT_TRUE(fonts.available(FontFace::Latin));
    EXPECT_GT(fonts.lineHeight(30, true), 0);
    EXPECT_EQ(searches, 1);
}

TEST(FontLibraryTest, ASearchStartedInTheBackgroundRunsOnceOffTheCallersThread) {
    Log log;
    log.setEcho(false);
    log.setCapture(true);
    std::atomic<int> searches = 0;
    // A plain variable, written by the search and read after measure() has returned a width, which
    // needs the fonts the search finds. It is declared before fonts, as is the counter, so both
    // outlive the library that calls the lambda.
    std::thread::id searchedOn;
    FontLibrary fonts(log, [&] {
        searchedOn = std::this_thread::get_id();
        ++searches;
        return FontPaths::system();
    });
    fonts.findInBackground();
    // A second request before the first use must join the search already started, not begin
    // another.
    fonts.findInBackground();
    EXPECT_GT(fonts.measure(FontFace::Latin, 30, false, "Hola"), 0);
    EXPECT_TRUE(fonts.available(FontFace::Latin));
    EXPECT_EQ(searches, 1);
    EXPECT_NE(searchedOn, std::this_thread::get_id());
    fonts.findInBackground();
    EXPECT_EQ(searches, 1) << "the files are open: nothing more to look for";
}

TEST(FontLibraryTest, WithNoFontsAtAllTextIsEmptyNotACrash) {
    Log log;
    log.setEcho(false);
    log.setCapture(true);
    FontLibrary fonts(log, FontPaths{"/none/a.ttf", "/none/b.ttf", "/none/c.ttc", "/none/d.ttf"});
    EXPECT_EQ(log.count("font missing"), 4u);
    // The sample needs Latin, Chinese and emoji, so each kind of lookup meets a missing font.
    TextLayoutBuilder builder("Hola 你好 🎉", fonts);
    const TextLayout layout = builder.layout({});
    EXPECT_EQ(layout.width, 0);
}

// Thickened small Chinese runs its strokes together: small bold Chinese is set in the regular
// weight, large bold Chinese is thickened.
TEST_F(TextDrawTest, ChineseIsThickenedOnlyWhereItStaysClear) {
    auto ink = [&](float size, bool bold) {
        DrawList list;
        TextDraw set = words("开始游戏", size);
        set.bold = bold;
        list.add(text({0, 0, 1080, 400}, set));
        return draw(*renderer, list).inkCount({0, 0, 540, 200}, kWhite, true);
    };
    // The sizes are 32 and 60 output pixels, one on either side of the switch. Equal ink means
    // bold was ignored; more ink means the strokes were thickened.
    EXPECT_EQ(ink(64, true), ink(64, false));
    EXPECT_GT(ink(120, true), ink(120, false));
}

} // namespace
} // namespace rendertest
