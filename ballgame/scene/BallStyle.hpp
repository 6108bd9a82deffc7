#pragma once

#include "engine/math/Color.hpp"

// The ball game's look: colours and the placement of its world under the canvas.
namespace ballgame::style {

using engine::Color;

inline const Color kSky = Color::hex(0x1E1446);
inline const Color kDisc = Color::hex(0x3A2A8C, 0.45f);
inline const Color kGlass = Color::white().withAlpha(0.12f);
inline const Color kGlassStrong = Color::white().withAlpha(0.2f);
inline const Color kChip = Color::hex(0x0F0A2A, 0.55f);
inline const Color kSheet = Color::hex(0xFFFDF7);
inline const Color kSheetRow = Color::hex(0xF1ECFF);
inline const Color kInk = Color::hex(0x2B1B5A);
inline const Color kMuted = Color::hex(0x7A6FA6);
inline const Color kWhite = Color::white();
inline const Color kGold = Color::hex(0xFFC83D);
inline const Color kGoldInk = Color::hex(0x4A2C00);
inline const Color kStarSlot = Color::hex(0xD9D2F2);
inline const Color kTeal = Color::hex(0x2EC4B6);
inline const Color kRed = Color::hex(0xFF5C6C);
// A warning on a sheet, dark enough to read on it.
inline const Color kAlertInk = Color::hex(0xB3261E);
inline const Color kDoor = Color::hex(0x8A5A3C);
inline const Color kDoorEdge = Color::hex(0x5E3A24);
inline const Color kIce = Color::hex(0x9BE7FF, 0.18f);
inline const Color kCountdownPale = Color::white().withAlpha(0.55f);
inline const Color kCountdownLive = Color::hex(0xFFD23F);

// World units; the camera shows 4.9 above and below its centre.
inline constexpr float kCameraSize = 4.9f;
inline constexpr float kContainerHalfWidth = 2.6f;
inline constexpr float kFloor = -3.5f;
inline constexpr float kWallTop = 5.5f;
inline constexpr float kGeneratorHeight = 3.0f;
inline constexpr float kLimitLine = 2.28f;
// Canvas units per world unit: 1920 canvas units over twice the camera size.
inline constexpr float kCanvasPerWorld = 1920.0f / (2 * kCameraSize);

} // namespace ballgame::style
