/*
 * Keeps a label at the number of games to promote by checking again on every update: a fixed text
 * while offline, the remote list's count while online.
 */
#include "promo/NumberOfGames.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "promo/CrossPromoItem.hpp"
#include "promo/FuenteCrossPromo.hpp"
#include "services/AdmobZorvik.hpp"

#include <string>

namespace promo {

void NumberOfGames::start() {
    refresh();
}

void NumberOfGames::update() {
    refresh();
}

void NumberOfGames::refresh() {
    engine::ui::Text* text = numberOfGamesText.get();
    if (!text) {
        return;
    }
    const services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    if (!ads || !ads->conectadoAInternet) {
        // The text is compared before it is written so that an unchanged count causes no new
        // assignment.
        if (text->text != kOfflineCount) {
            text->text = kOfflineCount;
        }
        return;
    }
    const auto* source = engine().findObjectOfType<FuenteCrossPromo>();
    const CrossPromoItem* list = source ? source->listaCrossPromo() : nullptr;
    if (!list) {
        // Until a list is parsed the label keeps its current text.
        return;
    }
    const std::string count = std::to_string(list->shownCount(hideAdult));
    if (text->text != count) {
        text->text = count;
    }
}

} // namespace promo
