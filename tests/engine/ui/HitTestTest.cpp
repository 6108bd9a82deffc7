/*
 * Checks which object ui.hitTest() returns for a point when several lie under it. The table starts
 * from the same two overlapping boxes, lets a case rearrange them and compares the name of the
 * winner. What is drawn last wins unless something takes it out of the running, such as a disabled
 * graphic, a CanvasGroup or a Mask. The canvas tests then compare objects on separate canvases,
 * where the sorting order decides.
 */
#include "UiFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::ui::CanvasGroup;
using engine::ui::Image;

// Two overlapping boxes, "under" drawn first; each case changes the scene and names the winner.
struct HitCase {
    const char* name;
    // Runs after both boxes exist and before the hit test. It gets the canvas too, so that a case
    // can create further objects through its engine.
    std::function<void(GameObject& under, GameObject& over, GameObject& canvas)> arrange;
    const char* expected; // nullptr: nothing is hit
};

class HitOrder : public uitest::UiFixture, public ::testing::WithParamInterface<HitCase> {};

// The boxes cover 0..200 and 100..300 on both axes, so (150, 150) lies in both and the outcome
// rests on order and filters alone.
TEST_P(HitOrder, PicksTheTopmostTarget) {
    auto& under = box("under", {0, 0, 200, 200});
    auto& over = box("over", {100, 100, 200, 200});
    GetParam().arrange(under, over, canvas);
    GameObject* hit = ui.hitTest({150, 150});
    if (GetParam().expected) {
        // Ends the test on a miss, since the next line reads the name through the pointer.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), GetParam().expected);
    } else {
        EXPECT_EQ(hit, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Order, HitOrder,
    ::testing::Values(
        HitCase{"later_sibling_wins", [](auto&, auto&, auto&) {}, "over"},
        HitCase{"sibling_order_can_change",
                [](auto&, auto& over, auto&) { over.setAsFirstSibling(); }, "under"},
        HitCase{"child_over_parent", [](auto& under, auto& over, auto&) { over.setParent(&under); },
                "over"},
        HitCase{"child_of_earlier_sibling_stays_below",
                [](auto& under, auto& over, auto& c) {
                    // Drawn after its parent but before "over": being deeper in the hierarchy does
                    // not lift an object above a later sibling of its parent.
                    auto& child = c.engine().createObject("child", &under);
                    child.rect() = under.rect();
                    // The parameters are auto, so the compiler needs the word template to read the
                    // angle bracket as a template argument list.
                    child.template addComponent<Image>();
                    (void)over;
                },
                "over"},
        HitCase{"inactive_ignored", [](auto&, auto& over, auto&) { over.setActive(false); },
                "under"},
        HitCase{"disabled_graphic_ignored",
                [](auto&, auto& over, auto&) {
                    over.template getComponent<Image>()->setEnabled(false);
                },
                "under"},
        HitCase{"raycast_target_off_ignored",
                [](auto&, auto& over, auto&) {
                    over.template getComponent<Image>()->raycastTarget = false;
                },
                "under"},
        HitCase{"transparent_image_still_hits",
                [](auto&, auto& over, auto&) {
                    // Visibility does not matter: an Image with zero alpha still takes the hit,
                    // and raycastTarget is the switch that lets it through.
                    over.template getComponent<Image>()->color = engine::Color::clear();
                },
                "over"},
        HitCase{"group_not_blocking_ignored",
                [](auto&, auto& over, auto&) {
                    over.template addComponent<CanvasGroup>().blocksRaycasts = false;
                },
                "under"},
        HitCase{"group_not_interactable_ignored",
                [](auto&, auto& over, auto&) {
                    over.template addComponent<CanvasGroup>().interactable = false;
                },
                "under"},
        HitCase{"group_on_ancestor_counts",
                [](auto& under, auto& over, auto& c) {
                    // The holder has no rect of its own and so fills the canvas, which leaves
                    // "over" where it was. Only the group on the holder can take it out.
                    auto& holder = c.engine().createObject("holder", &c);
                    over.setParent(&holder);
                    holder.template addComponent<CanvasGroup>().blocksRaycasts = false;
                    // Makes the expected winner fully transparent through its group, to show that
                    // alpha does not stop hits the way blocksRaycasts does.
                    under.template addComponent<CanvasGroup>().alpha = 0; // alpha alone does not
                },
                "under"},
        HitCase{"outside_mask_ignored",
                [](auto& under, auto& over, auto& c) {
                    auto& clipper = c.engine().createObject("clipper", &c);
                    // Anchored to the top left corner, the mask ends at 120, so the point at 150
                    // falls outside it although "over" itself reaches further.
                    engine::ui::shape(clipper).at({0, 1}, {0, 0}, {120, 120});
                    clipper.template addComponent<engine::ui::Mask>();
                    over.setParent(&clipper);
                    (void)under;
                },
                "under"},
        HitCase{"nothing_there",
                [](auto& under, auto& over, auto&) {
                    // With both boxes off the answer is null, so the bare canvas does not count as
                    // a target.
                    under.setActive(false);
                    over.setActive(false);
                },
                nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

class HitCanvases : public uitest::UiFixture {};

// The default canvas ranks between the two others: below 5, above -1.
TEST_F(HitCanvases, HigherSortingOrderWinsWhateverTheHierarchyOrder) {
    auto& front = engine::ui::createCanvas(engine(), "Front", 5);
    auto& back = engine::ui::createCanvas(engine(), "Back", -1);
    box("onFront", {0, 0, 100, 100}, &front);
    box("onBack", {0, 0, 100, 100}, &back);
    box("onDefault", {0, 0, 100, 100});
    EXPECT_EQ(ui.hitTest({50, 50})->name(), "onFront");
    // The new order counts at the next hitTest, with no layout or step in between. At -5 the front
    // canvas now ranks below the back one at -1, which is why "onBack" wins once the default
    // canvas is off.
    front.getComponent<engine::ui::Canvas>()->sortingOrder = -5;
    EXPECT_EQ(ui.hitTest({50, 50})->name(), "onDefault");
    canvas.setActive(false);
    EXPECT_EQ(ui.hitTest({50, 50})->name(), "onBack");
}

TEST_F(HitCanvases, ObjectsOffAnyCanvasAreNeverHit) {
    auto& loose = engine().createObject("loose");
    // Called for its effect, not its result: the object has a rect and an Image, and lacks only a
    // canvas above it.
    loose.rect();
    loose.addComponent<Image>();
    EXPECT_EQ(ui.hitTest({540, 960}), nullptr);
}

} // namespace
