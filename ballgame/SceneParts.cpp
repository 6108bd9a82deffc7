/*
 * Reads and changes the text, tint, picture and placement of scene objects, and copies templates
 * into the scene. The functions that take an Object look up the component they need on each call;
 * an unset reference or absent component leads to no change, an empty string or a null pointer, so
 * callers need no checks first.
 */
#include "ballgame/SceneParts.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"

#include <cmath>

namespace ballgame::parts {

void write(const Object& object, const std::string& text) {
    if (auto* label = of<engine::ui::Text>(object)) {
        label->text = text;
    } else if (auto* worldLabel = of<engine::world::WorldText>(object)) {
        worldLabel->text = text;
    }
}

std::string read(const Object& object) {
    if (auto* label = of<engine::ui::Text>(object)) {
        return label->text;
    }
    auto* worldLabel = of<engine::world::WorldText>(object);
    return worldLabel ? worldLabel->text : std::string();
}

void tint(const Object& object, engine::Color color) {
    if (auto* image = of<engine::ui::Image>(object)) {
        image->color = color;
    }
}

void paint(const Object& object, const std::string& picture) {
    if (auto* image = of<engine::ui::Image>(object)) {
        image->sprite = picture;
    }
    // Tested separately rather than as an else, so an object with both an image and a sprite
    // renderer gets the picture on both.
    if (auto* sprite = of<engine::world::SpriteRenderer>(object)) {
        sprite->sprite = picture;
    }
}

// A ball's icon is a colour emoji in world text; other pictures are sprites.
void paintInChildren(engine::GameObject& object, const std::string& picture) {
    // Only one component changes: a sprite beside a world text keeps its picture.
    if (auto* icon = object.getComponentInChildren<engine::world::WorldText>(true)) {
        icon->text = picture;
    } else if (auto* sprite = object.getComponentInChildren<engine::world::SpriteRenderer>(true)) {
        sprite->sprite = picture;
    } else if (auto* image = object.getComponentInChildren<engine::ui::Image>(true)) {
        image->sprite = picture;
    }
}

engine::Vec3 worldPoint(const engine::GameObject& object) {
    engine::Vec3 point = object.transform().localPosition;
    // Climbs from the parent to the root, applying scale, then rotation, then position at each
    // step. The point (1, 0) under a parent at (3, 0), scaled by 2 and turned 90 degrees, becomes
    // (2, 0), then (0, 2), then (3, 2). Depth is only added up, never scaled.
    for (const engine::GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        const engine::Transform& t = up->transform();
        float radians = t.localRotation * 3.14159265f / 180.0f;
        float x = point.x * t.localScale.x, y = point.y * t.localScale.y;
        point = {t.localPosition.x + x * std::cos(radians) - y * std::sin(radians),
                 t.localPosition.y + x * std::sin(radians) + y * std::cos(radians),
                 t.localPosition.z + point.z};
    }
    return point;
}

engine::GameObject* spawn(engine::Engine& engine, const Object& original, engine::Vec3 at) {
    if (!original) {
        return nullptr;
    }
    engine::GameObject& copy = engine.instantiate(*original);
    copy.transform().localPosition = at;
    copy.transform().localRotation = 0;
    copy.setActive(true);
    return &copy;
}

} // namespace ballgame::parts
