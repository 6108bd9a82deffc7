#pragma once

#include <SDL_mixer.h>
#include <string>

namespace engine::audio {

// The SDL_mixer functions the game calls, from the library opened when a sound device is first
// opened: headless runs, which hear nothing, never load it nor the many decoders it brings
// (FluidSynth, libmodplug, JACK, …). In a window it is opened on the audio worker.
struct MixerLibrary {
    // The soname the build found SDL_mixer under.
    static const std::string& defaultSoname();

    struct Opening {
        // Null when it cannot be opened or lacks a function.
        const MixerLibrary* library = nullptr;
        // For the log, on the call that tried to open it only: why it cannot serve.
        std::string problem;
    };
    // Opened on the first call for `soname` in the process, from any thread, and kept until the
    // process ends; later calls get the same.
    static Opening open(const std::string& soname);

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FadeOutChannel) FadeOutChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};

} // namespace engine::audio
