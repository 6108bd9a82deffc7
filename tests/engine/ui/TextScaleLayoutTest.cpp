// Screens that lay themselves out again for the canvas's text scale.
#include "engine/ui/TextScaleLayout.hpp"

#include "UiFixture.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using uitest::GameObject;

class TextScaleLayoutTest : public uitest::UiFixture {
protected:
    // A box 100 tall at x1 that grows with the scale, noting each scale it is arranged for.
    engine::ui::TextScaleLayout& growing(GameObject& o) {
        auto& layout = o.addComponent<engine::ui::TextScaleLayout>();
        layout.arrange = [this](GameObject& self, float scale) {
            engine::ui::shape(self).size(400, 100 * scale);
            arranged.push_back({&self, scale});
        };
        return layout;
    }
    void scaleTo(float scale) {
        engine::ui::Readability r = ui.readability();
        r.textScale = scale;
        ui.setReadability(r);
    }
    float heightOf(const GameObject& o) { return ui.screenRect(o)->h; }

    struct Arranged {
        const GameObject* object;
        float scale;
        bool operator==(const Arranged&) const = default;
    };
    std::vector<Arranged> arranged;
};

TEST_F(TextScaleLayoutTest, ArrangesOnceForEachScaleBeforeTheCanvasIsLaidOut) {
    scaleTo(1.5f);
    GameObject& screen = box("screen", {0, 0, 400, 10});
    growing(screen);
    // Arranged at the first layout, at the scale of the moment.
    EXPECT_FLOAT_EQ(heightOf(screen), 150);
    EXPECT_EQ(arranged, (std::vector<Arranged>{{&screen, 1.5f}}));
    t.step(3);
    EXPECT_EQ(arranged.size(), 1u) << "not again while the scale stays";

    // A change shows in the very next layout, before anything is drawn or hit.
    scaleTo(1.25f);
    EXPECT_FLOAT_EQ(heightOf(screen), 125);
    scaleTo(1);
    EXPECT_FLOAT_EQ(heightOf(screen), 100);
    EXPECT_EQ(arranged.size(), 3u);
}

TEST_F(TextScaleLayoutTest, AHiddenScreenCatchesUpWhenItShowsAndACopyArrangesItself) {
    GameObject& screen = box("screen", {0, 0, 400, 10});
    growing(screen);
    screen.setActive(false);
    scaleTo(1.5f);
    t.step();
    EXPECT_TRUE(arranged.empty()) << "a hidden screen waits";
    screen.setActive(true);
    EXPECT_FLOAT_EQ(heightOf(screen), 150);

    GameObject& copy = engine().instantiate(screen, &canvas);
    scaleTo(1.25f);
    EXPECT_FLOAT_EQ(heightOf(copy), 125);
    EXPECT_FLOAT_EQ(heightOf(screen), 125);
    ASSERT_GE(arranged.size(), 2u);
    EXPECT_NE(std::find(arranged.begin(), arranged.end(), Arranged{&copy, 1.25f}), arranged.end());

    // Destroyed, it is simply left out.
    engine().destroy(copy);
    t.step();
    scaleTo(1);
    EXPECT_FLOAT_EQ(heightOf(screen), 100);
}

} // namespace
