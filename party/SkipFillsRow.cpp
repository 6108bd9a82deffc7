/*
 * On every update above plain text size, moves and resizes the button for one of two layouts,
 * chosen by whether `previous` is missing or inactive. Only x and width are written.
 */
#include "party/SkipFillsRow.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/UiSystem.hpp"

namespace party {

void SkipFillsRow::update() {
    const auto* ui = engine().services().get<engine::ui::UiSystem>();
    engine::GameObject& skip = gameObject();
    if (!ui || ui->readability().textScale <= 1 || !skip.hasRect()) {
        return;
    }
    const bool alone = !previous || !previous->activeSelf();
    engine::RectTransform& r = skip.rect();
    r.anchoredPosition.x = alone ? aloneX : besideX;
    r.sizeDelta.x = alone ? aloneWidth : besideWidth;
}

} // namespace party
