/*
 * Lays out the main menu again for a given text scale k. followTextScaleOnMenu hands arrange to
 * the canvas's text scale callback; arrange finds objects by name, takes button boxes and heading
 * sizes from menulayout, and passes tiles and the coin button to helpers for their inner parts.
 * Nothing is created here and an object that is not found is skipped, so the menu has to be built
 * under these exact names.
 */
#include "ballgame/MenuLayout.hpp"
#include "ballgame/scene/MenuParts.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/TextScaleLayout.hpp"

#include <array>
#include <utility>

namespace ballgame::menuparts {
namespace {

using engine::GameObject;
using engine::ui::shape;
using menulayout::Button;

struct Placed {
    const char* name;
    Button button;
};

constexpr std::array<Placed, 8> kButtons{{{"BotonSalir", Button::Leave},
                                          {"BotonSorpresa", Button::Coins},
                                          {"BotonAjustes", Button::Settings},
                                          {"BotonJugar", Button::Play},
                                          {"CuadroTienda", Button::Shop},
                                          {"CuadroPoderes", Button::Powers},
                                          {"CuadroPremios", Button::Prizes},
                                          {"CuadroRanking", Button::Ranking}}};

// A tile's caption under its icon, one line tall at the text's size.
void arrangeTile(GameObject& tile, float k) {
    GameObject* icon = tile.findChild(tile.name() + "Icono");
    GameObject* caption = tile.findChild(tile.name() + "Texto");
    if (!icon || !caption) {
        return;
    }
    // At k = 1.5 the caption is 1.6 * 38 * 1.5 = 91.2 tall and sits 14 up, so the icon stops 14 +
    // 91.2 + 4 = 109.2 above the tile's bottom. Up to k = 1 the fixed 70, 18 and 90 apply.
    const float captionHeight = k > 1 ? 1.6f * 38 * k : 70;
    const float captionBottom = k > 1 ? 14 : 18;
    engine::ui::stretch(*icon, {0, 10, 0, k > 1 ? captionBottom + captionHeight + 4 : 90});
    shape(*caption)
        .anchors({0, 0}, {1, 0})
        .pivot({0.5f, 0})
        .size(-16, captionHeight)
        .position(0, captionBottom);
}

void arrangeCoins(GameObject& button, float k) {
    GameObject* pill = button.findChild("ContadorMonedas");
    GameObject* value = pill ? pill->findChild("ContadorMonedasValor") : nullptr;
    GameObject* plus = pill ? pill->findChild("ContadorMonedasMas") : nullptr;
    if (!value || !plus) {
        return;
    }
    const float grow = k > 1 ? k : 1;
    shape(*plus).anchor({1, 0.5f}).pivot({1, 0.5f}).size(70 * grow, 90 * grow).position(-14, 0);
    // The total must end before the "+": at k = 1.5 that is 105 wide and 14 from the edge, so the
    // right inset is 14 + 105 + 6 = 125.
    engine::ui::stretch(*value, {124, 6, k > 1 ? 14 + 70 * grow + 6 : 80, 6});
}

void arrange(GameObject& canvas, float k) {
    for (const Placed& p : kButtons) {
        if (GameObject* o = canvas.findChild(p.name)) {
            const menulayout::Box at = menulayout::shown(p.button, k);
            place(*o, at.x, at.y, at.w, at.h);
            // A range test on the enum: the tiles must stay contiguous from Shop to Ranking, or a
            // button added between them would be laid out as a tile.
            if (p.button >= Button::Shop && p.button <= Button::Ranking) {
                arrangeTile(*o, k);
            }
        }
    }
    if (GameObject* coins = canvas.findChild("BotonSorpresa")) {
        arrangeCoins(*coins, k);
    }
    const menulayout::Heading h = menulayout::heading(k);
    if (GameObject* balls = canvas.findChild("MenuBolas")) {
        shape(*balls)
            .anchor({0.5f, 1})
            .pivot({0.5f, 1})
            .size(h.ballsSide, h.ballsSide)
            .position(0, -h.ballsTop);
    }
    const std::pair<const char*, std::pair<float, float>> texts[] = {
        {"MenuTitulo", {h.titleTop, h.titleHeight}},
        {"MenuSubtitulo", {h.subtitleTop, h.subtitleHeight}}};
    for (const auto& [name, box] : texts) {
        if (GameObject* o = canvas.findChild(name)) {
            shape(*o)
                .anchor({0.5f, 1})
                .pivot({0.5f, 1})
                .size(1000, box.second)
                .position(0, -box.first);
        }
    }
}

} // namespace

void followTextScaleOnMenu(MenuContext& c) {
    GameObject& canvas = *c.canvas;
    engine::ui::followTextScale(canvas, [&canvas](float k) { arrange(canvas, k); });
}

} // namespace ballgame::menuparts
