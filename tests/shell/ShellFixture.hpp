#pragma once

#include "engine/input/Input.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <string>

namespace shelltest {

// An engine with the UI and the tweens installed and the scene's interface canvas, "Canvas".
class ShellFixture : public testkit::EngineTest {
protected:
    ShellFixture()
        : ui(engine::ui::installUi(engine())), tweens(engine::tween::install(engine())),
          canvas(engine::ui::createCanvas(engine(), "Canvas")) {}

    engine::input::Input& input() { return *engine().services().get<engine::input::Input>(); }

    // A full-canvas box with an Image, for taps to land on.
    engine::GameObject& box(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& o = engine::ui::createUiObject(engine(), name, parent);
        engine::ui::stretch(o);
        o.addComponent<engine::ui::Image>();
        return o;
    }

    static float alphaOf(const engine::GameObject& o) {
        const auto* image = o.getComponent<engine::ui::Image>();
        return image ? image->color.a : -1;
    }

    engine::ui::UiSystem& ui;
    engine::tween::Tweens& tweens;
    engine::GameObject& canvas;
};

} // namespace shelltest
