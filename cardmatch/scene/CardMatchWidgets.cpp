/*
 * Builds the card game's screen pieces from plain UI objects: panels, pictures, labels, buttons,
 * the layers of a card and four animation clips. Both kinds of button start from the same tap
 * target and then add a caption or an icon as a child whose name begins with the button's own.
 * Texts given as Variants are first built with entry 0 and then handed to EtiquetaIdioma, which
 * gets the whole set. The builders return references to what they made, so callers can place it;
 * the clips come back as shared, read-only objects.
 */
#include "cardmatch/scene/CardMatchWidgets.hpp"

#include "cardmatch/CardFace.hpp"
#include "cardmatch/EtiquetaIdioma.hpp"
#include "cardmatch/scene/CardMatchStyle.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectShape.hpp"

#include <algorithm>

namespace PairFlip::widgets {

namespace {

using engine::GameObject;
using engine::ui::AnimationClip;
using engine::ui::AnimInterpolation;
using engine::ui::shape;
using engine::ui::stretch;

// An invisible hit area named for the controller, press feedback on its face, a darker lip under
// the face so it reads as pressable, and a place for the press clip.
GameObject& tappable(engine::Engine& e, const std::string& name, GameObject& parent,
                     engine::Color color, float radius) {
    // The root carries a fully clear image, while the lip and the face refuse raycasts, so a tap
    // lands on the object that bears `name` and not on one of its decorations.
    GameObject& b = engine::ui::createUiObject(e, name, parent);
    b.addComponent<engine::ui::Image>(engine::Color::clear());
    GameObject& lip = engine::ui::createUiObject(e, name + "Lip", b);
    // Equal and opposite insets move the lip by 12 units and keep its height, which leaves a strip
    // of it showing past the face.
    shape(lip).stretch({0, 12, 0, -12});
    auto& lipImage = lip.addComponent<engine::ui::Image>(
        engine::Color::lerp(color, engine::Color::black(), 0.3f));
    lipImage.cornerRadius = radius;
    lipImage.raycastTarget = false;
    GameObject& face = engine::ui::createUiObject(e, name + "Face", b);
    stretch(face);
    auto& faceImage = face.addComponent<engine::ui::Image>(color);
    faceImage.cornerRadius = radius;
    faceImage.raycastTarget = false;
    auto& feedback = b.addComponent<engine::ui::Button>();
    feedback.scaleOnPress = true;
    feedback.pressedScale = 0.94f;
    // The tint goes to the face, since the root's own image is clear and would show no change.
    feedback.targetGraphic = faceImage;
    feedback.colors.pressed = engine::Color::hex(0xDDD5F0);
    // The clip slot starts empty; with automatic play off, a clip put there later waits until it
    // is played.
    b.addComponent<engine::ui::Animation>().playAutomatically = false;
    return b;
}

// Sharing a const clip lets several animations hold one copy without any of them changing it for
// the others.
AnimClip share(AnimationClip clip) {
    return std::make_shared<const AnimationClip>(std::move(clip));
}

} // namespace

GameObject& panel(engine::Engine& e, const std::string& name, GameObject& parent,
                  engine::Color color, float radius) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    o.addComponent<engine::ui::Image>(color).cornerRadius = radius;
    return o;
}

GameObject& picture(engine::Engine& e, const std::string& name, GameObject& parent,
                    const std::string& sprite) {
    return engine::ui::createPicture(e, name, parent, sprite);
}

engine::ui::Text& label(engine::Engine& e, const std::string& name, GameObject& parent,
                        const std::string& text, float size, engine::Color color, bool bold) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& t = o.addComponent<engine::ui::Text>(text, size);
    t.color = color;
    t.bold = bold;
    t.wrap = false;
    t.raycastTarget = false;
    return t;
}

engine::ui::Text& label(engine::Engine& e, const std::string& name, GameObject& parent,
                        const Variants& text, float size, engine::Color color, bool bold) {
    engine::ui::Text& t = label(e, name, parent, text[0], size, color, bold);
    // Long words of some languages shrink rather than run out of their box.
    t.bestFit = true;
    // The floor never exceeds the nominal size: a label of size 62 may shrink to 30, but one of
    // size 24 keeps 24 as its minimum.
    t.minSize = std::min(size, 30.0f);
    EtiquetaIdioma::attach(t.gameObject(), text);
    return t;
}

GameObject& pillButton(engine::Engine& e, const std::string& name, GameObject& parent,
                       const Variants& caption, const std::string& icon, engine::Color color,
                       engine::Color ink) {
    GameObject& b = pillButton(e, name, parent, caption[0], icon, color, ink);
    // The caption is found again by the name that the plain-text overload gives it, so the "Label"
    // suffix has to stay the same in both.
    auto* text = b.findChild(name + "Label")->getComponent<engine::ui::Text>();
    text->bestFit = true;
    text->minSize = 30;
    EtiquetaIdioma::attach(text->gameObject(), caption);
    return b;
}

GameObject& pillButton(engine::Engine& e, const std::string& name, GameObject& parent,
                       const std::string& caption, const std::string& icon, engine::Color color,
                       engine::Color ink) {
    GameObject& b = tappable(e, name, parent, color, 70);
    engine::ui::Text& text = label(e, name + "Label", b, caption, 62, ink, true);
    // With an icon the caption's box begins 80 units from the left; without one it takes the full
    // width.
    const float iconRoom = icon.empty() ? 0 : 80;
    shape(text.gameObject()).stretch({iconRoom, 0, 0, 0});
    if (!icon.empty()) {
        GameObject& mark = picture(e, name + "Icon", b, icon);
        mark.getComponent<engine::ui::Image>()->color = ink;
        // Anchor and pivot both sit on a left edge at mid-height, so the icon covers 70 to 140
        // units from the button's left side.
        shape(mark).at({0, 0.5f}, {70, 0}, {70, 70}).pivot({0, 0.5f});
    }
    return b;
}

GameObject& roundButton(engine::Engine& e, const std::string& name, GameObject& parent,
                        const std::string& icon, engine::Color color) {
    // A corner radius of half the side, 75 for a side of 150, rounds the square into a disc. The
    // icon's insets of 38 leave it 74 units wide.
    GameObject& b = tappable(e, name, parent, color, style::kRoundButton / 2);
    shape(b).size(style::kRoundButton, style::kRoundButton);
    GameObject& mark = picture(e, name + "Icon", b, icon);
    shape(mark).stretch({38, 38, 38, 38});
    return b;
}

// Stacks a card from the bottom up: shadow, rim, back pattern, face, picture. On a card of 290
// units the inner back is 258 wide and the band 214, since each is inset on both sides. The emblem
// and its core are discs because their radii, 66 and 50, are half their sizes.
engine::ui::Image& cardLook(engine::Engine& e, GameObject& card, const std::string& sprite) {
    GameObject& shadow = panel(e, "Sombra", card, style::kShade, style::kCardRadius);
    shape(shadow).stretch({4, 14, 4, -14});
    GameObject& back = panel(e, "bg", card, style::kCardRim, style::kCardRadius);
    stretch(back);
    GameObject& inner = panel(e, "Dorso", back, style::kCardBack, style::kCardRadius - 12);
    shape(inner).stretch({16, 16, 16, 16});
    GameObject& band = panel(e, "Franja", inner, style::kCardBackDeep, 30);
    shape(band).stretch({22, 22, 22, 22});
    // Nothing in a card is turned: a turned part would stick out of a card narrowed by a flip.
    GameObject& emblem = panel(e, "Medalla", inner, style::kCardEmblem, 66);
    shape(emblem).size(132, 132);
    GameObject& core = panel(e, "Centro", emblem, style::kCardBackDeep, 50);
    shape(core).size(100, 100);
    GameObject& star = picture(e, "Estrella", core, "cardmatch/star");
    shape(star).stretch({18, 18, 18, 18});
    star.getComponent<engine::ui::Image>()->preserveAspect = false;
    // The rim object "bg" is not in this list, so it keeps the raycast setting an image starts
    // with.
    for (GameObject* part : {&shadow, &inner, &band, &emblem, &core}) {
        part->getComponent<engine::ui::Image>()->raycastTarget = false;
    }

    GameObject& face = engine::ui::createUiObject(e, "Cara", card);
    stretch(face);
    auto& faceImage = face.addComponent<CardFace>();
    faceImage.color = style::kCardFace;
    faceImage.cornerRadius = style::kCardRadius;
    GameObject& art = picture(e, "fg", card, sprite);
    shape(art).stretch({44, 44, 44, 44});
    auto& artImage = *art.getComponent<engine::ui::Image>();
    // Square pictures on square cards: stretched, so a flip narrows the picture with its card.
    artImage.preserveAspect = false;
    // With no sprite the picture object still exists, only disabled, so the caller always gets an
    // image it can fill and enable later.
    artImage.setEnabled(!sprite.empty());
    faceImage.picture = artImage;
    return artImage;
}

// Scale over time: down to 0.86 at 0.08 s, past full size to 1.08 at 0.2 s, and back to exactly 1
// at 0.32 s, so a finished press leaves no leftover scale.
AnimClip pressClip() {
    AnimationClip clip;
    clip.scale({{0, 1}, {0.08f, 0.86f}, {0.2f, 1.08f}, {0.32f, 1}}, AnimInterpolation::Smooth);
    return share(std::move(clip));
}

// The alpha track names no child and so fades the panel itself, done at 0.2 s, while the sheet
// overshoots to 1.05 and settles at 0.4 s.
AnimClip panelEnterClip() {
    AnimationClip clip;
    clip.alpha({{0, 0}, {0.2f, 1}});
    clip.scale({{0, 0.6f}, {0.28f, 1.05f}, {0.4f, 1}}, AnimInterpolation::Smooth, "Sheet");
    return share(std::move(clip));
}

// Stays opaque for the first 0.1 s, then fades out by 0.3 s. It ends at alpha 0 and scale 0.8; the
// enter clip has keys for both at time 0, so the panel can be shown again.
AnimClip panelLeaveClip() {
    AnimationClip clip;
    clip.alpha({{0, 1}, {0.1f, 1}, {0.3f, 0}});
    clip.scale({{0, 1}, {0.3f, 0.8f}}, AnimInterpolation::Smooth, "Sheet");
    return share(std::move(clip));
}

AnimClip screenEnterClip() {
    AnimationClip clip;
    clip.alpha({{0, 0}, {0.3f, 1}});
    return share(std::move(clip));
}

} // namespace PairFlip::widgets
