/*
 * Builds rect transforms through chained setters that write straight into the object's own
 * transform, and creates the usual kinds of UI object on top of them. Each setter changes only its
 * own fields, while the presets combine several. stretch reads the current pivot, so a different
 * pivot has to be set before it.
 */
#include "engine/ui/RectShape.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

namespace engine::ui {

RectShape& RectShape::anchors(Vec2 min, Vec2 max) {
    rect_.anchorMin = min;
    rect_.anchorMax = max;
    return *this;
}

RectShape& RectShape::pivot(Vec2 point) {
    rect_.pivot = point;
    return *this;
}

RectShape& RectShape::size(Vec2 sizeDelta) {
    rect_.sizeDelta = sizeDelta;
    return *this;
}

RectShape& RectShape::position(Vec2 anchoredPosition) {
    rect_.anchoredPosition = anchoredPosition;
    return *this;
}

RectShape& RectShape::at(Vec2 point, Vec2 offset, Vec2 sizeOfRect) {
    return anchors(point, point).pivot(point).position(offset).size(sizeOfRect);
}

RectShape& RectShape::stretch(Insets insets) {
    anchors({0, 0}, {1, 1});
    // The rectangle's corners sit at these offsets from the anchors, whatever the pivot.
    const Vec2 offsetMin{insets.left, insets.bottom};
    const Vec2 offsetMax{-insets.right, -insets.top};
    // Insets of 40 at the sides and 200 above and below give a sizeDelta of (-80, -400), and with
    // a centred pivot a position of (0, 0). Changing the pivot afterwards would shift the
    // rectangle.
    rect_.sizeDelta = offsetMax - offsetMin;
    rect_.anchoredPosition = offsetMin + Vec2::scale(rect_.sizeDelta, rect_.pivot);
    return *this;
}

RectShape& RectShape::topBand(float height, float fromTop) {
    // The width delta is 0 because the anchors already span the parent; fromTop is negated because
    // y runs up.
    return anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, height).position(0, -fromTop);
}

RectShape& RectShape::bottomBand(float height, float fromBottom) {
    return anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).size(0, height).position(0, fromBottom);
}

GameObject& createCanvas(Engine& engine, std::string name, int sortingOrder) {
    GameObject& object = engine.createObject(std::move(name));
    shape(object).stretch();
    object.addComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

GameObject& createUiObject(Engine& engine, std::string name, GameObject& parent) {
    GameObject& object = engine.createObject(std::move(name), &parent);
    // Asking for the rect is enough to create it; without one the object would be laid out filling
    // its parent.
    object.rect();
    return object;
}

GameObject& createPicture(Engine& engine, std::string name, GameObject& parent,
                          const std::string& sprite, Color tint) {
    GameObject& object = createUiObject(engine, std::move(name), parent);
    auto& image = object.addComponent<Image>(tint, sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return object;
}

} // namespace engine::ui
