/*
 * Turns entries into link buttons by reusing a template: the caller gets its parts, writes text
 * and icon into them, and copies the object, so a copy carries what was written before it. After
 * the last copy, finish collects the buttons by tag, then places and sizes the content.
 */
#include "promo/LinkListBuild.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "promo/ModificadorBotonEnlaces.hpp"
#include "promo/TaggedButtons.hpp"
#include "promo/UiParts.hpp"

namespace promo::link_list {

// An empty reference and an object without the component both give null; the list serves the
// warning alone, and a null list silences it.
ModificadorBotonEnlaces* partsOf(engine::GameObject* list,
                                 const engine::Ref<engine::GameObject>& templ) {
    engine::GameObject* o = templ.get();
    auto* parts = o ? o->getComponent<ModificadorBotonEnlaces>() : nullptr;
    if (!parts && list) {
        list->engine().log().warning("link list " + list->name() +
                                     ": an entry has no button template with its parts");
    }
    return parts;
}

void setText(ModificadorBotonEnlaces& parts, const std::string& title, const std::string& text) {
    promo::parts::setText(parts.tituloPrefabEnlaces, title);
    promo::parts::setText(parts.breveExplicacion, text);
}

void setIcon(ModificadorBotonEnlaces& parts, const std::string& sprite) {
    promo::parts::setSprite(parts.iconoPrefabEnlaces, sprite);
}

void copyUnder(engine::GameObject& list, ModificadorBotonEnlaces& parts) {
    engine::GameObject& copy = list.engine().instantiate(parts.gameObject(), &list);
    // finish finds buttons by this tag, so a copy without it would be missed in the count and the
    // height.
    copy.setTag(ModificadorBotonEnlaces::kTag);
}

Built finish(engine::GameObject& list, const Layout& layout) {
    engine::Engine& e = list.engine();
    Built built;
    built.buttons = tagged::find(e, ModificadorBotonEnlaces::kTag);
    built.count = static_cast<std::int32_t>(built.buttons.size());
    tagged::placeContent(list, layout.posicionY);
    built.contentHeight = tagged::sizeContent(list, built.count, layout.columns);
    if (layout.shuffle) {
        tagged::shuffle(built.buttons, tagged::countActive(e, ModificadorBotonEnlaces::kTag),
                        built.count, e.random());
    }
    return built;
}

} // namespace promo::link_list
