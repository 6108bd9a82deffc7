/*
 * Checks what the UI tree turns into when it is collected into a draw list: order, layer, clip,
 * rotation, alpha and the fields of images and text. Tests build boxes on a canvas, usually call
 * draw(), and look up image commands by sprite name, which named() sets to the object's name. The
 * list holds commands in drawing order, so sprites() doubles as the check of stacking. Text
 * commands carry no sprite and are reached by position instead.
 */
#include "UiFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::render::DrawCommand;
using engine::render::DrawList;
using engine::render::ImageDraw;
using engine::render::TextDraw;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::Text;
using ::testing::ElementsAre;
using uitest::GameObject;
using uitest::RectF;
using uitest::Vec2;

class Collect : public uitest::UiFixture {
protected:
    // Each box's image is tagged with its name as the sprite, so the order can be read back.
    GameObject& named(const std::string& name, RectF r, GameObject* parent = nullptr) {
        // Names have to be unique within a test, since commandOf() returns the first match.
        GameObject& o = box(name, r, parent);
        o.getComponent<Image>()->sprite = name;
        return o;
    }
    static std::vector<std::string> sprites(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands()) {
            // Other kinds of command are skipped, so the result can be shorter than the list.
            if (auto* image = std::get_if<ImageDraw>(&c.what)) {
                out.push_back(image->sprite);
            }
        }
        return out;
    }
    // Throws when no image has the sprite, which fails the test with the missing name instead of a
    // bad read. The result refers into the list, so callers keep the list in a variable while they
    // use it.
    static const DrawCommand& commandOf(const DrawList& list, const std::string& sprite) {
        for (const DrawCommand& c : list.commands()) {
            if (auto* image = std::get_if<ImageDraw>(&c.what); image && image->sprite == sprite) {
                return c;
            }
        }
        throw std::runtime_error("no command for " + sprite);
    }
};

TEST_F(Collect, ParentsUnderChildrenEarlierSiblingsFirstCanvasesBySortingOrder) {
    auto& a = named("a", {0, 0, 10, 10});
    named("a1", {0, 0, 10, 10}, &a);
    named("a2", {0, 0, 10, 10}, &a);
    named("b", {0, 0, 10, 10});
    // Created in the opposite order to their sorting: 3 first, then -2. The list must come out as
    // -2, 0, 3, and each layer is the canvas base plus that number.
    auto& later = engine::ui::createCanvas(engine(), "Popup", 3);
    named("popup", {0, 0, 10, 10}, &later);
    auto& earlier = engine::ui::createCanvas(engine(), "Back", -2);
    named("back", {0, 0, 10, 10}, &earlier);
    named("hidden", {0, 0, 10, 10}).setActive(false);

    DrawList list = draw();
    EXPECT_THAT(sprites(list), ElementsAre("back", "a", "a1", "a2", "b", "popup"));
    EXPECT_EQ(commandOf(list, "back").layer, engine::render::layers::kCanvas - 2);
    EXPECT_EQ(commandOf(list, "a1").layer, engine::render::layers::kCanvas);
    EXPECT_EQ(commandOf(list, "popup").layer, engine::render::layers::kCanvas + 3);
}

TEST_F(Collect, OneGraphicPerObjectAndASecondOneIsReported) {
    auto& o = named("a", {0, 0, 10, 10});
    // The box already has an Image, so the Text is the second graphic: it is logged, and only the
    // first is drawn.
    o.addComponent<Text>("ignored");
    EXPECT_TRUE(t.logHas("a has more than one graphic"));
    EXPECT_THAT(sprites(draw()), ElementsAre("a"));
    EXPECT_EQ(draw().size(), 1u);
}

TEST_F(Collect, DisabledCanvasAndDisabledGraphicDrawNothing) {
    named("a", {0, 0, 10, 10});
    auto& b = named("b", {0, 0, 10, 10});
    b.getComponent<Image>()->setEnabled(false);
    EXPECT_THAT(sprites(draw()), ElementsAre("a"));
    // Disabling the canvas component alone silences the tree under it, though the image of "a" is
    // still enabled.
    canvas.getComponent<engine::ui::Canvas>()->setEnabled(false);
    EXPECT_TRUE(draw().empty());
}

TEST_F(Collect, CanvasGroupAlphasMultiplyDownTheTree) {
    auto& outer = named("outer", {0, 0, 100, 100});
    outer.addComponent<CanvasGroup>().alpha = 0.5f;
    auto& inner = named("inner", {0, 0, 50, 50}, &outer);
    // Inside this group the alpha is 0.5 * 0.5 = 0.25. The image's own 0.8 brings it to 0.2; the
    // text gets 0.25 and its outline 0.5 * 0.25 = 0.125. Only alpha is scaled: red stays 1.
    inner.addComponent<CanvasGroup>().alpha = 0.5f;
    inner.getComponent<Image>()->color = Color{1, 0, 0, 0.8f};
    auto& label = engine::ui::createUiObject(engine(), "label", inner);
    auto& text = label.addComponent<Text>("hi");
    text.color = Color{0, 0, 1, 1};
    text.outline = Color{0, 0, 0, 0.5f};

    DrawList list = draw();
    EXPECT_FLOAT_EQ(std::get<ImageDraw>(commandOf(list, "outer").what).color.a, 0.5f);
    const Color innerColor = std::get<ImageDraw>(commandOf(list, "inner").what).color;
    EXPECT_FLOAT_EQ(innerColor.a, 0.2f);
    EXPECT_FLOAT_EQ(innerColor.r, 1);
    // The label is the deepest child, so its command comes last.
    const auto& drawn = std::get<TextDraw>(list.commands().back().what);
    EXPECT_FLOAT_EQ(drawn.color.a, 0.25f);
    EXPECT_FLOAT_EQ(drawn.outline.a, 0.125f);

    // At alpha 0 no commands are made at all, not even invisible ones.
    outer.getComponent<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(draw().empty());
}

TEST_F(Collect, MaskClipsDescendantsButNotItself) {
    auto& panel = named("panel", {100, 100, 400, 300});
    panel.addComponent<engine::ui::Mask>();
    // On screen from (150, 150) to (650, 250), past the panel's right edge at 500. The clip is the
    // mask's rectangle, not its overlap with the child.
    auto& inner = named("inner", {50, 50, 500, 100}, &panel);
    auto& nested = named("nested", {0, 0, 40, 40}, &inner);
    nested.addComponent<engine::ui::Mask>();
    named("deep", {-10, -10, 100, 100}, &nested);
    named("outside", {0, 0, 10, 10});

    DrawList list = draw();
    EXPECT_FALSE(commandOf(list, "panel").clip);
    EXPECT_EQ(commandOf(list, "inner").clip, (RectF{100, 100, 400, 300}));
    EXPECT_EQ(commandOf(list, "nested").clip, (RectF{100, 100, 400, 300}));
    // Nested masks intersect: the nested one sits at (150, 150), 40 square.
    EXPECT_EQ(commandOf(list, "deep").clip, (RectF{150, 150, 40, 40}));
    EXPECT_FALSE(commandOf(list, "outside").clip);
}

TEST_F(Collect, MaskCanHideItsOwnGraphicAndSkipsWhatLiesOutside) {
    auto& panel = named("panel", {100, 100, 400, 300});
    // Hiding the graphic leaves the clipping in force.
    panel.addComponent<engine::ui::Mask>().showMaskGraphic = false;
    named("in", {0, 0, 10, 10}, &panel);
    // At x = 700 on screen, beyond the panel's right edge at 500, so it yields no command.
    named("out", {600, 0, 10, 10}, &panel);
    EXPECT_THAT(sprites(draw()), ElementsAre("in"));
}

TEST_F(Collect, ScrollViewportClipsItsChildren) {
    auto& view = named("view", {0, 200, 1080, 1000});
    auto& scroll = view.addComponent<engine::ui::ScrollRect>();
    auto& content = named("content", {0, 0, 1080, 3000}, &view);
    // The content is three times as high as the viewport; both it and the row get the viewport's
    // rectangle as clip, with no Mask added.
    scroll.content = &content;
    named("row", {0, 0, 1080, 100}, &content);
    DrawList list = draw();
    EXPECT_FALSE(commandOf(list, "view").clip);
    EXPECT_EQ(commandOf(list, "content").clip, (RectF{0, 200, 1080, 1000}));
    EXPECT_EQ(commandOf(list, "row").clip, (RectF{0, 200, 1080, 1000}));
}

TEST_F(Collect, ImageFieldsPassThroughByType) {
    auto& o = named("filled", {10, 20, 30, 40});
    auto& image = *o.getComponent<Image>();
    image.setFilled(engine::render::FillMethod::Vertical, 0.3f, 1).fillClockwise = false;
    image.cornerRadius = 12;
    image.preserveAspect = true;
    image.borderLeft = 9; // ignored: not sliced
    auto& sliced = *named("sliced", {0, 0, 10, 10}).getComponent<Image>();
    sliced.setSliced(1, 2, 3, 4);
    // Set on the component yet reported as None and 1, the values of an unfilled image, just as
    // the filled image reports a border of 0.
    sliced.fillMethod = engine::render::FillMethod::Horizontal; // ignored: not filled
    sliced.fillAmount = 0.5f;

    DrawList list = draw();
    const DrawCommand& c = commandOf(list, "filled");
    EXPECT_EQ(c.rect, (RectF{10, 20, 30, 40}));
    const auto& d = std::get<ImageDraw>(c.what);
    EXPECT_EQ(d.fillMethod, engine::render::FillMethod::Vertical);
    EXPECT_FLOAT_EQ(d.fillAmount, 0.3f);
    EXPECT_EQ(d.fillOrigin, 1);
    EXPECT_FALSE(d.fillClockwise);
    EXPECT_FLOAT_EQ(d.cornerRadius, 12);
    EXPECT_TRUE(d.preserveAspect);
    EXPECT_FLOAT_EQ(d.borderLeft, 0);
    const auto& s = std::get<ImageDraw>(commandOf(list, "sliced").what);
    EXPECT_EQ(s.fillMethod, engine::render::FillMethod::None);
    EXPECT_FLOAT_EQ(s.fillAmount, 1);
    EXPECT_EQ((std::vector<float>{s.borderLeft, s.borderTop, s.borderRight, s.borderBottom}),
              (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(Collect, TextFieldsAndAlignmentPassThrough) {
    auto& o = box("label", {0, 0, 500, 100});
    // The box's Image would count as the object's graphic; with it off, the Text is the one drawn.
    o.getComponent<Image>()->setEnabled(false);
    auto& text = o.addComponent<Text>("Hola ¿qué tal? 你好", 64);
    text.alignment = engine::ui::TextAlignment::LowerRight;
    text.wrap = false;
    text.bestFit = true;
    text.minSize = 20;
    text.bold = true;
    text.lineSpacing = 1.2f;
    DrawList list = draw();
    ASSERT_EQ(list.size(), 1u);
    const auto& d = std::get<TextDraw>(list.commands()[0].what);
    EXPECT_EQ(d.text, "Hola ¿qué tal? 你好");
    EXPECT_FLOAT_EQ(d.fontSize, 64);
    EXPECT_EQ(d.hAlign, engine::render::HAlign::Right);
    EXPECT_EQ(d.vAlign, engine::render::VAlign::Bottom);
    EXPECT_FALSE(d.wrap);
    EXPECT_TRUE(d.bestFit);
    EXPECT_FLOAT_EQ(d.minSize, 20);
    EXPECT_TRUE(d.bold);
    EXPECT_FLOAT_EQ(d.lineSpacing, 1.2f);
    EXPECT_EQ(d.color, Color::black());

    text.alignment = engine::ui::TextAlignment::UpperLeft;
    // Copied out, so it does not depend on the list from draw() living on.
    const TextDraw upper = std::get<TextDraw>(draw().commands()[0].what);
    EXPECT_EQ(upper.hAlign, engine::render::HAlign::Left);
    EXPECT_EQ(upper.vAlign, engine::render::VAlign::Top);
    // Empty text makes no command.
    text.text.clear();
    EXPECT_TRUE(draw().empty());
}

TEST_F(Collect, RotationTurnsClockwiseOnScreenForCounterClockwiseTransforms) {
    auto& parent = named("parent", {0, 0, 100, 100});
    parent.transform().localRotation = 30;
    named("child", {0, 0, 10, 10}, &parent).transform().localRotation = 15;
    // Angles add up down the tree, 30 + 15 = 45, and the sign flips because y points down on
    // screen.
    DrawList list = draw();
    EXPECT_FLOAT_EQ(commandOf(list, "parent").rotation, -30);
    EXPECT_FLOAT_EQ(commandOf(list, "child").rotation, -45);
}

TEST_F(Collect, ButtonTintMultipliesTheGraphicColour) {
    auto& image = *named("b", {0, 0, 10, 10}).getComponent<Image>();
    image.color = Color{0.5f, 1, 1, 1};
    image.transitionTint = Color{0.5f, 0.5f, 0.5f, 0.5f};
    // Channel by channel: 0.5 * 0.5 = 0.25 for red, 1 * 0.5 for the others, alpha included.
    const Color c = std::get<ImageDraw>(draw().commands()[0].what).color;
    EXPECT_EQ(c, (Color{0.25f, 0.5f, 0.5f, 0.5f}));
}

} // namespace

namespace {

// A disc that pulses stays a disc: its corners scale with it, its parent's scale included.
TEST_F(Collect, CornersScaleWithTheObject) {
    auto& parent = named("holder", {0, 0, 400, 400});
    parent.transform().localScale = {2, 2, 1};
    auto& disc = named("disc", {0, 0, 100, 100}, &parent);
    disc.getComponent<Image>()->cornerRadius = 50;
    disc.transform().localScale = {1.1f, 1.1f, 1};
    const DrawList list = draw();
    const DrawCommand& c = commandOf(list, "disc");
    // 100 * 1.1 * 2 = 220 wide and 50 * 1.1 * 2 = 110 for the corner, still half the width.
    EXPECT_NEAR(c.rect.w, 220, 0.01f);
    EXPECT_NEAR(std::get<ImageDraw>(c.what).cornerRadius, 110, 0.01f);
}

// A picture of one object leaves out what is drawn beside or over it.
TEST_F(Collect, OnlyTheSubtreeWhenAskedFor) {
    auto& layout = named("layout", {0, 0, 100, 100});
    named("inside", {0, 0, 10, 10}, &layout);
    named("over", {0, 0, 100, 100});
    DrawList list;
    // Calls collect() directly to name the root of the picture, so layout() has to run first to
    // bring the rectangles up to date.
    ui.layout();
    ui.collect(list, layout);
    EXPECT_THAT(sprites(list), ElementsAre("layout", "inside"));
}

} // namespace
