#pragma once

#include "engine/input/Input.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <string>

namespace uitest {

using engine::GameObject;
using engine::Vec2;
using engine::render::RectF;

// An engine with the UI installed, a canvas, and boxes placed by their y-down canvas rectangle.
class UiFixture : public testkit::EngineTest {
protected:
    UiFixture()
        : ui(engine::ui::installUi(engine())),
          canvas(engine::ui::createCanvas(engine(), "Canvas")) {}

    engine::input::Input& input() { return *engine().services().get<engine::input::Input>(); }

    // A box with an Image whose rectangle is `r` (y down) when its parent spans the canvas.
    GameObject& box(const std::string& name, RectF r, GameObject* parent = nullptr) {
        GameObject& o = engine::ui::createUiObject(engine(), name, parent ? *parent : canvas);
        engine::ui::shape(o).at({0, 1}, {r.x, -r.y}, {r.w, r.h});
        o.addComponent<engine::ui::Image>();
        return o;
    }

    void tap(Vec2 p) {
        input().push(engine::input::PointerDown{p});
        input().push(engine::input::PointerUp{p});
        t.step(2);
    }

    engine::render::DrawList draw() {
        engine::render::DrawList list;
        ui.layout();
        ui.collect(list);
        return list;
    }

    engine::ui::UiSystem& ui;
    GameObject& canvas;
};

} // namespace uitest
