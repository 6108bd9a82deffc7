#pragma once

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec3.hpp"

#include <string>

// Steps on the ball game's scene parts, any of which a level may leave unset.
namespace ballgame::parts {

using Object = engine::Ref<engine::GameObject>;

template <class T>
T* of(const Object& object) {
    return object ? object->getComponent<T>() : nullptr;
}

// Writes the text of the object's Text (or world text), if it has one.
void write(const Object& object, const std::string& text);
std::string read(const Object& object);
// Tints the object's image or sprite.
void tint(const Object& object, engine::Color color);
// Puts a picture (a sprite name, or a colour emoji) on the object's sprite or image.
void paint(const Object& object, const std::string& picture);
// The same on the first picture found in the object or its children.
void paintInChildren(engine::GameObject& object, const std::string& picture);
// Where the object is in the world, its parents' placements applied.
engine::Vec3 worldPoint(const engine::GameObject& object);
// A copy of the template at a world point, shown, as a root of the scene.
engine::GameObject* spawn(engine::Engine& engine, const Object& original, engine::Vec3 at);
// The component of type T on the scene object of that name.
template <class T>
T* named(engine::Engine& engine, std::string_view name);

} // namespace ballgame::parts

#include "engine/Engine.hpp"

template <class T>
T* ballgame::parts::named(engine::Engine& engine, std::string_view name) {
    engine::GameObject* object = engine.find(name);
    return object ? object->getComponent<T>() : nullptr;
}
