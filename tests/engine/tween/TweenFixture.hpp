#pragma once

#include "engine/tween/Tweens.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <string>
#include <vector>

namespace tweentest {

// An engine with the tween stage installed and a journal of what the callbacks saw, stamped
// with the frame they ran in.
class TweenTest : public testkit::EngineTest {
protected:
    engine::tween::Tweens& tweens = engine::tween::install(engine());
    std::vector<std::string> journal;

    engine::GameObject& object(std::string name = "Box") {
        return engine().createObject(std::move(name));
    }
    long frame() { return engine().time().frameCount; }
    std::function<void()> note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(frame())); };
    }
    engine::Vec3 position(const engine::GameObject& o) const { return o.transform().localPosition; }
};

} // namespace tweentest
