#include "ballgame/scene/CategoryLayout.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "shell/ClearOfNotice.hpp"

#include <algorithm>

namespace ballgame::categorylayout {
namespace {

using engine::GameObject;
using engine::ui::shape;

constexpr float kBarHeight = 200;
constexpr float kListTop = 30;
constexpr float kWideCard = 1020;
constexpr float kCardGap = 16;

float titleHeight(float k) {
    return 1.4f * 64 * k;
}
float headerHeight(float k) {
    return k > 1 ? kBarHeight + titleHeight(k) + 10 : kBarHeight;
}
// Room for a name on two lines over the price or the stars.
float cardHeight(float k) {
    return 44 + (2.4f * 40 + 60) * k;
}

void arrangeHeader(GameObject& canvas, float k) {
    GameObject* bar = canvas.findChild("CategoriasCabecera");
    GameObject* back = bar ? bar->findChild("CategoriasVolver") : nullptr;
    GameObject* title = bar ? bar->findChild("CategoriasTitulo") : nullptr;
    GameObject* coins = bar ? bar->findChild("CategoriasMonedas") : nullptr;
    if (!back || !title || !coins) {
        return;
    }
    shape(*bar).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, headerHeight(k)).position(0, 0);
    if (k <= 1) {
        shape(*back).anchor({0, 0.5f}).pivot({0, 0.5f}).size(120, 120).position(30, 0);
        engine::ui::stretch(*title, {170, 20, 420, 20});
        shape(*coins).anchor({1, 0.5f}).pivot({1, 0.5f}).size(330, 110).position(-30, 0);
        return;
    }
    // Back and coins keep their row; the title takes the screen's width under them.
    shape(*back).anchor({0, 1}).pivot({0, 0.5f}).size(120, 120).position(30, -kBarHeight / 2);
    // Wider, so that a four-figure total keeps its size.
    shape(*coins).anchor({1, 1}).pivot({1, 0.5f}).size(330 * k, 110).position(-30, -kBarHeight / 2);
    shape(*title)
        .anchors({0, 1}, {1, 1})
        .pivot({0.5f, 1})
        .size(-80, titleHeight(k))
        .position(0, -kBarHeight);
}

} // namespace

void arrangeCard(GameObject& card, std::size_t index, float k) {
    const std::string& name = card.name();
    GameObject* disc = card.findChild(name + "Disco");
    GameObject* title = card.findChild(name + "Nombre");
    GameObject* locked = card.findChild(name + "Bloqueada");
    GameObject* chip = locked ? locked->findChild(name + "Precio") : nullptr;
    GameObject* open = card.findChild(name + "Desbloqueada");
    GameObject* stars = open ? open->findChild(name + "Estrellas") : nullptr;
    if (!disc || !title || !chip || !stars) {
        return;
    }
    const float side = 132 * std::max(k, 1.0f);
    if (auto* round = disc->getComponent<engine::ui::Image>()) {
        round->cornerRadius = side / 2;
    }
    const auto row = static_cast<float>(index / 2);
    if (k <= 1) {
        const float x = index % 2 == 0 ? -262.0f : 262.0f;
        shape(card).anchor({0.5f, 1}).pivot({0.5f, 1}).size(504, 190).position(x, -row * 206.0f);
        shape(*disc).anchor({0, 0.5f}).pivot({0, 0.5f}).size(132, 132).position(24, 0);
        shape(*title).anchors({0, 0.5f}, {1, 1}).pivot({0, 0.5f}).size(-190, 0).position(172, -8);
        shape(*chip).anchor({0, 0}).pivot({0, 0}).size(200, 60).position(172, 26);
        shape(*stars).anchor({0, 0}).pivot({0, 0}).size(300, 60).position(172, 26);
        return;
    }
    const float height = cardHeight(k);
    const float top = kListTop + static_cast<float>(index) * (height + kCardGap);
    shape(card).anchor({0.5f, 1}).pivot({0.5f, 1}).size(kWideCard, height).position(0, -top);
    shape(*disc).anchor({0, 0.5f}).pivot({0, 0.5f}).size(side, side).position(24, 0);
    const float left = 24 + side + 24;
    shape(*title)
        .anchors({0, 1}, {1, 1})
        .pivot({0, 1})
        .size(-(left + 24), 2.4f * 40 * k)
        .position(left, -16);
    shape(*chip).anchor({0, 0}).pivot({0, 0}).size(200 * k, 60 * k).position(left, 20);
    shape(*stars).anchor({0, 0}).pivot({0, 0}).size(300 * k, 60 * k).position(left, 20);
}

void arrangeScreen(GameObject& canvas, float k) {
    arrangeHeader(canvas, k);
    GameObject* view = canvas.findChild("CategoriasVista");
    GameObject* list = view ? view->findChild("Categorias") : nullptr;
    auto* scroll = view ? view->getComponent<engine::ui::ScrollRect>() : nullptr;
    if (!list || !scroll) {
        return;
    }
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        arrangeCard(list->child(i), i, k);
    }
    scroll->setEnabled(k > 1);
    // Only a list that scrolls can give up its top to the notice that progress cannot be saved;
    // the plain one keeps its place (the notice ends above its cards' words there). Given back
    // before the view is laid out again.
    if (auto* clear = view->getComponent<shell::ClearOfNotice>()) {
        clear->setEnabled(k > 1);
    }
    shape(*list).anchors({0, 1}, {1, 1}).pivot({0.5f, 1});
    if (k <= 1) {
        // Plain, the two columns fit under the header: the view neither clips nor scrolls.
        engine::ui::stretch(*view, {0, kBarHeight + kListTop, 0, 0});
        shape(*list).size(0, 1680).position(0, 0);
        return;
    }
    // Where the list is scrolled to stays the player's: laying out again keeps it.
    engine::ui::stretch(*view, {0, headerHeight(k), 0, 0});
    const auto cards = static_cast<float>(list->childCount());
    const float length = 2 * kListTop + cards * cardHeight(k) + (cards - 1) * kCardGap;
    shape(*list).size(0, length);
}

} // namespace ballgame::categorylayout
