#include "ballgame/ActualizaMonedas.hpp"

#include "ballgame/Coins.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Text.hpp"

namespace ballgame {

void ActualizaMonedas::update() {
    auto* text = getComponent<engine::ui::Text>();
    if (!text) {
        return;
    }
    std::string shown = std::to_string(storedCoins(engine().prefs()));
    // Assigning only a change keeps an idle frame from re-laying out the text.
    if (text->text != shown) {
        text->text = std::move(shown);
    }
}

} // namespace ballgame
