#pragma once

#include "engine/audio/AudioDevice.hpp"
#include "platform/SpeechVoices.hpp"
#include "platform/TextToSpeech.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

class SpeechWorker;
struct SpeechOutcome;

// Speech by espeak-ng. A worker thread synthesises; poll(), once per frame on the main thread,
// hands the finished samples to the engine's AudioDevice service, so the frame never waits on
// synthesis and the device is only touched from the main thread. Utterances are heard one after
// the other.
//
// espeak-ng can be started once per process, so one instance at a time holds it: an instance
// made while another one lives logs an error and stays silent; one made after the first was
// shut down (or destroyed) takes the running library over.
class EspeakTextToSpeech final : public TextToSpeech {
public:
    // `dataFolder`: espeak-ng's data (empty: where espeak-ng was installed). Without the data
    // there is one error line and the service stays silent. espeak-ng starts on the worker
    // meanwhile: the first call that needs it waits for that start (a few milliseconds), never
    // for speech, and its start is logged then.
    explicit EspeakTextToSpeech(engine::Engine& engine, std::filesystem::path dataFolder = {});
    ~EspeakTextToSpeech() override;
    EspeakTextToSpeech(const EspeakTextToSpeech&) = delete;
    EspeakTextToSpeech& operator=(const EspeakTextToSpeech&) = delete;

    bool initialise(std::string_view locale) override;
    void speak(std::string_view text, float volume = 1, float rate = 0.5f,
               float pitch = 1) override;
    void stop() override;
    bool speaking() const override;
    void shutdown() override;
    void poll() override;

    // False when speech is off for good: no data, espeak-ng held elsewhere, or shut down.
    bool available();
    // The espeak-ng voice in use, e.g. "gmw/en-US"; empty while silent.
    const std::string& voice() const { return voice_; }

private:
    // The part of `text` that is spoken: no more than the speech limit.
    std::string_view spokenPart(std::string_view text);
    struct ReadyClip {
        engine::audio::ClipPtr clip;
        float volume;
    };

    // Takes the worker over once espeak-ng has started (waiting for it), or lets it go.
    void settle();
    void takeFinished();
    void take(SpeechOutcome& outcome);
    void startNextClip();
    bool playing() const;
    engine::audio::AudioDevice* device() const;
    void warnOnce(std::set<std::string, std::less<>>& said, const std::string& key,
                  const std::string& text);

    engine::Engine& engine_;
    // Made at construction, until settled; then worker_ when espeak-ng runs.
    std::unique_ptr<SpeechWorker> starting_;
    std::unique_ptr<SpeechWorker> worker_;
    SpeechVoices voices_;
    std::string voice_;
    // The locale the voice was chosen for, as the game asked for it.
    std::string locale_;
    bool initialised_ = false;
    bool shutDown_ = false;
    std::size_t inSynthesis_ = 0;
    std::deque<ReadyClip> ready_;
    engine::audio::Voice playingVoice_;
    std::set<std::string, std::less<>> warnedLocales_;
    std::set<std::string, std::less<>> brokenVoices_;
    std::set<std::string, std::less<>> warnings_;
};

} // namespace platform
