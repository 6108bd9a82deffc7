#pragma once

namespace platform {

// The game's speech settings in espeak-ng's units.
struct SpeechProsody {
    static constexpr int kNormalWordsPerMinute = 175;
    static constexpr int kNormalPitch = 50;

    int wordsPerMinute = kNormalWordsPerMinute;
    int pitch = kNormalPitch;

    // rate: 0.5 is the normal speed and the scale is linear; pitch: 1 is the voice's own. Values
    // outside espeak-ng's range are clamped; NaN means normal.
    static SpeechProsody from(float rate, float pitch);

    friend bool operator==(const SpeechProsody&, const SpeechProsody&) = default;
};

} // namespace platform
