// The card game's texts read at 4.5:1 or better on what they are drawn on.
#include "cardmatch/scene/CardMatchStyle.hpp"
#include "engine/math/Contrast.hpp"

#include <gtest/gtest.h>

namespace {

namespace style = PairFlip::style;
using engine::Color;
using engine::contrast::over;
using engine::contrast::ratio;

TEST(CardPaletteContrast, TextOnItsBackgroundReadsEverywhere) {
    // The lightest part of the background picture, at its top.
    const Color backdrop = Color::hex(0x87378C);
    const struct {
        const char* where;
        Color text;
        Color background;
    } pairs[] = {
        {"figures in the header chips", style::kWhite,
         over(style::kChip, over(style::kGlass, backdrop))},
        {"captions in the header chips", style::kLavender,
         over(style::kChip, over(style::kGlass, backdrop))},
        {"record chip", style::kLavender, over(style::kChip, backdrop)},
        {"play buttons", style::kPlayInk, style::kPlay},
        {"exit button", style::kWhite, style::kExitMenu},
        {"end panel captions", style::kMuted, style::kSheetRow},
        {"end panel figures", style::kInk, style::kSheetRow},
        {"lost ribbon", style::kWhite, style::kLost},
        {"won ribbon", style::kWonInk, style::kWon},
    };
    for (const auto& p : pairs) {
        EXPECT_GE(ratio(p.text, p.background), engine::contrast::kReadableText) << p.where;
    }
}

} // namespace
