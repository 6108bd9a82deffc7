#pragma once

#include "platform/TextToSpeech.hpp"

#include <set>
#include <string>
#include <vector>

namespace platform {

struct SpokenUtterance {
    std::string text;
    // The locale of the last initialise that succeeded.
    std::string locale;
    float volume;
    float rate;
    float pitch;
};

// The fake for tests: keeps every call, and what would have been heard. An utterance counts as
// being said from speak() until stop() or finish().
class RecordingTextToSpeech final : public TextToSpeech {
public:
    bool initialise(std::string_view locale) override;
    void speak(std::string_view text, float volume = 1, float rate = 0.5f,
               float pitch = 1) override;
    void stop() override;
    bool speaking() const override { return speaking_; }
    void shutdown() override;
    void poll() override { ++polls_; }

    // initialise(locale) fails from now on, as for a language without a voice.
    void refuse(std::string locale) { refused_.insert(std::move(locale)); }
    // What was being said has been heard to the end.
    void finish() { speaking_ = false; }

    // What a listener would have heard: nothing while the locale is refused or after shutdown.
    const std::vector<SpokenUtterance>& spoken() const { return spoken_; }
    // Every call in order: "initialise es-ES", "speak ¿Qué?", "stop", "shutdown".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::string& locale() const { return locale_; }
    int polls() const { return polls_; }
    void clear();

private:
    std::set<std::string, std::less<>> refused_;
    std::vector<SpokenUtterance> spoken_;
    std::vector<std::string> calls_;
    std::string locale_;
    bool silent_ = false;
    bool shutDown_ = false;
    bool speaking_ = false;
    int polls_ = 0;
};

} // namespace platform
