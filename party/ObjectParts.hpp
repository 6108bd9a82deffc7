#pragma once

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <string>

// Small steps on scene parts that may not be set: an unset part is skipped.
namespace party::parts {

inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    engine::showIfAlive(object, shown);
}

template <class T>
T* of(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<T>() : nullptr;
}

inline void setText(const engine::Ref<engine::GameObject>& object, std::string text) {
    if (auto* target = of<engine::ui::Text>(object)) {
        target->text = std::move(text);
    }
}

inline void setFill(const engine::Ref<engine::GameObject>& object, float amount) {
    if (auto* image = of<engine::ui::Image>(object)) {
        image->fillAmount = amount;
    }
}

} // namespace party::parts
