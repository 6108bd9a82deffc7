// Every pair of text colour and background colour the party scene draws reads at 4.5:1 or
// better, the categories' own colours and the locked look included.
#include "engine/Resources.hpp"
#include "engine/math/Contrast.hpp"
#include "party/scene/PartyStyle.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace style = party::style;
using engine::Color;
using engine::contrast::over;
using engine::contrast::ratio;

// One combination to measure; the description is printed when it fails, since the colours alone
// would not say which part of the screen is meant.
struct Pair {
    const char* where;
    Color text;
    Color background;
};

TEST(PaletteContrast, TextOnItsBackgroundReadsEverywhere) {
    // The glass fills let the backdrop show through, so they are flattened onto it first: the
    // ratio has to be taken against the colour that reaches the eye.
    const Color glassOnNight = over(style::kGlass, style::kBackdrop);
    const Color strongGlassOnNight = over(style::kGlassStrong, style::kBackdrop);
    // Only combinations listed here are measured, so a new text colour or background in the scene
    // needs a row of its own.
    const Pair pairs[] = {
        {"question on the card", style::kInk, style::kCard},
        {"secondary lines on the card", style::kMuted, style::kCard},
        {"soft buttons", style::kSoftInk, style::kSoft},
        {"question counter", style::kInk, style::kSoft},
        {"gold buttons", style::kAccentInk, style::kAccent},
        {"Yes button", style::kWhite, style::kYes},
        {"No button", style::kWhite, style::kNo},
        {"match badge", style::kWhite, style::kMatch},
        {"rare badge and a setting that is on", style::kWhite, style::kRare},
        {"a setting that is off", style::kWhite, style::kOffFill},
        {"menu toggles and progress card", style::kWhite, glassOnNight},
        {"card game button", style::kWhite, strongGlassOnNight},
        {"tagline", style::kLavender, style::kBackdrop},
        {"game title", style::kAccent, style::kBackdrop},
        {"panel header and finish band", style::kWhite, style::kSoftInk},
        {"saved-picture notice", style::kWhite, style::kInk},
        {"saved-picture folder", style::kLavender, style::kInk},
        {"video not ready", style::kNo, style::kCard},
    };
    for (const Pair& p : pairs) {
        EXPECT_GE(ratio(p.text, p.background), engine::contrast::kReadableText) << p.where;
    }
}

// The cards of the category screen write white on the category's colour, locked or not: the
// locked look shades the icon only, never the text.
TEST(PaletteContrast, WhiteReadsOnEveryCategoryColour) {
    std::ifstream in(engine::Resources::defaultRoot() / "content" / "party.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json root = nlohmann::json::parse(text.str());
    // The loop below would pass without checking anything on an empty list, so the count is fixed
    // first.
    ASSERT_EQ(root.at("categories").size(), 8u);
    for (const auto& category : root.at("categories")) {
        const std::string hex = category.at("color").get<std::string>();
        // Seven characters are "#" and six hex digits. Dropping the first and reading the rest in
        // base 16 turns "#C8406D" into 0xC8406D.
        ASSERT_EQ(hex.size(), 7u);
        const Color colour = Color::hex(std::stoul(hex.substr(1), nullptr, 16));
        EXPECT_GE(ratio(style::kWhite, colour), engine::contrast::kReadableText)
            << category.at("key").get<std::string>() << " " << hex;
    }
}

// Pins the measure to known values: 21 for black on white, 1 for a colour on itself, and 4.48 for
// the grey 0x777777 on white, just short of 4.5. Swapping text and background must not change the
// result.
TEST(PaletteContrast, TheMeasureItself) {
    EXPECT_NEAR(ratio(Color::black(), Color::white()), 21.0f, 0.01f);
    EXPECT_NEAR(ratio(Color::white(), Color::white()), 1.0f, 1e-4f);
    EXPECT_NEAR(ratio(Color::hex(0x777777), Color::white()), 4.48f, 0.01f);
    EXPECT_FLOAT_EQ(ratio(Color::hex(0x2B1B5A), Color::white()),
                    ratio(Color::white(), Color::hex(0x2B1B5A)));
    // Half-transparent white over black mixes to 1 × 0.5 + 0 × 0.5 = 0.5 in each channel, while an
    // opaque colour hides what is under it completely.
    const Color half = over(Color::white().withAlpha(0.5f), Color::black());
    EXPECT_NEAR(half.r, 0.5f, 1e-6f);
    EXPECT_EQ(over(Color::hex(0x123456), Color::white()), Color::hex(0x123456));
}

} // namespace
