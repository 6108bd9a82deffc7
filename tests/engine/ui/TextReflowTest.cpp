// Larger text reflows a screen: boxes grow to hold their texts at the full size, what lies below
// moves down, a row that no longer fits stands one under another, a screen that grows past the
// bottom scrolls, and the plain size brings back the layout as it was built.
#include "engine/ui/TextReflow.hpp"

#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextFlow.hpp"
#include "engine/ui/TextMeasure.hpp"
#include "tests/engine/ui/UiFixture.hpp"

#include <cmath>

namespace {

using engine::GameObject;
using engine::render::RectF;

// Every character half as wide as the text is tall, lines 1.2 times the size, wrapped at spaces.
class FixedFont : public engine::ui::TextMeasure {
public:
    float width(std::string_view utf8, float size, bool) override {
        return 0.5f * size * static_cast<float>(utf8.size());
    }
    engine::ui::TextExtent extent(const engine::render::TextDraw& text, engine::Vec2 box) override {
        for (float size = text.fontSize;; size -= 1) {
            engine::ui::TextExtent e = setAt(text, size, box.x);
            const bool fits = e.size.x <= box.x && e.size.y <= box.y && !e.brokeWords;
            if (!text.bestFit || fits || size - 1 < text.minSize) {
                return e;
            }
        }
    }

private:
    engine::ui::TextExtent setAt(const engine::render::TextDraw& text, float size, float width) {
        const float space = 0.5f * size;
        if (!text.wrap) {
            return {size, {space * static_cast<float>(text.text.size()), 1.2f * size}, false};
        }
        int lines = 1;
        float line = 0;
        float widest = 0;
        bool broke = false;
        for (std::size_t from = 0; from <= text.text.size();) {
            const std::size_t end = std::min(text.text.find(' ', from), text.text.size());
            const float word = space * static_cast<float>(end - from);
            broke = broke || word > width;
            if (line > 0 && line + space + word > width) {
                ++lines;
                line = word;
            } else {
                line += (line > 0 ? space : 0) + word;
            }
            widest = std::max(widest, line);
            from = end + 1;
        }
        return {size, {widest, 1.2f * size * static_cast<float>(lines)}, broke};
    }
};

class TextReflowTest : public uitest::UiFixture {
protected:
    TextReflowTest() : screen(engine::ui::createUiObject(engine(), "Screen", canvas)) {
        engine().services().set<engine::ui::TextMeasure>(std::make_shared<FixedFont>());
        engine::ui::stretch(screen);
        scroll = &screen.addComponent<engine::ui::ScrollRect>();
        scroll->content = screen;
        scroll->viewport = canvas;
        scroll->setEnabled(false);
        screen.addComponent<engine::ui::TextFlow>().scroll = *scroll;
    }

    GameObject& labelled(const std::string& name, RectF r, const std::string& words,
                         bool wrap = true) {
        GameObject& b = box(name, r, &screen);
        GameObject& label = engine::ui::createUiObject(engine(), name + "Label", b);
        engine::ui::stretch(label);
        auto& text = label.addComponent<engine::ui::Text>(words, 40);
        text.wrap = wrap;
        return b;
    }
    RectF at(const std::string& name) { return *ui.screenRect(*engine().find(name)); }
    void textScale(float scale) {
        engine::ui::Readability r = ui.readability();
        r.textScale = scale;
        ui.setReadability(r);
        t.step();
        ui.layout(); // as the render stage does every frame
    }

    GameObject& screen;
    engine::ui::ScrollRect* scroll = nullptr;
};

void expectRect(const RectF& got, const RectF& wanted, const std::string& what) {
    EXPECT_NEAR(got.x, wanted.x, 0.5f) << what;
    EXPECT_NEAR(got.y, wanted.y, 0.5f) << what;
    EXPECT_NEAR(got.w, wanted.w, 0.5f) << what;
    EXPECT_NEAR(got.h, wanted.h, 0.5f) << what;
}

TEST_F(TextReflowTest, BoxesGrowAndWhatIsBelowMakesRoom) {
    labelled("Skip", {100, 100, 300, 60}, "Skip");
    box("Card", {100, 170, 800, 200}, &screen);
    box("Far", {100, 1500, 800, 200}, &screen);
    t.step();
    expectRect(at("Skip"), {100, 100, 300, 60}, "Skip at x1");

    textScale(1.5f);
    // One line of 60 units, 72 tall, and a little room for another window's hinting.
    const float grown = 72 * 1.04f + 2;
    expectRect(at("Skip"), {100, 100, 300, grown}, "the button");
    expectRect(at("SkipLabel"), {100, 100, 300, grown}, "its label, stretched");
    expectRect(at("Card"), {100, 170 + grown - 60, 800, 200}, "right below: pushed");
    expectRect(at("Far"), {100, 1500, 800, 200}, "far below: the gap takes it");
    EXPECT_FALSE(scroll->enabled());

    textScale(1);
    expectRect(at("Skip"), {100, 100, 300, 60}, "Skip back at x1");
    expectRect(at("Card"), {100, 170, 800, 200}, "Card back at x1");
}

TEST_F(TextReflowTest, ARowThatNoLongerFitsStandsOneUnderAnother) {
    labelled("Left", {100, 500, 420, 120}, "Supercalifragilistic", false);
    labelled("Right", {560, 500, 420, 120}, "Go");
    box("Under", {100, 640, 880, 100}, &screen);
    textScale(1.5f);
    // Twenty characters of 30 units: 600, with room for hinting.
    const float wide = 600 * 1.04f + 2;
    expectRect(at("Left"), {540 - wide / 2, 500, wide, 120}, "the wide one, in the middle");
    expectRect(at("Right"), {330, 500 + 120 + 16, 420, 120}, "the other, under it");
    // Under was 20 units below the row, which is now 136 taller; it keeps 16 of them.
    expectRect(at("Under"), {100, 640 + 132, 880, 100}, "what was under the row");

    // Side by side again when the row fits.
    textScale(1.25f);
    const float fits = 500 * 1.04f + 2;
    EXPECT_NEAR(at("Left").w, fits, 0.5f);
    EXPECT_NEAR(at("Left").y, at("Right").y, 0.5f);
    EXPECT_LE(at("Left").x + at("Left").w, at("Right").x);
}

TEST_F(TextReflowTest, AScreenThatGrowsPastTheBottomScrolls) {
    std::string words;
    for (int i = 0; i < 30; ++i) {
        words += i ? " abcd" : "abcd";
    }
    labelled("Notice", {100, 1780, 800, 120}, words);
    textScale(1.5f);
    // Five words a line at 60 units: six lines.
    const float tall = 6 * 72 * 1.04f + 2;
    EXPECT_NEAR(at("Notice").h, tall, 0.5f);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_NEAR(at("Screen").h, 1920 + tall - 120 - 4, 0.5f);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(at("Notice").y + at("Notice").h, 1920 - 16, 0.5f);

    textScale(1);
    EXPECT_FALSE(scroll->enabled());
    expectRect(at("Screen"), {0, 0, 1080, 1920}, "the screen back in place");
    expectRect(at("Notice"), {100, 1780, 800, 120}, "the notice back in place");
}

TEST_F(TextReflowTest, AWrappedTextInAScrolledListTakesMoreLinesNotMoreWidth) {
    // A long word that fits at the plain size, not at 1.5 times it.
    GameObject& view = box("View", {100, 200, 880, 600}, &screen);
    GameObject& content = engine::ui::createUiObject(engine(), "Content", view);
    engine::ui::shape(content).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 400);
    GameObject& body = engine::ui::createUiObject(engine(), "Body", content);
    engine::ui::stretch(body, {40, 30, 40, 0});
    body.addComponent<engine::ui::Text>("Datenschutzgrundverordnungen abc abc", 40).wrap = true;
    view.addComponent<engine::ui::ScrollRect>().content = content;
    // A button in the same list still widens: its row makes room for it.
    GameObject& tag = box("Tag", {20, 300, 300, 60}, &content);
    GameObject& label = engine::ui::createUiObject(engine(), "TagLabel", tag);
    engine::ui::stretch(label);
    label.addComponent<engine::ui::Text>("Supercalifragilistic", 40).wrap = false;
    textScale(1.5f);
    expectRect(at("Body"), {140, 230, 800, at("Body").h}, "held to the view's width");
    EXPECT_GT(at("Tag").w, 300 * 1.5f);
    EXPECT_GE(at("Tag").x, at("View").x);
    EXPECT_LE(at("Tag").x + at("Tag").w, at("View").x + at("View").w);
}

TEST_F(TextReflowTest, AWordWiderThanTheScreenIsSetAsLargeAsTheScreenAllows) {
    // Forty characters at 60 units would be 1200 wide: more than the screen.
    labelled("Title", {90, 300, 900, 60}, std::string(40, 'W'), false);
    labelled("Next", {90, 380, 900, 60}, "Next");
    textScale(1.5f);
    const float margin = engine::ui::TextReflow::kScreenMargin;
    expectRect(at("Title"), {margin, 300, 1080 - 2 * margin, at("Title").h},
               "as wide as it may be");
    // One line at the size that fills the width, not the lines of a word broken up.
    EXPECT_LT(at("Title").h, 1.2f * 60);
    EXPECT_GE(at("Next").y, at("Title").y + at("Title").h);
}

} // namespace
