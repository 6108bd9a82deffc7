#pragma once

#include "engine/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <string>

// Writing into the parts of a button template, each of which the scene may leave out.
namespace promo::parts {

inline void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) {
        t->text = value;
    }
}

inline void setSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite) {
    if (engine::ui::Image* i = image.get()) {
        i->sprite = sprite;
    }
}

} // namespace promo::parts
