#pragma once

#include "platform/RecordingTextToSpeech.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <memory>
#include <string>

namespace balltest {

// A test engine with tweens and a recording voice, and small helpers to make scene objects.
class BallTest : public testkit::EngineTest {
protected:
    BallTest();

    engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr);
    template <class T>
    T& add(const std::string& name) {
        return object(name).addComponent<T>();
    }
    // An object with a Text, for the parts that show something.
    engine::Ref<engine::GameObject> label(const std::string& name);
    std::string text(const engine::Ref<engine::GameObject>& object) const;

    std::shared_ptr<platform::RecordingTextToSpeech> voice;
};

} // namespace balltest
