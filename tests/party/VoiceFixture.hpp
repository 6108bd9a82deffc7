#pragma once

#include "RoundScene.hpp"
#include "party/HablaConmuta.hpp"
#include "platform/RecordingTextToSpeech.hpp"

#include <memory>
#include <string>
#include <vector>

namespace voicetest {

using engine::GameObject;
using party::ControladorJuegoVerdades;
using party::HablaConmuta;
using party::ModificadorPregunta;

// The round scene with the recording speech service, which knows the locale of each utterance.
class VoiceTest : public roundtest::RoundTest {
protected:
    std::shared_ptr<platform::RecordingTextToSpeech> speech =
        std::make_shared<platform::RecordingTextToSpeech>();

    void SetUp() override {
        RoundTest::SetUp();
        engine().services().set<platform::TextToSpeech>(speech);
    }

    // A voice switch control with its strike-through mark; it first runs at the next frame.
    HablaConmuta& voiceSwitch(const std::string& name = "VozAjustes") {
        GameObject& o = engine().createObject(name);
        auto& control = o.addComponent<HablaConmuta>();
        control.objetoTachar = &engine().createObject(name + "Tachar", &o);
        return control;
    }

    static bool markShown(const HablaConmuta& control) {
        return control.objetoTachar->activeSelf();
    }

    std::vector<std::string> spokenTexts() const {
        std::vector<std::string> texts;
        for (const auto& u : speech->spoken()) {
            texts.push_back(u.text);
        }
        return texts;
    }
};

} // namespace voicetest
