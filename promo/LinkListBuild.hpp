#pragma once

#include "engine/Ref.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace promo {

class ModificadorBotonEnlaces;

// What the link list and the product list do alike: write an entry into its template, copy it
// under the list, and once all are made find every tagged button, size the content and shuffle.
namespace link_list {

struct Layout {
    float posicionY = 0;
    std::int32_t columns = 1;
    bool shuffle = false;
};

struct Built {
    std::vector<engine::Ref<engine::GameObject>> buttons;
    std::int32_t count = 0;
    float contentHeight = 0;
};

// The parts of a template; null, with a warning, when it has none.
ModificadorBotonEnlaces* partsOf(engine::GameObject* list,
                                 const engine::Ref<engine::GameObject>& templ);
void setText(ModificadorBotonEnlaces& parts, const std::string& title, const std::string& text);
void setIcon(ModificadorBotonEnlaces& parts, const std::string& sprite);
// Copies the template under the list, tagged.
void copyUnder(engine::GameObject& list, ModificadorBotonEnlaces& parts);
Built finish(engine::GameObject& list, const Layout& layout);

} // namespace link_list
} // namespace promo
