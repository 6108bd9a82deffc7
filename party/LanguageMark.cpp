/*
 * Compares the stored language with the mark's own on each update and calls setActive only when
 * the two states differ.
 */
#include "party/LanguageMark.hpp"

#include "engine/Engine.hpp"
#include "party/Idiomas.hpp"

namespace party {

void LanguageMark::refresh() {
    engine::GameObject* shown = mark.get();
    const bool chosen = idiomas::stored(engine().prefs()) == language;
    if (shown && shown->activeSelf() != chosen) {
        shown->setActive(chosen);
    }
}

} // namespace party
