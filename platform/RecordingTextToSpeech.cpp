/*
 * Logs calls before looking at any state, so refused ones are in calls_ too, while an utterance
 * reaches spoken_ only when the voice is neither silent nor shut down.
 */
#include "platform/RecordingTextToSpeech.hpp"

namespace platform {

bool RecordingTextToSpeech::initialise(std::string_view locale) {
    calls_.push_back("initialise " + std::string(locale));
    // A refused locale leaves locale_ at the last good one but silences speech until an initialise
    // succeeds; after shutdown none does.
    if (shutDown_ || refused_.contains(locale)) {
        silent_ = true;
        return false;
    }
    silent_ = false;
    locale_ = locale;
    return true;
}

void RecordingTextToSpeech::speak(std::string_view text, float volume, float rate, float pitch) {
    calls_.push_back("speak " + std::string(text));
    if (silent_ || shutDown_) {
        return;
    }
    spoken_.push_back(SpokenUtterance{std::string(text), locale_, volume, rate, pitch});
    speaking_ = true;
}

void RecordingTextToSpeech::stop() {
    calls_.push_back("stop");
    speaking_ = false;
}

void RecordingTextToSpeech::shutdown() {
    calls_.push_back("shutdown");
    speaking_ = false;
    shutDown_ = true;
}

// Empties the records only: the locale, refusals, silence and shutdown stay in force.
void RecordingTextToSpeech::clear() {
    spoken_.clear();
    calls_.clear();
    polls_ = 0;
}

} // namespace platform
