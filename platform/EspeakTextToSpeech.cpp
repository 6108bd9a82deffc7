/*
 * Turns texts into clips on a worker and plays them in turn on the audio device. speak() submits a
 * request and counts it; poll() collects outcomes, queues their clips and starts the next once the
 * current one has ended. Most entry points first call settle(), which adopts or drops the worker
 * made at construction, so a null worker afterwards means silence. An empty voice name also
 * silences speak(), but only until initialise() finds a usable voice.
 */
#include "platform/EspeakTextToSpeech.hpp"

#include "engine/Engine.hpp"
#include "engine/Limits.hpp"
#include "engine/audio/AudioClip.hpp"
#include "platform/DeviceInfo.hpp"
#include "platform/SpeechWorker.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {

constexpr const char* kClipName = "speech";

bool blank(std::string_view text) {
    // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
    // An empty text counts as blank too.
    return std::ranges::all_of(text,
                               [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

std::string_view EspeakTextToSpeech::spokenPart(std::string_view text) {
    // The limit counts characters while the view is cut in bytes, so the helper converts one to
    // the other.
    const std::size_t bytes = engine::limits::prefixBytes(text, engine::limits::kSpeechChars);
    if (bytes == text.size()) {
        return text;
    }
    engine_.log().warning("speech: a text of " + std::to_string(engine::limits::countChars(text)) +
                          " characters is spoken only up to " +
                          std::to_string(engine::limits::kSpeechChars));
    // Ends on a word when there is one to end on.
    const std::size_t space = text.substr(0, bytes).find_last_of(' ');
    // A cut falling at "one two thr" gives "one two". Without a space, or with one only at the
    // very start, the text is cut at the limit itself rather than to nothing.
    return text.substr(0, space != std::string_view::npos && space > 0 ? space : bytes);
}

EspeakTextToSpeech::EspeakTextToSpeech(engine::Engine& engine, std::filesystem::path dataFolder)
    : engine_(engine), voices_(std::vector<SpeechVoice>{}) {
    // Claimed here rather than on the worker, so a second instance learns at once that it must
    // stay silent.
    std::unique_ptr<EspeakLibrary> library = EspeakLibrary::claim();
    if (!library) {
        engine_.log().error("speech: espeak-ng is held by another text-to-speech service; this "
                            "one stays silent");
        return;
    }
    starting_ = std::make_unique<SpeechWorker>(std::move(library), std::move(dataFolder));
}

EspeakTextToSpeech::~EspeakTextToSpeech() {
    // If nothing has needed the worker yet, this waits for its start so that the outcome still
    // gets logged.
    settle();
}

void EspeakTextToSpeech::settle() {
    if (!starting_) {
        return;
    }
    // Moving the worker out makes later calls return at once. On failure this local is its last
    // owner and destroys it.
    std::unique_ptr<SpeechWorker> worker = std::move(starting_);
    const EspeakLibrary::StartResult& startup = worker->startup();
    if (!startup.message.empty()) {
        engine_.log().write(startup.level, startup.message);
    }
    if (!worker->ready()) {
        // Gives espeak-ng back, so that a service with good data may still start it.
        return;
    }
    voices_ = SpeechVoices(worker->voices());
    worker_ = std::move(worker);
}

bool EspeakTextToSpeech::available() {
    settle();
    return worker_ != nullptr;
}

bool EspeakTextToSpeech::initialise(std::string_view locale) {
    settle();
    if (!worker_) {
        // Only a shutdown is reported here; a failed claim or start has already been logged.
        if (shutDown_) {
            warnOnce(warnings_, "shutdown", "speech: initialise after shutdown is ignored");
        }
        return false;
    }
    // Set even if no voice is found below, so speak() does not replace the caller's choice with
    // the system language.
    initialised_ = true;
    const std::string tag =
        locale.empty() ? DeviceInfo::languageFromEnvironment() : std::string(locale);
    const SpeechVoice* chosen = voices_.forLocale(tag);
    // A voice that failed to load counts as no voice. Clearing voice_ keeps speak() from going on
    // in the previous language.
    if (!chosen || brokenVoices_.contains(chosen->identifier)) {
        voice_.clear();
        warnOnce(warnedLocales_, tag,
                 "speech: no voice speaks \"" + tag + "\"; silent until another language is set");
        return false;
    }
    locale_ = tag;
    if (chosen->identifier != voice_) {
        voice_ = chosen->identifier;
        engine_.log().info("speech: " + tag + " speaks with espeak-ng's " + chosen->name + " (" +
                           voice_ + ")");
    }
    return true;
}

void EspeakTextToSpeech::speak(std::string_view text, float volume, float rate, float pitch) {
    settle();
    if (worker_ && !initialised_) {
        // Without an earlier initialise(), the empty locale selects the language of the
        // environment.
        initialise({});
    }
    if (!worker_ || voice_.empty() || blank(text)) {
        return;
    }
    text = spokenPart(text);
    engine_.log().info("speech (" + locale_ + "): " + std::string(text));
    // The request carries its own copies of the text and voice, so a later language change does
    // not affect what is already queued.
    worker_->submit(SpeechRequest{std::string(text), voice_, SpeechProsody::from(rate, pitch),
                                  engine::audio::unitVolume(volume)});
    ++inSynthesis_;
}

void EspeakTextToSpeech::stop() {
    settle();
    if (worker_) {
        worker_->cancelAll();
    }
    // Cancelled requests are no longer waited for, so speaking() turns false without waiting for
    // the worker.
    inSynthesis_ = 0;
    ready_.clear();
    if (playingVoice_) {
        if (engine::audio::AudioDevice* out = device()) {
            out->stop(playingVoice_);
        }
        playingVoice_ = {};
    }
}

bool EspeakTextToSpeech::speaking() const {
    // An utterance passes through three stages, and speaking() covers them all: being synthesized,
    // waiting as a clip, and playing. Between stages it advances only in poll().
    return inSynthesis_ > 0 || !ready_.empty() || playing();
}

void EspeakTextToSpeech::shutdown() {
    settle();
    // Stops while the worker still exists, so pending requests are cancelled before the reset
    // waits for its thread.
    stop();
    // Joins the worker; espeak-ng itself keeps running for whoever holds it next.
    worker_.reset();
    voice_.clear();
    shutDown_ = true;
}

void EspeakTextToSpeech::poll() {
    settle();
    if (!worker_) {
        return;
    }
    // Collecting comes first, so a clip that has just arrived can start in the same frame.
    takeFinished();
    startNextClip();
}

void EspeakTextToSpeech::takeFinished() {
    for (SpeechOutcome& outcome : worker_->collect()) {
        // stop() sets the count to zero, so an outcome arriving afterwards must not wrap the
        // unsigned count round to a huge value.
        if (inSynthesis_ > 0) {
            --inSynthesis_;
        }
        take(outcome);
    }
}

void EspeakTextToSpeech::take(SpeechOutcome& outcome) {
    switch (outcome.kind) {
    case SpeechOutcome::Kind::VoiceFailed:
        // Remembered for the life of the service, so initialise() will not choose this voice
        // again.
        brokenVoices_.insert(outcome.voice);
        // The outcome may belong to an earlier language; the current voice is cleared only if it
        // is the one that failed.
        if (voice_ == outcome.voice) {
            voice_.clear();
        }
        warnOnce(warnings_, outcome.voice,
                 "speech: espeak-ng cannot load the voice " + outcome.voice + "; it stays silent");
        return;
    case SpeechOutcome::Kind::TextRefused:
        engine_.log().warning("speech: espeak-ng refused a text; it is not spoken");
        return;
    case SpeechOutcome::Kind::Spoken:
        break;
    }
    if (outcome.samples.empty()) {
        return;
    }
    engine::audio::ClipPtr clip = engine::audio::AudioClip::fromPcm(
        kClipName, std::move(outcome.samples), 1, EspeakLibrary::kSampleRate, engine_.log());
    // Samples that do not make a clip are dropped, and the queue goes on with the next utterance.
    if (clip) {
        ready_.push_back(ReadyClip{std::move(clip), outcome.volume});
    }
}

void EspeakTextToSpeech::startNextClip() {
    if (playing()) {
        return;
    }
    playingVoice_ = {};
    // Usually runs once. If the device returns an empty voice for a clip, that clip is dropped and
    // the next one tried.
    while (!ready_.empty() && !playingVoice_) {
        engine::audio::AudioDevice* out = device();
        if (!out) {
            warnOnce(warnings_, "device",
                     "speech: no audio device among the engine's services; speech is not heard");
            // Clips are discarded rather than kept, otherwise speaking() would stay true with no
            // device to play them.
            ready_.clear();
            return;
        }
        const ReadyClip next = std::move(ready_.front());
        ready_.pop_front();
        playingVoice_ = out->play(next.clip, next.volume, engine::audio::PlayMode::Once);
    }
}

bool EspeakTextToSpeech::playing() const {
    // The device is looked up on each call rather than stored; if it is gone, nothing counts as
    // playing.
    const engine::audio::AudioDevice* out = playingVoice_ ? device() : nullptr;
    return out && out->isLive(playingVoice_);
}

engine::audio::AudioDevice* EspeakTextToSpeech::device() const {
    return engine_.services().get<engine::audio::AudioDevice>();
}

void EspeakTextToSpeech::warnOnce(std::set<std::string, std::less<>>& said, const std::string& key,
                                  const std::string& text) {
    // insert() reports true only for a new key, so repeats stay quiet. Locales have a set of their
    // own, apart from the other warnings.
    if (said.insert(key).second) {
        engine_.log().warning(text);
    }
}

} // namespace platform
