/*
 * Builds the party scene's pieces as small object trees, mostly by stacking one helper on another:
 * a disc is a panel whose corner radius is half its diameter, a round button is a disc passed
 * through makeButton, and an icon button lays a picture on that. Captions take the same route,
 * from text through localisedText to labelledButton. The builders leave the new objects in the
 * tree under their parent and hand back the one the caller goes on to place, fill or listen to.
 */
#include "party/scene/PartyWidgets.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextFlow.hpp"
#include "party/cambioTexto.hpp"
#include "party/scene/PartyStyle.hpp"

namespace party::widgets {

namespace {

using engine::ui::shape;

// Finds the sound object anew on each click, so no pointer to it is kept between clicks. With no
// clip, no tagged object or no AudioSource on it, the click is silent.
void playClick(engine::Engine& e, const engine::audio::ClipPtr& click) {
    if (!click) {
        return;
    }
    engine::GameObject* sound = e.findWithTag("Sound");
    if (auto* source = sound ? sound->getComponent<engine::audio::AudioSource>() : nullptr) {
        source->playOneShot(click);
    }
}

} // namespace

void flowsWithText(GameObject& screen, GameObject& viewport) {
    auto& scroll = screen.addComponent<engine::ui::ScrollRect>();
    // The screen holds the ScrollRect and is also the content that it moves.
    scroll.content = screen;
    scroll.viewport = viewport;
    scroll.setEnabled(false); // until the screen is taller than its viewport
    screen.addComponent<engine::ui::TextFlow>().scroll = scroll;
}

engine::ui::Button& makeButton(engine::Engine& e, GameObject& object,
                               const engine::audio::ClipPtr& click) {
    auto& button = object.addComponent<engine::ui::Button>();
    button.scaleOnPress = true;
    button.pressedScale = 0.94f;
    button.colors.pressed = {0.86f, 0.86f, 0.9f, 1};
    // The listener runs long after this call returns, so it holds a plain engine pointer and its
    // own copy of the clip pointer. The engine must outlive the button.
    engine::Engine* engine = &e;
    button.addListener([engine, click] { playClick(*engine, click); });
    return button;
}

GameObject& panel(engine::Engine& e, const std::string& name, GameObject& parent, Color color,
                  float radius) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& image = o.addComponent<engine::ui::Image>(color);
    image.cornerRadius = radius;
    return o;
}

GameObject& disc(engine::Engine& e, const std::string& name, GameObject& parent, Color color,
                 float diameter) {
    GameObject& o = panel(e, name, parent, color, diameter / 2);
    // The radius was fixed from this diameter, so a caller that resizes the disc must also change
    // the image's cornerRadius to keep it round.
    shape(o).size(diameter, diameter);
    return o;
}

GameObject& picture(engine::Engine& e, const std::string& name, GameObject& parent,
                    const std::string& sprite, Color tint) {
    return engine::ui::createPicture(e, name, parent, sprite, tint);
}

engine::ui::Text& text(engine::Engine& e, const std::string& name, GameObject& parent,
                       const std::string& content, const TextStyle& style) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& t = o.addComponent<engine::ui::Text>(content, style.size);
    t.color = style.color;
    t.bold = style.bold;
    t.alignment = style.alignment;
    t.bestFit = style.fit;
    // Best fit may shrink to 30, but a style that asks for less, say 24, gets 24 as its floor, so
    // the minimum never exceeds the size itself.
    t.minSize = std::min(style::kMinSize, style.size);
    // Text takes no presses, so a tap on a caption goes to the button beneath it.
    t.raycastTarget = false;
    return t;
}

engine::ui::Text& localisedText(engine::Engine& e, const std::string& name, GameObject& parent,
                                const Localised& variants, const TextStyle& style) {
    // Variant 1 is the content the text is created with; the component added below receives all
    // seven.
    engine::ui::Text& t = text(e, name, parent, variants[1], style);
    GameObject& o = t.gameObject();
    o.setTag("TEXTO_IDIOMA");
    auto& localised = o.addComponent<cambioTexto>();
    const std::string all[7] = {variants[0], variants[1], variants[2], variants[3],
                                variants[4], variants[5], variants[6]};
    localised.setVariants(all);
    return t;
}

GameObject& labelledButton(engine::Engine& e, const std::string& name, GameObject& parent,
                           const Localised& label, const ButtonLook& look,
                           const engine::audio::ClipPtr& click) {
    GameObject& b = panel(e, name, parent, look.fill, look.radius);
    makeButton(e, b, click);
    // An icon takes a 36 edge margin, its own size and a 26 gap: 36 + 76 + 26 = 138 at the default
    // size.
    const float iconRoom = look.icon.empty() ? 36 : 36 + look.iconSize + 26;
    // With that 138, a leading icon gives insets of 138 and 36, a trailing one 36 and 138, and a
    // centred label 138 on both sides.
    const float before = look.centred || !look.iconAfter ? iconRoom : 36;
    const float after = look.centred || look.iconAfter ? iconRoom : 36;
    engine::ui::Text& caption = localisedText(e, name + "Label", b, label, look.label);
    shape(caption.gameObject()).stretch({before, 12, after, 12});
    if (!look.icon.empty()) {
        GameObject& icon = picture(e, name + "Icon", b, look.icon, look.iconTint);
        // Anchor and pivot share this side, so the 36 offset runs from the button's edge to the
        // icon's edge. With a centre pivot, a 76 wide icon would stick out by 2.
        float side = look.iconAfter ? 1.0f : 0.0f;
        shape(icon)
            .at({side, 0.5f}, {look.iconAfter ? -36.0f : 36.0f, 0}, {look.iconSize, look.iconSize})
            .pivot({side, 0.5f});
    }
    return b;
}

GameObject& roundButton(engine::Engine& e, const std::string& name, GameObject& parent, Color fill,
                        float diameter, const engine::audio::ClipPtr& click) {
    GameObject& b = disc(e, name, parent, fill, diameter);
    makeButton(e, b, click);
    return b;
}

GameObject& iconButton(engine::Engine& e, const std::string& name, GameObject& parent,
                       const std::string& sprite, Color fill, Color tint, float diameter,
                       const engine::audio::ClipPtr& click) {
    GameObject& b = roundButton(e, name, parent, fill, diameter, click);
    GameObject& icon = picture(e, name + "Icon", b, sprite, tint);
    // At 52% of the diameter the square's diagonal is about 74% of it, so the corners stay within
    // the circle.
    shape(icon).size(diameter * 0.52f, diameter * 0.52f);
    return b;
}

std::array<GameObject*, 3> starRow(engine::Engine& e, const std::string& name, GameObject& parent,
                                   float starSize, float gap, Color unearned) {
    GameObject& row = engine::ui::createUiObject(e, name, parent);
    // Stars of 100 with gaps of 20 make a row 340 wide; they start at 0, 120 and 240, and the last
    // ends at the row's right edge.
    shape(row).size(3 * starSize + 2 * gap, starSize);
    std::array<GameObject*, 3> stars{};
    for (int i = 0; i < 3; ++i) {
        GameObject& star = picture(e, "Star" + std::to_string(i + 1), row, "star", unearned);
        shape(star)
            .at({0, 0.5f}, {static_cast<float>(i) * (starSize + gap), 0}, {starSize, starSize})
            .pivot({0, 0.5f});
        stars[static_cast<std::size_t>(i)] = &star;
    }
    return stars;
}

GameObject& progressBar(engine::Engine& e, const std::string& name, GameObject& parent, Color track,
                        Color fill, float height) {
    GameObject& bar = panel(e, name, parent, track, height / 2);
    bar.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& value = engine::ui::createUiObject(e, name + "Fill", bar);
    // The fill object always covers the whole track. Progress changes how much of its image is
    // drawn, not its size, and it starts at zero.
    engine::ui::stretch(value);
    auto& image = value.addComponent<engine::ui::Image>(fill);
    image.setFilled(engine::render::FillMethod::Horizontal, 0, 0);
    image.cornerRadius = height / 2;
    image.raycastTarget = false;
    return value;
}

} // namespace party::widgets
