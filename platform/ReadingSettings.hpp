#pragma once

#include "engine/Engine.hpp"
#include "engine/ui/Readability.hpp"

// Larger text and high contrast: two stored settings shared by the three games, off by default,
// kept apart from any progress.
namespace platform::reading {

// 0 off, 1 a quarter larger, 2 half as large again.
inline constexpr const char* kTextKey = "TEXTO_GRANDE";
// 0 off, 1 on.
inline constexpr const char* kContrastKey = "ALTO_CONTRASTE";
inline constexpr int kTextSteps = 3;

float textScaleFor(int step);
// The stored settings; numbers out of range read as off.
int textStep(const engine::Prefs& prefs);
bool highContrast(const engine::Prefs& prefs);

// Hands the stored settings to the canvas: every text and control drawn from the next frame on.
void apply(engine::Engine& engine);
// The next text size (off, 1.25, 1.5, off...), stored and applied; returns the new step.
int nextTextStep(engine::Engine& engine);
// High contrast on or off, stored and applied; returns the new state.
bool toggleContrast(engine::Engine& engine);

} // namespace platform::reading
