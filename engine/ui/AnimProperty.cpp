/*
 * Maps the animatable properties onto a game object's transform, rect, canvas group and active
 * flag, so that callers can read and write them through one Vec3 form. Single-number properties
 * travel in x: reading fills y and z with 0, and writing ignores them. A value read from an object
 * can therefore be handed back to the write function unchanged.
 */
#include "engine/ui/AnimProperty.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine::ui {

std::string_view animPropertyName(AnimProperty property) {
    switch (property) {
    case AnimProperty::LocalPosition:
        return "localPosition";
    case AnimProperty::AnchoredPosition:
        return "anchoredPosition";
    case AnimProperty::LocalScale:
        return "localScale";
    case AnimProperty::LocalRotation:
        return "localRotation";
    case AnimProperty::Alpha:
        return "alpha";
    case AnimProperty::Active:
        return "active";
    }
    return "?";
}

bool canAnimate(const GameObject& object, AnimProperty property) {
    return property != AnimProperty::Alpha || object.getComponent<CanvasGroup>() != nullptr;
}

Vec3 readProperty(const GameObject& object, AnimProperty property) {
    const Transform& transform = object.transform();
    switch (property) {
    case AnimProperty::LocalPosition:
        return transform.localPosition;
    case AnimProperty::AnchoredPosition:
        return object.rect().anchoredPosition;
    case AnimProperty::LocalScale:
        return transform.localScale;
    case AnimProperty::LocalRotation:
        return {transform.localRotation, 0, 0};
    case AnimProperty::Alpha: {
        const CanvasGroup* group = object.getComponent<CanvasGroup>();
        // Without a group the object reads as fully opaque, 1.
        return {group ? group->alpha : 1.0f, 0, 0};
    }
    case AnimProperty::Active:
        return {object.activeSelf() ? 1.0f : 0.0f, 0, 0};
    }
    // Reached only by a value outside the enum.
    return {};
}

void writeProperty(GameObject& object, AnimProperty property, Vec3 value) {
    Transform& transform = object.transform();
    switch (property) {
    case AnimProperty::LocalPosition:
        transform.localPosition = value;
        break;
    case AnimProperty::AnchoredPosition:
        // The anchored position has two axes, so z is dropped here.
        object.rect().anchoredPosition = value.xy();
        break;
    case AnimProperty::LocalScale:
        transform.localScale = value;
        break;
    case AnimProperty::LocalRotation:
        transform.localRotation = value.x;
        break;
    case AnimProperty::Alpha:
        // Without a group the write does nothing, which is the case canAnimate lets a caller
        // detect beforehand.
        if (auto* group = object.getComponent<CanvasGroup>()) {
            group->alpha = value.x;
        }
        break;
    case AnimProperty::Active:
        // setActive is called only on a real change, so a track that writes the same flag frame
        // after frame does not switch the object repeatedly. 0.5 already counts as active: 0.5 on
        // an active object does nothing, 0.49 switches it off.
        if (object.activeSelf() != (value.x >= 0.5f)) {
            object.setActive(value.x >= 0.5f);
        }
        break;
    }
}

} // namespace engine::ui
