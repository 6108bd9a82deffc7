/*
 * Checks that a screen rearranged for larger text changes its parts at each scale and gets its
 * made layout back at scale 1. The fixture builds a small screen and registers it with the paths
 * of the parts that move, a function that arranges them and one that undoes the rest. Each test
 * then sets the text scale and runs a layout, which is when the arrangement is applied. Visibility
 * set by the game has to survive all of this.
 */
#include "party/scene/LargerTextParts.hpp"

#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::ui::shape;

class LargerTextParts : public ::testing::Test {
protected:
    // The engine is declared first because the two references below are initialised from it, in
    // order of declaration.
    testkit::TestEngine t;
    engine::ui::UiSystem& ui = engine::ui::installUi(t.engine());
    GameObject& canvas = engine::ui::createCanvas(t.engine(), "Canvas");

    // A screen whose box doubles its width with larger text and hides its hint meanwhile.
    GameObject& screen(const char* name) {
        GameObject& s = engine::ui::createUiObject(t.engine(), name, canvas);
        GameObject& box = engine::ui::createUiObject(t.engine(), "Box", s);
        shape(box).at({0, 1}, {30, -40}, {200, 90}).pivot({0, 1});
        GameObject& button = engine::ui::createUiObject(t.engine(), "Button", box);
        engine::ui::createUiObject(t.engine(), "Hint", box);
        // The rects of the listed parts are put back without help. The hint is not in the list,
        // and its visibility is restored by the last function.
        party::scene::arrangeForLargerText(
            s, {"Box", "Box/Button"},
            [](GameObject& self, float scale) {
                shape(party::scene::part(self, "Box")).size(400 * scale, 90);
                shape(party::scene::part(self, "Box/Button")).position(0, -20);
                party::scene::part(self, "Box/Hint").setActive(false);
            },
            [](GameObject& self) { party::scene::part(self, "Box/Hint").setActive(true); });
        (void)button;
        return s;
    }

    void scaleTo(float scale) {
        engine::ui::Readability r = ui.readability();
        r.textScale = scale;
        ui.setReadability(r);
        ui.layout(); // as a frame does before it draws
    }
};

// The comparison is exact, since the made values must come back as they were and not be worked out
// again.
bool same(const engine::RectTransform& a, const engine::RectTransform& b) {
    return a.anchorMin == b.anchorMin && a.anchorMax == b.anchorMax && a.pivot == b.pivot &&
           a.sizeDelta == b.sizeDelta && a.anchoredPosition == b.anchoredPosition;
}

TEST_F(LargerTextParts, PartsMoveForLargerTextAndComeBackAsMadeWhatTheGameHidStaysHidden) {
    GameObject& s = screen("Screen");
    GameObject& box = *s.findChild("Box");
    GameObject& button = *s.findChild("Box/Button");
    // These are copies, taken before the first change of scale, as rect() would follow the later
    // changes.
    const engine::RectTransform madeBox = box.rect();
    const engine::RectTransform madeButton = button.rect();
    t.step();
    button.setActive(false); // the game's to say, as with a button shown only from the second
    for (const float scale : {1.25f, 1.5f}) {
        scaleTo(scale);
        // The width comes from the fixed 400, giving 500 and then 600, so going from one scale to
        // the next does not compound.
        EXPECT_FLOAT_EQ(box.rect().sizeDelta.x, 400 * scale);
        EXPECT_EQ(box.rect().anchoredPosition, madeBox.anchoredPosition);
        EXPECT_FALSE(s.findChild("Box/Hint")->activeSelf());
        EXPECT_FALSE(button.activeSelf()) << "larger text shows nothing the game hid";
    }
    scaleTo(1);
    EXPECT_TRUE(same(box.rect(), madeBox));
    EXPECT_TRUE(same(button.rect(), madeButton));
    EXPECT_TRUE(s.findChild("Box/Hint")->activeSelf());
    // Coming back to scale 1 must not show the button either, although its rect is one of those
    // restored.
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(LargerTextParts, ACopyArrangesItsOwnParts) {
    GameObject& original = screen("Template");
    // The template is hidden before the scale changes, so it is not arranged and is copied with
    // its plain layout.
    original.setActive(false);
    scaleTo(1.5f);
    GameObject& copy = t->instantiate(original, &canvas);
    copy.setActive(true);
    t.step();
    // The functions look up parts under the object they are given, so the copy's box gets 400 *
    // 1.5 = 600 and the template's keeps its 200.
    EXPECT_FLOAT_EQ(copy.findChild("Box")->rect().sizeDelta.x, 600);
    EXPECT_FLOAT_EQ(original.findChild("Box")->rect().sizeDelta.x, 200)
        << "the template keeps its plain layout";
}

} // namespace
