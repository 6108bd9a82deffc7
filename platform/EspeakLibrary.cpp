/*
 * Wraps the process-wide espeak-ng in an object that one holder at a time can claim. A holder
 * calls start(), then picks a voice, sets the prosody and synthesizes; the sample callback passes
 * each block to the caller's sink. The engine state, voice list and current settings live in a
 * static record rather than in the object, so the next holder finds them as the last one left
 * them. Setting the voice before the prosody matters, because a voice change discards the
 * remembered prosody.
 */
#include "platform/EspeakLibrary.hpp"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <mutex>
#include <optional>
#include <type_traits>

namespace platform {

namespace {

static_assert(std::is_same_v<short, std::int16_t>, "espeak-ng hands out samples as short");

// Broken is final: once a start has failed inside espeak-ng, later attempts in the process are
// refused.
enum class LibraryState { NotStarted, Running, Broken };

// What lives as long as the process: the one espeak-ng. Everything but `claimed` is touched by
// the holder only, and the claim's mutex orders one holder after the other.
struct Process {
    std::mutex mutex;
    bool claimed = false;
    LibraryState state = LibraryState::NotStarted;
    std::filesystem::path folder;
    std::vector<SpeechVoice> voices;
    std::string currentVoice;
    // Unknown after a voice change, which may bring the voice's own rate and pitch.
    std::optional<SpeechProsody> currentProsody;
};

Process& process() {
    // Built on first use, which the language makes safe against two threads arriving together.
    static Process instance;
    return instance;
}

// Travels through espeak_Synth as user data, linking the C callback to the sink. It lives on the
// stack of synthesize(), which works because synchronous mode finishes the callbacks before the
// call returns.
struct SynthesisRun {
    const EspeakLibrary::SampleSink* sink;
    bool cut = false;
};

// Called by espeak-ng for each block; returning 0 continues and 1 stops the synthesis.
int deliverSamples(short* samples, int count, espeak_EVENT* events) {
    auto* run = events ? static_cast<SynthesisRun*>(events->user_data) : nullptr;
    if (!run) {
        return 0;
    }
    // Once the sink has said stop, it is not called again for this text.
    if (run->cut) {
        return 1;
    }
    // espeak-ng marks the end with a call that has no samples, which must not reach the sink.
    if (samples && count > 0 &&
        !(*run->sink)(std::span<const std::int16_t>(samples, static_cast<std::size_t>(count)))) {
        run->cut = true;
        return 1;
    }
    return 0;
}

bool holdsVoiceData(const std::filesystem::path& folder) {
    std::error_code error;
    // All three files must be present; the error-code overload turns an unreadable path into a
    // plain false.
    for (const char* file : {"phontab", "phonindex", "phondata"}) {
        if (!std::filesystem::is_regular_file(folder / file, error)) {
            return false;
        }
    }
    return true;
}

// Where espeak-ng looks when it is given no folder (ESPEAK_DATA_PATH, then where it was
// installed). Only before the start: the answer becomes the running library's folder.
std::filesystem::path installedDataFolder() {
    // The path has to be worked out first, as espeak_Info only reports what is already set.
    espeak_ng_InitializePath(nullptr);
    const char* folder = nullptr;
    espeak_Info(&folder);
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

std::vector<SpeechVoice::Language> languagesOf(const espeak_VOICE& voice) {
    // A run of (priority byte, tag, NUL) entries that ends with a zero priority byte.
    std::vector<SpeechVoice::Language> languages;
    const char* entry = voice.languages;
    while (entry && *entry != 0) {
        const std::string tag(entry + 1);
        languages.push_back({static_cast<unsigned char>(*entry), tag});
        // Skips the priority byte, the tag and its NUL. For the bytes 5, 'e', 'n', 0, 0 this
        // stores {5, "en"} and moves 4 on, to the zero that ends the list.
        entry += 1 + tag.size() + 1;
    }
    return languages;
}

std::vector<SpeechVoice> listVoices() {
    std::vector<SpeechVoice> voices;
    // The list ends with a null pointer. Names are copied into strings, so the result does not
    // depend on espeak-ng's own storage.
    for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
        const espeak_VOICE& v = **voice;
        voices.push_back({v.name ? v.name : "", v.identifier ? v.identifier : "", languagesOf(v)});
    }
    return voices;
}

std::string quoted(const std::filesystem::path& folder) {
    return "\"" + folder.string() + "\"";
}

} // namespace

std::unique_ptr<EspeakLibrary> EspeakLibrary::claim() {
    Process& p = process();
    std::lock_guard lock(p.mutex);
    if (p.claimed) {
        return nullptr;
    }
    p.claimed = true;
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<EspeakLibrary>(new EspeakLibrary());
}

EspeakLibrary::~EspeakLibrary() {
    Process& p = process();
    std::lock_guard lock(p.mutex);
    // Gives up only the claim; espeak-ng keeps running with its voice and settings for the next
    // holder.
    p.claimed = false;
}

EspeakLibrary::StartResult EspeakLibrary::start(const std::filesystem::path& dataFolder) {
    Process& p = process();
    // A named folder is checked before the state, so a bad one gives NoData even when espeak-ng is
    // already running.
    if (!dataFolder.empty() && !holdsVoiceData(dataFolder)) {
        return {Startup::NoData,
                "speech: no espeak-ng data in " + quoted(dataFolder) + "; speech is off",
                engine::LogLevel::Error};
    }
    if (p.state == LibraryState::Broken) {
        return {Startup::Broken, "speech: espeak-ng failed to start earlier; speech is off",
                engine::LogLevel::Error};
    }
    if (p.state == LibraryState::Running) {
        // The data folder cannot change after the start. A different one still counts as Ready,
        // with a warning that the first stays in use.
        if (!dataFolder.empty() && dataFolder != p.folder) {
            return {Startup::Ready,
                    "speech: espeak-ng already runs on the data in " + quoted(p.folder) + ", not " +
                        quoted(dataFolder),
                    engine::LogLevel::Warning};
        }
        return {Startup::Ready, {}};
    }
    // Reached only in the NotStarted state, as installedDataFolder() requires.
    const std::filesystem::path folder = dataFolder.empty() ? installedDataFolder() : dataFolder;
    if (!holdsVoiceData(folder)) {
        return {Startup::NoData,
                "speech: espeak-ng data not found (looked in " + quoted(folder) +
                    "); speech is off",
                engine::LogLevel::Error};
    }
    // Returns the sample rate, or an error value on failure. DONT_EXIT makes espeak-ng report bad
    // data instead of ending the process. Any rate but kSampleRate is refused, because clips are
    // built with that constant and would play at the wrong speed.
    const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, folder.c_str(), espeakINITIALIZE_DONT_EXIT);
    if (sampleRate != kSampleRate) {
        p.state = LibraryState::Broken;
        return {Startup::Broken,
                "speech: espeak-ng did not start on the data in " + quoted(folder) +
                    "; speech is off",
                engine::LogLevel::Error};
    }
    // Must be set before the first synthesis, since in this mode the callback is how samples come
    // out.
    espeak_SetSynthCallback(&deliverSamples);
    // Loudness is the audio device's job; espeak-ng's own 100 never clips.
    espeak_SetParameter(espeakVOLUME, 100, 0);
    p.voices = listVoices();
    p.folder = folder;
    p.state = LibraryState::Running;
    return {Startup::Ready, "speech: espeak-ng " + std::string(espeak_Info(nullptr)) + " with " +
                                std::to_string(p.voices.size()) + " voices from " + quoted(folder)};
}

const std::vector<SpeechVoice>& EspeakLibrary::voices() const {
    return process().voices;
}

bool EspeakLibrary::setVoice(const std::string& identifier) {
    Process& p = process();
    if (p.state != LibraryState::Running) {
        return false;
    }
    // Loading a voice is skipped when it is already current, so a run of texts in one voice loads
    // it once.
    if (identifier == p.currentVoice) {
        return true;
    }
    if (espeak_SetVoiceByName(identifier.c_str()) != EE_OK) {
        // Whatever it kept is not worth trusting: load afresh next time.
        p.currentVoice.clear();
        return false;
    }
    p.currentVoice = identifier;
    p.currentProsody.reset();
    return true;
}

void EspeakLibrary::setProsody(const SpeechProsody& prosody) {
    Process& p = process();
    // An empty optional never equals a value, so the first call after a voice change sets both
    // parameters again.
    if (p.state != LibraryState::Running || prosody == p.currentProsody) {
        return;
    }
    espeak_SetParameter(espeakRATE, prosody.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, prosody.pitch, 0);
    p.currentProsody = prosody;
}

EspeakLibrary::Synthesis EspeakLibrary::synthesize(const std::string& text,
                                                   const SampleSink& sink) {
    if (process().state != LibraryState::Running) {
        return Synthesis::Refused;
    }
    SynthesisRun run{&sink};
    // The size includes the terminating NUL, so "Hi" passes 3. The call returns when the text is
    // done or the sink has stopped it.
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &run);
    if (result != EE_OK) {
        return Synthesis::Refused;
    }
    return run.cut ? Synthesis::CutShort : Synthesis::Finished;
}

} // namespace platform
