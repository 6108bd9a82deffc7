/*
 * Converts the game's speech rate and pitch to whole espeak-ng units: each factor is multiplied by
 * the normal value, clamped and rounded.
 */
#include "platform/SpeechProsody.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kSlowestWordsPerMinute = 80;
constexpr int kFastestWordsPerMinute = 450;
constexpr int kHighestPitch = 100;

// Clamps before converting: a float outside int's range converts to undefined behaviour.
int scaled(float factor, int normal, int lowest, int highest) {
    // std::clamp would let NaN through, and lround has no specified result for it.
    if (std::isnan(factor)) {
        return normal;
    }
    const double value = std::clamp(static_cast<double>(factor) * normal,
                                    static_cast<double>(lowest), static_cast<double>(highest));
    return static_cast<int>(std::lround(value));
}

} // namespace

SpeechProsody SpeechProsody::from(float rate, float pitch) {
    // Doubling turns the normal rate 0.5 into the factor 1, so 175; rate 2 asks for 700 and gets
    // 450.
    return SpeechProsody{
        scaled(rate * 2, kNormalWordsPerMinute, kSlowestWordsPerMinute, kFastestWordsPerMinute),
        scaled(pitch, kNormalPitch, 0, kHighestPitch)};
}

} // namespace platform
