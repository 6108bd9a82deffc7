#include "engine/render/TextLayout.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Monospaced: Latin half the pixel size wide, Chinese and emoji the full size.
class FixedShaper : public TextShaper {
public:
    FontFace faceFor(const TextCluster& cluster) override {
        // Emoji must be tested first: most of their code points lie above 0x2E80 too and would
        // otherwise be taken for Chinese.
        if (cluster.wantsEmoji) {
            return FontFace::Emoji;
        }
        return cluster.base >= 0x2E80 ? FontFace::Chinese : FontFace::Latin;
    }
    int measure(FontFace face, int pixelSize, bool, std::string_view utf8) override {
        // Counts clusters, not bytes: "你好" is six bytes but two clusters, so 40 pixels at size 20.
        // The halving for Latin drops a remainder, so a letter at size 23 is 11 wide.
        const auto clusters = static_cast<int>(splitClusters(utf8).size());
        return clusters * (face == FontFace::Latin ? pixelSize / 2 : pixelSize);
    }
    int lineHeight(int pixelSize, bool) override { return pixelSize + pixelSize / 4; }
};

// Joins the runs again, so the wrapping cases compare plain text wherever the face changes within
// a line.
std::string lineText(const TextLine& line) {
    std::string text;
    for (const TextRun& run : line.runs) {
        text += run.text;
    }
    return text;
}

std::vector<std::string> linesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        lines.push_back(lineText(line));
    }
    return lines;
}

struct WrapCase {
    const char* name;
    const char* text;
    int maxWidth; // at 20 px: a Latin character is 10 px, a Chinese one 20 px
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereTheRulesAllow) {
    FixedShaper shaper;
    TextLayoutBuilder builder(GetParam().text, shaper);
    LayoutOptions options;
    options.pixelSize = 20;
    options.maxWidth = GetParam().maxWidth;
    const TextLayout layout = builder.layout(options);
    EXPECT_EQ(linesOf(layout), GetParam().lines);
    for (const TextLine& line : layout.lines) {
        // A space at the break must not count towards the width: "one two" fills its 70 pixels
        // exactly, and the space after it would make 80.
        EXPECT_LE(line.width, GetParam().maxWidth) << lineText(line);
    }
}

// Widths follow from 10 pixels per Latin character. "Ça va" would fit in 60, but the mark may not
// be parted from "va", so both move down. The address is 14 characters, 140 pixels: at 150 it
// stays whole, and at 120 it first moves to its own line and is then broken after the "@",
// although "write me@" would fit in 90. Empty text gives no lines, while a blank line between
// breaks gives an empty one.
INSTANTIATE_TEST_SUITE_P(
    Rules, WrapTest,
    ::testing::Values(
        WrapCase{"fits", "one two", 70, {"one two"}},
        WrapCase{"at_spaces", "one two three", 70, {"one two", "three"}},
        WrapCase{"spaces_dropped_at_the_break", "one    two", 40, {"one", "two"}},
        WrapCase{"explicit_breaks", "a\nb\n\nc", 1000, {"a", "b", "", "c"}},
        WrapCase{"crlf", "a\r\nb", 1000, {"a", "b"}},
        WrapCase{"long_word_cut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"chinese_between_characters", "你好世界再见", 80, {"你好世界", "再见"}},
        // "，" and "。" never start a line: the character before them moves down too.
        WrapCase{"chinese_closing_punctuation", "你好世界，再见", 80, {"你好世", "界，再见"}},
        WrapCase{"chinese_opening_punctuation", "你好世「界」", 80, {"你好世", "「界」"}},
        WrapCase{"french_space_before_mark", "Ça va ?", 60, {"Ça", "va ?"}},
        WrapCase{"french_guillemets", "bb « a »", 60, {"bb", "« a »"}},
        WrapCase{"decimal_stays_whole", "pi 3.14", 50, {"pi", "3.14"}},
        WrapCase{"latin_then_chinese", "ok你好", 60, {"ok你好"}},
        WrapCase{"latin_then_chinese_breaks_between", "ok你好", 40, {"ok你", "好"}},
        WrapCase{"emoji_break_like_ideographs", "🎉🎉🎉", 40, {"🎉🎉", "🎉"}},
        WrapCase{"hyphen", "well-known", 60, {"well-", "known"}},
        // A mail address wider than the line breaks after its "@", and only then.
        WrapCase{
            "mail_address_after_at", "write me@example.org", 120, {"write", "me@", "example.org"}},
        WrapCase{"mail_address_whole_where_it_fits",
                 "write me@example.org",
                 150,
                 {"write", "me@example.org"}},
        WrapCase{"empty", "", 100, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TextLayoutTest, RunsSplitByFaceAndCarryTheirWidths) {
    FixedShaper shaper;
    TextLayoutBuilder builder("ab你好🎉c", shaper);
    LayoutOptions options;
    options.pixelSize = 20;
    const TextLayout layout = builder.layout(options);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& runs = layout.lines[0].runs;
    // A run ends where the face changes, so the Latin "ab" and "c" stay separate runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].face, FontFace::Latin);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_EQ(runs[0].width, 20);
    EXPECT_EQ(runs[1].face, FontFace::Chinese);
    EXPECT_EQ(runs[1].width, 40);
    EXPECT_EQ(runs[2].face, FontFace::Emoji);
    EXPECT_EQ(runs[3].text, "c");
    EXPECT_EQ(layout.width, 20 + 40 + 20 + 10);
    EXPECT_EQ(layout.height, 25);
}

TEST(TextLayoutTest, LineSpacingSetsTheAdvance) {
    FixedShaper shaper;
    TextLayoutBuilder builder("a\nb\nc", shaper);
    LayoutOptions options;
    options.pixelSize = 20;
    options.lineSpacing = 1.5f;
    const TextLayout layout = builder.layout(options);
    EXPECT_EQ(layout.lineHeight, 25);
    // 25 * 1.5 = 37.5, rounded up to 38. The spacing changes the advance and leaves the line
    // height at 25.
    EXPECT_EQ(layout.lineAdvance, 38);
    EXPECT_EQ(layout.height, 2 * 38 + 25);
}

TEST(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    FixedShaper shaper;
    TextLayoutBuilder builder("aaaa bbbb cccc dddd", shaper);
    LayoutOptions options;
    options.pixelSize = 100;
    options.maxWidth = 100;
    // At size s a letter is s/2 wide and a line s + s/4 tall: two words a line need
    // 9 * (s/2) <= 100 (s <= 23), and two such lines are 56 high at 23; one word a line never fits.
    const TextLayout fitted = builder.bestFit(options, 4, 100, 60);
    // At 23 a letter is 11 wide, so nine take 99. At 24 they take 108, each word gets its own
    // line, and four lines of 30 make 120, twice the height allowed.
    EXPECT_EQ(fitted.pixelSize, 23);
    EXPECT_EQ(fitted.lines.size(), 2u);
    EXPECT_LE(fitted.height, 60);
    EXPECT_FALSE(fitted.brokeWords);
}

TEST(TextLayoutTest, AMailAddressBrokenAfterItsAtKeepsItsSize) {
    FixedShaper shaper;
    TextLayoutBuilder builder("write to me@example.org", shaper);
    LayoutOptions options;
    options.pixelSize = 20;
    options.maxWidth = 120;
    // The arguments after the options are the smallest size, the width and the height. At 20 the
    // address is 140 wide and breaks after its "@", which does not count as a broken word. If it
    // did, the size would drop to 17, where 14 characters of 8 take 112.
    const TextLayout fitted = builder.bestFit(options, 4, 120, 1000);
    EXPECT_EQ(fitted.pixelSize, 20);
    EXPECT_FALSE(fitted.brokeWords);
}

TEST(TextLayoutTest, BestFitFallsBackToTheSmallestSize) {
    FixedShaper shaper;
    TextLayoutBuilder builder("aaaa bbbb cccc dddd eeee ffff", shaper);
    LayoutOptions options;
    options.pixelSize = 40;
    options.maxWidth = 30;
    // Even at 12 the six words need six lines of 15, 90 in a height of 20. With no size that fits,
    // the smallest is returned although it overflows.
    const TextLayout fitted = builder.bestFit(options, 12, 30, 20);
    EXPECT_EQ(fitted.pixelSize, 12);
}

} // namespace
} // namespace engine::render
