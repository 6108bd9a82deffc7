/*
 * Replaces the speech output in tests: each text is appended to a list in call order and stops are
 * counted, so a test can ask afterwards what was said.
 */
#pragma once

#include "platform/TextToSpeech.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace cardtest {

// Keeps what it was asked to say.
class FakeSpeech : public platform::TextToSpeech {
public:
    bool initialise(std::string_view wanted) override {
        locale = wanted;
        return true;
    }
    void speak(std::string_view text, float, float, float) override { spoken.emplace_back(text); }
    void stop() override { ++stops; }
    bool speaking() const override { return false; }
    void shutdown() override {}

    // Counts whole, exact matches; a longer sentence containing the text does not count.
    long count(const std::string& text) const {
        return std::count(spoken.begin(), spoken.end(), text);
    }

    std::string locale;
    std::vector<std::string> spoken;
    int stops = 0;
};

} // namespace cardtest
