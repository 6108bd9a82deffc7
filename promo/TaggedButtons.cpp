/*
 * Stateless helpers for tagged button lists: each lookup searches the engine afresh, and sizes,
 * positions and sibling order are written straight to the objects. The list from find holds
 * references, which shuffle resolves one by one, passing over those that give null.
 */
#include "promo/TaggedButtons.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>

namespace promo::tagged {

Buttons find(engine::Engine& engine, std::string_view tag) {
    Buttons found;
    for (engine::GameObject* o : engine.findAllWithTag(tag)) {
        found.emplace_back(*o);
    }
    return found;
}

int countActive(engine::Engine& engine, std::string_view tag) {
    return static_cast<int>(engine.findAllWithTag(tag).size());
}

float sizeContent(engine::GameObject& panel, int buttons, int columns) {
    if (columns < 1) {
        panel.engine().log().warning("promotion list " + panel.name() + ": " +
                                     std::to_string(columns) + " columns, one is used");
        columns = 1;
    }
    const auto* grid = panel.getComponent<engine::ui::GridLayoutGroup>();
    const float row = grid ? grid->cellSize.y + grid->spacing.y : 0;
    // With cell height 100, spacing 20, 5 buttons and 2 columns this is 120 x 5 / 2 = 300, two and
    // a half rows. Without a grid the height is 0.
    const float height = row * static_cast<float>(buttons) / static_cast<float>(columns);
    panel.rect().sizeDelta.y = height;
    return height;
}

void placeContent(engine::GameObject& panel, float y) {
    // A canvas object is placed by its anchored position; the two would add up.
    if (panel.hasRect()) {
        panel.rect().anchoredPosition = {0, y};
    } else {
        panel.transform().localPosition = {0, y, 0};
    }
}

void shuffle(const Buttons& buttons, int count, int range, engine::Random& random) {
    // A count above the list's size is cut to it; a negative count moves nothing.
    const int n = std::min(count, static_cast<int>(buttons.size()));
    for (int i = 0; i < n; ++i) {
        if (engine::GameObject* button = buttons[static_cast<std::size_t>(i)].get()) {
            // A range below 1 is raised to 1, which leaves index 0 as the one choice.
            button->setSiblingIndex(random.range(0, std::max(range, 1)));
        }
    }
}

} // namespace promo::tagged
