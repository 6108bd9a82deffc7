#pragma once

#include "engine/ui/Animation.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace animtest {

using engine::GameObject;
using engine::Vec3;

// Objects to animate, and quick reads of what the animations drive.
class AnimTest : public testkit::EngineTest {
protected:
    // An object with a CanvasGroup, so alpha tracks have something to fade.
    GameObject& panel(std::string name = "Panel") {
        GameObject& o = engine().createObject(std::move(name));
        o.addComponent<engine::ui::CanvasGroup>();
        return o;
    }
    static float scaleOf(const GameObject& o) { return o.transform().localScale.x; }
    static float alphaOf(const GameObject& o) {
        return o.getComponent<engine::ui::CanvasGroup>()->alpha;
    }
};

} // namespace animtest
