/*
 * Shows a game's rating on its button at start, so ListadoJuegos sets rating on the template
 * before copying it.
 */
#include "promo/ModificadorBoton.hpp"

#include "engine/ui/Text.hpp"

#include <charconv>

namespace promo {

std::string ModificadorBoton::ratingText(float rating) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rating);
    // A whole rating has no decimals: 4.0f gives "4".
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void ModificadorBoton::start() {
    if (engine::ui::Text* text = valoracionPrefab.get()) {
        text->text = ratingText(rating);
    }
}

} // namespace promo
