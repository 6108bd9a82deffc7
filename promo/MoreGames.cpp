/*
 * Fills the more-games panel once, at start: online from the parsed remote list, offline from
 * notInternet. Both branches skip adult games if asked, copy the template, let QRV_AbrirUrl fill
 * the copy, and count; that count picks the tint and sets the panel height.
 */
#include "promo/MoreGames.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "promo/CrossPromoItem.hpp"
#include "promo/FuenteCrossPromo.hpp"
#include "promo/QRV_AbrirUrl.hpp"
#include "services/AdmobZorvik.hpp"

namespace promo {

namespace {

// A missing ads service counts as offline, so the built-in list is used.
bool online() {
    const services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    return ads && ads->conectadoAInternet;
}

} // namespace

engine::Color MoreGames::colourAt(std::size_t position) const {
    // Positions 0 and 1 take color1 and color2, 2 to 6 take color3, and 7 starts over with color1.
    switch (position % 7) {
    case 0:
        return color1;
    case 1:
        return color2;
    default:
        return color3;
    }
}

engine::GameObject* MoreGames::copyButton() {
    engine::GameObject* templateObject = buttonPrefab.get();
    if (!templateObject) {
        engine().log().warning("MoreGames on " + gameObject().name() + ": no button template");
        return nullptr;
    }
    engine::GameObject& copy = engine().instantiate(*templateObject, &gameObject());
    copy.transform().localPosition = {};
    copy.transform().localRotation = 0;
    return &copy;
}

void MoreGames::start() {
    const auto* grid = getComponent<engine::ui::GridLayoutGroup>();
    c = grid ? grid->cellSize.y + grid->spacing.y : 0;
    std::size_t made = 0;
    if (online()) {
        const auto* source = engine().findObjectOfType<FuenteCrossPromo>();
        const CrossPromoItem* list = source ? source->listaCrossPromo() : nullptr;
        if (!list) {
            return; // not parsed yet: nothing made, the size stays
        }
        for (const CrossPromoItem::Item& entry : list->crossItems) {
            if (hideAdult && entry.adult()) {
                // Skipped before made grows, so hidden games leave no gap in the colour cycle or
                // the height.
                continue;
            }
            engine::GameObject* button = copyButton();
            if (auto* parts = button ? button->getComponent<QRV_AbrirUrl>() : nullptr) {
                parts->Init(entry, colourAt(made));
            }
            ++made;
        }
    } else {
        for (const notInternetCase& entry : notInternet) {
            if (hideAdult && entry.adult) {
                continue;
            }
            engine::GameObject* button = copyButton();
            if (auto* parts = button ? button->getComponent<QRV_AbrirUrl>() : nullptr) {
                parts->Init(entry.name, entry.url, entry.image, colourAt(made));
            }
            ++made;
        }
    }
    // With cells 100 high and a spacing of 10, c is 110 and three entries give 330; without a grid
    // c and the height are 0.
    height = static_cast<float>(made) * c;
    gameObject().rect().sizeDelta = {0, height};
}

} // namespace promo
