/*
 * Builds the canvas parts from one another: buttons use the picture and label builders, and sheet
 * lines use the label one. Each builder hangs its new object under the given parent and returns a
 * reference, so the caller can place and adjust it afterwards.
 */
#include "ballgame/scene/BallWidgets.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/TextScaleLayout.hpp"

namespace ballgame::widgets {

using engine::GameObject;
using engine::ui::shape;

GameObject& panel(engine::Engine& e, const std::string& name, GameObject& parent,
                  engine::Color color, float radius) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& image = o.addComponent<engine::ui::Image>(color);
    image.cornerRadius = radius;
    // A panel laid over a button must not take the presses meant for it.
    image.raycastTarget = false;
    return o;
}

GameObject& picture(engine::Engine& e, const std::string& name, GameObject& parent,
                    const std::string& sprite) {
    return engine::ui::createPicture(e, name, parent, sprite);
}

// The text shrinks to fit, down to half the size asked for, so 48 may go to 24. It fills its
// parent until the caller places it otherwise.
engine::ui::Text& label(engine::Engine& e, const std::string& name, GameObject& parent,
                        const std::string& text, float size, engine::Color color, bool bold) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& t = o.addComponent<engine::ui::Text>(text, size);
    t.color = color;
    t.bold = bold;
    t.bestFit = true;
    t.minSize = size * 0.5f;
    t.raycastTarget = false;
    engine::ui::stretch(o);
    return t;
}

GameObject& button(engine::Engine& e, const std::string& name, GameObject& parent,
                   const std::string& caption, const std::string& icon, engine::Color color,
                   engine::Color ink, std::function<void()> onClick) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& image = o.addComponent<engine::ui::Image>(color);
    image.cornerRadius = 56;
    auto& b = o.addComponent<engine::ui::Button>();
    b.scaleOnPress = true;
    // An empty callback is skipped, so a caller can pass none and add its listener later.
    if (onClick) {
        b.addListener(std::move(onClick));
    }
    // The caption's left inset. An icon starts at 34 and is 76 wide, so it ends at 110 and the
    // caption starts at 120.
    float textLeft = 30;
    if (!icon.empty()) {
        GameObject& pic = picture(e, name + "Icon", o, icon);
        shape(pic).anchor({0, 0.5f}).pivot({0, 0.5f}).size(76, 76).position(34, 0);
        textLeft = 120;
    }
    if (!caption.empty()) {
        engine::ui::Text& text = label(e, name + "Label", o, caption, 48, ink, true);
        engine::ui::stretch(text.gameObject(), {textLeft, 10, 30, 10});
    }
    return o;
}

engine::ui::Text& sheetLine(engine::Engine& e, GameObject& sheet, const std::string& name,
                            const std::string& text, float top, float height, float size,
                            engine::Color color) {
    engine::ui::Text& t = label(e, name, sheet, text, size, color, true);
    // Anchored to both top corners, so the width is relative: -80 leaves 40 free on each side.
    shape(t.gameObject())
        .anchors({0, 1}, {1, 1})
        .pivot({0.5f, 1})
        .size(-80, height)
        .position(0, -top);
    return t;
}

void textForScale(engine::ui::Text& text, const std::string& plain, const std::string& larger) {
    // The strings are captured by value because the function outlives this call. The text is
    // looked up on the object passed in, so a copy changes its own text and not the original's.
    text.gameObject().addComponent<engine::ui::TextScaleLayout>().arrange =
        [plain, larger](GameObject& self, float k) {
            if (auto* shown = self.getComponent<engine::ui::Text>()) {
                shown->text = k > 1 ? larger : plain;
            }
        };
}

} // namespace ballgame::widgets
