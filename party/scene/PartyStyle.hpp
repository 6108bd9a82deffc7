#pragma once

#include "engine/math/Color.hpp"

// The look of the party scene: one palette and one set of type sizes and measures, in canvas
// units of the 1080 x 1920 portrait canvas.
namespace party::style {

using engine::Color;

// Deep violet night behind everything, with lighter glows.
inline const Color kBackdrop = Color::hex(0x1D1147);
inline const Color kGlow = Color::hex(0x4B2BA8, 0.45f);
// Cards and what is written on them.
inline const Color kCard = Color::white();
inline const Color kInk = Color::hex(0x2B1B5A);
inline const Color kMuted = Color::hex(0x6B6192);
inline const Color kSoft = Color::hex(0xEEE9FB);
inline const Color kSoftInk = Color::hex(0x4A3B86);
// On coloured and dark surfaces.
inline const Color kWhite = Color::white();
inline const Color kGlass = Color::white().withAlpha(0.18f);
inline const Color kGlassStrong = Color::white().withAlpha(0.28f);
inline const Color kShade = Color::black().withAlpha(0.22f);
inline const Color kLavender = Color::hex(0xCFC3FF);
// Actions.
inline const Color kAccent = Color::hex(0xFFC83D);
inline const Color kAccentInk = Color::hex(0x3A2600);
inline const Color kYes = Color::hex(0x12843C);
inline const Color kNo = Color::hex(0xE11D48);
inline const Color kMatch = Color::hex(0x12843C);
inline const Color kRare = Color::hex(0x7C3AED);
inline const Color kGold = Color::hex(0xFFC83D);
inline const Color kGoldPale = Color::hex(0xFFF6D6);
// A setting that is on, and one that is off.
inline const Color kLightOn = Color::hex(0x4ADE80);
inline const Color kOffFill = Color::hex(0x2A1F57);

// Type sizes.
constexpr float kTitleSize = 84;
constexpr float kHeadingSize = 64;
constexpr float kQuestionSize = 74;
constexpr float kBodySize = 44;
constexpr float kButtonSize = 52;
constexpr float kSmallSize = 36;
// Nothing is drawn smaller than this, best fit included.
constexpr float kMinSize = 30;

// Measures.
constexpr float kMargin = 48;
constexpr float kButtonHeight = 150;
constexpr float kRoundButton = 132;
constexpr float kCardRadius = 56;
constexpr float kPillRadius = 75;
// The ad banner's strip along the bottom edge, kept free of controls.
constexpr float kBannerRoom = 150;
// Canvases over the scene's own: the photo review, and the notice of a saved share over it.
constexpr int kPhotoCanvasOrder = 100;
constexpr int kSavedNoticeCanvasOrder = 150;

} // namespace party::style
