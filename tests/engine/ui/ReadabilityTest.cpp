// Larger text and high contrast as the canvas applies them to what it draws.
#include "UiFixture.hpp"
#include "engine/math/Contrast.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContrastPass.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::contrast::ratio;
using engine::render::DrawCommand;
using engine::render::DrawList;
using engine::render::ImageDraw;
using engine::render::TextDraw;
using engine::ui::Image;
using engine::ui::Text;
using uitest::GameObject;

class Readability : public uitest::UiFixture {
protected:
    Text& label(GameObject& parent, const std::string& content, float size, bool fit) {
        GameObject& o = engine::ui::createUiObject(engine(), content, parent);
        auto& text = o.addComponent<Text>(content, size);
        text.bestFit = fit;
        text.minSize = 20;
        text.color = Color::white();
        return text;
    }
    void set(float scale, bool contrast) {
        engine::ui::Readability r;
        r.textScale = scale;
        r.highContrast = contrast;
        r.base = Color::hex(0x1D1147);
        ui.setReadability(r);
    }
    static const TextDraw& textOf(const DrawList& list, std::size_t i) {
        return std::get<TextDraw>(list.commands().at(i).what);
    }
    static const ImageDraw& imageOf(const DrawList& list, std::size_t i) {
        return std::get<ImageDraw>(list.commands().at(i).what);
    }
};

TEST_F(Readability, TextGrowsWhereItsBoxHasRoomAndNeverBelowItsOwnSize) {
    GameObject& card = box("Card", {0, 0, 600, 200});
    card.getComponent<Image>()->color = Color::clear();
    label(card, "fitted", 40, true);
    label(card, "fixed", 40, false);
    struct Case {
        float scale;
        float size;
        float smallest;
    };
    // Out-of-range scales are held to 1..2.
    for (const Case c : {Case{1, 40, 20}, Case{1.5f, 60, 20}, Case{1.25f, 50, 20},
                         Case{0.5f, 40, 20}, Case{9, 80, 20}}) {
        set(c.scale, false);
        const DrawList list = draw();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_FLOAT_EQ(textOf(list, 0).fontSize, c.size) << c.scale;
        EXPECT_FLOAT_EQ(textOf(list, 0).minSize, c.smallest) << c.scale;
        // A text made to keep its size may shrink back to it to fit, no further.
        EXPECT_FLOAT_EQ(textOf(list, 1).fontSize, c.size) << c.scale;
        EXPECT_EQ(textOf(list, 1).bestFit, c.size != 40) << c.scale;
        EXPECT_FLOAT_EQ(textOf(list, 1).minSize, c.size != 40 ? 40 : 20) << c.scale;
    }
}

TEST_F(Readability, TextsReachSevenToOneOnWhatIsBehindThem) {
    struct Case {
        const char* what;
        Color surface;
        Color ink;
        bool keepsInk;
    };
    const Case cases[] = {
        {"gold on night already reads", Color::hex(0x1D1147), Color::hex(0xFFC83D), true},
        {"lavender on violet turns white", Color::hex(0x2B1B5A), Color::hex(0x9080C0), false},
        {"white on a pale card turns dark", Color::hex(0xEEE9FB), Color::white(), false},
        {"white on mid green: the green darkens", Color::hex(0x12843C), Color::white(), true},
        {"white on see-through glass: it darkens", Color::white().withAlpha(0.28f), Color::white(),
         true},
    };
    for (const Case& c : cases) {
        GameObject& surface = box(c.what, {100, 100, 500, 200});
        surface.getComponent<Image>()->color = c.surface;
        label(surface, "Words", 40, true).color = c.ink;
        set(1, true);
        const DrawList list = draw();
        ASSERT_EQ(list.size(), 2u) << c.what;
        const Color behind = engine::contrast::over(imageOf(list, 0).color, Color::hex(0x1D1147));
        EXPECT_GE(ratio(textOf(list, 1).color, behind), engine::contrast::kStrongContrast)
            << c.what;
        EXPECT_EQ(textOf(list, 1).color == c.ink, c.keepsInk) << c.what;
        // Off, nothing changes colour.
        set(1, false);
        const DrawList plain = draw();
        EXPECT_EQ(textOf(plain, 1).color, c.ink) << c.what;
        EXPECT_EQ(imageOf(plain, 0).color, c.surface) << c.what;
        engine().destroy(surface);
        t.step();
    }
}

TEST_F(Readability, ControlsThatDoNotStandOutGetARing) {
    GameObject& glass = box("Glass", {100, 100, 300, 150});
    glass.getComponent<Image>()->color = Color::white().withAlpha(0.18f);
    glass.getComponent<Image>()->cornerRadius = 40;
    glass.addComponent<engine::ui::Button>();
    GameObject& gold = box("Gold", {100, 400, 300, 150});
    gold.getComponent<Image>()->color = Color::hex(0xFFC83D);
    gold.addComponent<engine::ui::Button>();
    set(1, true);
    const DrawList list = draw();
    // The glass button gets a ring before it, filled with what it was drawn on so that it stays
    // see-through; the gold one stands out on its own.
    ASSERT_EQ(list.size(), 4u);
    const DrawCommand& ring = list.commands()[0];
    EXPECT_EQ(ring.rect.w, 300 + 2 * engine::ui::ContrastPass::kRingWidth);
    EXPECT_EQ(std::get<ImageDraw>(ring.what).cornerRadius,
              40 + engine::ui::ContrastPass::kRingWidth);
    EXPECT_GE(ratio(std::get<ImageDraw>(ring.what).color, Color::hex(0x1D1147)),
              engine::contrast::kStrongContrast);
    EXPECT_EQ(imageOf(list, 1).color, Color::hex(0x1D1147));
    EXPECT_EQ(list.commands()[1].rect, list.commands()[2].rect);
    EXPECT_EQ(imageOf(list, 3).color, Color::hex(0xFFC83D));
}

TEST_F(Readability, TheLookOfAnImmediateModeButtonIsAControlToo) {
    // A pale row on a pale sheet, pressed through an invisible button of the immediate-mode layer:
    // only while that button is asked for does the row get its ring.
    GameObject& row = box("Row", {100, 100, 600, 150});
    row.getComponent<Image>()->color = Color::hex(0xF1ECFF);
    set(1, true);
    engine::ui::Readability r = ui.readability();
    r.base = Color::hex(0xFFFDF7);
    ui.setReadability(r);
    EXPECT_EQ(draw().size(), 1u);
    auto* gui = engine().services().get<engine::ui::Gui>();
    ASSERT_NE(gui, nullptr);
    gui->button(0.05f, 0.05f, 0.7f, 0.1f, &row);
    const DrawList list = draw();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_GE(ratio(imageOf(list, 0).color, Color::hex(0xFFFDF7)),
              engine::contrast::kStrongContrast);
    // The next frame asks for no button: the row is a plain surface again.
    t.step();
    EXPECT_EQ(draw().size(), 1u);
}

TEST_F(Readability, AControlsOnlySignIsDrawnByItsShapeInTheInkThatReads) {
    // A gear emoji and an arrow picture alone on dark buttons, and the same emoji beside a word.
    const auto button = [&](const std::string& name, float y) -> GameObject& {
        GameObject& b = box(name, {100, y, 400, 150});
        b.getComponent<Image>()->color = Color::hex(0x3A2A8C);
        b.addComponent<engine::ui::Button>();
        return b;
    };
    GameObject& gear = button("Gear", 100);
    label(gear, "⚙️", 60, false).color = Color::hex(0x9AA0A6);
    GameObject& back = button("Back", 400);
    box("BackIcon", {150, 420, 100, 100}, &back).getComponent<Image>()->sprite = "back";
    GameObject& captioned = button("Captioned", 700);
    label(captioned, "⚙️", 60, false);
    label(captioned, "Settings", 40, false);
    set(1, true);
    const DrawList list = draw();
    std::vector<const TextDraw*> texts;
    const ImageDraw* arrow = nullptr;
    for (const DrawCommand& c : list.commands()) {
        if (const auto* drawn = std::get_if<TextDraw>(&c.what)) {
            texts.push_back(drawn);
        } else if (const auto* i = std::get_if<ImageDraw>(&c.what); i && i->sprite == "back") {
            arrow = i;
        }
    }
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(texts[0]->silhouette);
    EXPECT_GE(ratio(texts[0]->color, Color::hex(0x3A2A8C)), engine::contrast::kStrongContrast);
    EXPECT_TRUE(arrow->silhouette);
    EXPECT_GE(ratio(arrow->color, Color::hex(0x3A2A8C)), engine::contrast::kStrongContrast);
    EXPECT_FALSE(texts[1]->silhouette) << "an icon beside words keeps its colours";
    EXPECT_FALSE(texts[2]->silhouette);
    // Without high contrast nothing changes.
    set(1, false);
    const DrawList plain = draw();
    for (const DrawCommand& c : plain.commands()) {
        if (const auto* drawn = std::get_if<TextDraw>(&c.what)) {
            EXPECT_FALSE(drawn->silhouette);
        }
    }
}

TEST_F(Readability, ATextOnAPictureGetsAnOutlineOfTheOtherInk) {
    // The mean colour of a photo says little of the parts under each letter.
    GameObject& photo = box("Photo", {0, 0, 1080, 1920});
    photo.getComponent<Image>()->sprite = "backdrop";
    GameObject& card = box("Plain", {100, 1200, 800, 200});
    card.getComponent<Image>()->color = Color::white();
    label(photo, "On the photo", 60, false).color = Color::white();
    label(card, "On the card", 60, false).color = Color::black();
    engine::ui::Readability r;
    r.highContrast = true;
    r.pictureTone = [](const std::string&) -> std::optional<Color> {
        return Color{0.1f, 0.1f, 0.2f, 1};
    };
    ui.setReadability(r);
    const DrawList list = draw();
    for (const DrawCommand& c : list.commands()) {
        if (const auto* drawn = std::get_if<TextDraw>(&c.what)) {
            if (drawn->text == "On the photo") {
                EXPECT_EQ(drawn->color, Color::white());
                EXPECT_EQ(drawn->outline, Color::black());
            } else {
                EXPECT_EQ(drawn->outline.a, 0) << "a plain surface needs no outline";
            }
        }
    }
    // Where the part under the letters is known to be dark throughout, white alone reads.
    r.pictureRange =
        [](const std::string&,
           const engine::render::RectF& part) -> std::optional<std::pair<Color, Color>> {
        EXPECT_GE(part.x, 0);
        EXPECT_LE(part.x + part.w, 1.001f);
        return std::pair{Color::hex(0x0A0A14), Color::hex(0x2A2A40)};
    };
    ui.setReadability(r);
    const DrawList known = draw();
    for (const DrawCommand& c : known.commands()) {
        if (const auto* drawn = std::get_if<TextDraw>(&c.what);
            drawn && drawn->text == "On the photo") {
            EXPECT_EQ(drawn->color, Color::white());
            EXPECT_EQ(drawn->outline.a, 0);
        }
    }
}

TEST_F(Readability, APictureBehindCountsByItsTone) {
    // A backdrop photo of a mid violet, as the card game's is: teal reads as a fill colour on the
    // night but not on it, so the teal button is ringed only over the picture.
    GameObject& photo = box("Photo", {0, 0, 1080, 1920});
    photo.getComponent<Image>()->sprite = "backdrop";
    GameObject& button = box("Home", {100, 1500, 150, 150});
    button.getComponent<Image>()->color = Color::hex(0x2EC4B6);
    button.addComponent<engine::ui::Button>();
    engine::ui::Readability r;
    r.highContrast = true;
    r.base = Color::black();
    ui.setReadability(r);
    EXPECT_EQ(draw().size(), 2u) << "without a tone the picture is see-through";
    r.pictureTone = [](const std::string& sprite) -> std::optional<Color> {
        return sprite == "backdrop" ? std::optional<Color>(Color{0.30f, 0.19f, 0.49f, 1})
                                    : std::nullopt;
    };
    ui.setReadability(r);
    const DrawList list = draw();
    ASSERT_EQ(list.size(), 3u);
    const Color ring = imageOf(list, 1).color;
    EXPECT_GE(ratio(ring, Color{0.30f, 0.19f, 0.49f, 1}), engine::contrast::kStrongContrast);
    // A picture is never recoloured.
    EXPECT_EQ(imageOf(list, 0).color, Color::white());
}

} // namespace
