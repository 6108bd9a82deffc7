#pragma once

#include "engine/math/Color.hpp"

// The look of the card game: one palette and a few measures, in canvas units of the 1080 x 1920
// portrait canvas.
namespace PairFlip::style {

using engine::Color;

// Over the violet-to-indigo background picture, faint diamonds like the cards' emblem.
inline const Color kSparkle = Color::white().withAlpha(0.10f);

// Surfaces.
inline const Color kGlass = Color::white().withAlpha(0.14f);
inline const Color kChip = Color::hex(0x120A33, 0.45f);
inline const Color kShade = Color::black().withAlpha(0.28f);
inline const Color kDim = Color::hex(0x0B0620, 0.72f);
inline const Color kSheet = Color::hex(0xFFFDF7);
inline const Color kSheetRow = Color::hex(0xF1ECFF);

// Cards.
inline const Color kCardRim = Color::white();
inline const Color kCardBack = Color::hex(0xFF4F81);
inline const Color kCardBackDeep = Color::hex(0xD93468);
inline const Color kCardEmblem = Color::hex(0xFFD23F);
inline const Color kCardFace = Color::hex(0xFFFDF7);
inline const Color kHighlight = Color::hex(0xFFD23F);

// Type and actions.
inline const Color kWhite = Color::white();
inline const Color kInk = Color::hex(0x2B1B5A);
inline const Color kMuted = Color::hex(0x645A8F);
inline const Color kLavender = Color::hex(0xCFC3FF);
inline const Color kPlay = Color::hex(0xFFC83D);
inline const Color kPlayInk = Color::hex(0x4A2C00);
inline const Color kHome = Color::hex(0x2EC4B6);
inline const Color kExit = Color::hex(0xFF5C6C);
// The menu's exit and record-reset buttons.
inline const Color kExitMenu = Color::hex(0x6D5BD0);
inline const Color kLost = Color::hex(0xD0354A);
inline const Color kWon = Color::hex(0xFFB020);
inline const Color kWonInk = Color::hex(0x4A2C00);
inline const Color kClockError = Color::hex(0xFF6B6B);
inline const Color kHeartBroken = Color::hex(0x2A1B4D, 0.55f);

// Measures.
constexpr float kMargin = 40;
constexpr float kCardSize = 290; // template units; the grid pitch is 310
constexpr float kCardRadius = 44;
constexpr float kGridSide = 620;    // the grid's own units: two pitches, whatever the level
constexpr float kGridScale = 1.58f; // so the grid spans 980 of the 1080 canvas
constexpr float kRoundButton = 150;
// Centre height of the controls along the bottom, above the ad banner's strip (150), with room to
// spare.
constexpr float kBottomRow = 250;

} // namespace PairFlip::style
