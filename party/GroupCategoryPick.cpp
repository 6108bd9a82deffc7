/*
 * Fills a scrolling grid with one card per category of the game controller and starts a group
 * round on the one pressed. Each showing rebuilds the cards from a template, with lock state and
 * the group's stored progress read afresh. A press goes by the category's index to Elige, which
 * either shows a short locked notice or hands that index to the round panel and hides this screen.
 * Going back leads to the names panel or, without one, to the menu.
 */
#include "party/GroupCategoryPick.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "party/ControlaJuego.hpp"
#include "party/GroupCategoryCard.hpp"
#include "party/GroupNamesPanel.hpp"
#include "party/GroupPlayers.hpp"
#include "party/GroupRoundPlay.hpp"
#include "party/GroupScreens.hpp"
#include "party/ObjectParts.hpp"
#include "party/cambioTexto.hpp"

#include <algorithm>

namespace party {

void GroupCategoryPick::declareOperations(engine::OperationTable& table) {
    table.add("PulsaAtras", &GroupCategoryPick::PulsaAtras);
    table.add("OcultaAviso", &GroupCategoryPick::OcultaAviso);
}

ControlaJuego* GroupCategoryPick::game() const {
    return ControlaJuego::instance.get();
}

void GroupCategoryPick::onEnable() {
    groupscreens::holdMenuBackKey(game());
    parts::setShown(avisoBloqueada, false);
    fill();
}

void GroupCategoryPick::update() {
    // The names screen gives the menu its back key again as it leaves for this one.
    groupscreens::holdMenuBackKey(game());
    if (groupscreens::takeBack(engine())) {
        PulsaAtras();
    }
}

void GroupCategoryPick::fill() {
    engine::GameObject* list = contenido.get();
    engine::GameObject* card = plantillaTarjeta.get();
    ControlaJuego* g = game();
    if (!list || !card || !g) {
        engine().log().warning("GroupCategoryPick: list, card or game controller missing");
        return;
    }
    // The cards of an earlier showing go at the end of the frame; hidden, the grid skips them.
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        list->child(i).setActive(false);
        engine().destroy(list->child(i));
    }
    // The index ties a card to its record: the press listener passes the same number to Elige.
    for (std::size_t i = 0; i < g->categoriaDatos.size(); ++i) {
        engine::GameObject& copy = engine().instantiate(*card, list);
        copy.setName("GroupCategory");
        copy.setActive(true);
        fillCard(copy, i);
    }
    if (auto* grid = list->getComponent<engine::ui::GridLayoutGroup>()) {
        const auto columns = static_cast<std::size_t>(std::max(grid->columns, 1));
        // Rounds up so that a partly filled last row counts: 7 categories in 3 columns give (7 +
        // 2) / 3 = 3 rows. The number comes from the records, not the children, since the old
        // cards are still in the list during this frame. At least one column is assumed, which
        // avoids dividing by zero.
        const std::size_t rows = (g->categoriaDatos.size() + columns - 1) / columns;
        list->rect().sizeDelta.y = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows);
    }
}

// Relies on fill() having checked the game controller and kept the index in range. A card without
// its GroupCategoryCard stays as the template made it and gets no press listener.
void GroupCategoryPick::fillCard(engine::GameObject& card, std::size_t index) {
    const ItemCategoria& record = game()->categoriaDatos[index];
    auto* parts = card.getComponent<GroupCategoryCard>();
    if (!parts) {
        return;
    }
    if (auto* image = card.getComponent<engine::ui::Image>()) {
        image->color = record.colorBotonCat;
    }
    if (auto* icon = parts::of<engine::ui::Image>(parts->icono)) {
        icon->sprite = record.iconoBotonCat;
    }
    if (auto* title = parts::of<cambioTexto>(parts->titulo)) {
        const std::string titles[7] = {
            record.textoTituloCategoriaSpain,    record.textoTituloCategoriaIngles,
            record.textoTituloCategoriaFrances,  record.textoTituloCategoriaAleman,
            record.textoTituloCategoriaChino,    record.textoTituloCategoriaItaliano,
            record.textoTituloCategoriaPortugues};
        title->setVariants(titles);
        title->CompruebaIdioma();
    }
    const bool open = groupscreens::unlocked(engine(), record);
    const int count = static_cast<int>(groupscreens::questionsOf(record).size());
    // Stored progress can exceed the number of questions now playable: a stored 12 with 10
    // questions is shown as 10/10, so the bar never passes full.
    const int passed = std::clamp(
        engine().prefs().getInt(GroupPlayers::progressKey(record.KeyCateBoton), 0), 0, count);
    parts::setText(parts->contador, std::to_string(passed) + "/" + std::to_string(count));
    parts::setFill(parts->barra, count > 0 ? static_cast<float>(passed) / count : 0.0f);
    parts::setShown(parts->contador, open);
    if (engine::GameObject* bar = parts->barra.get(); bar && bar->parent()) {
        bar->parent()->setActive(open); // the bar's track with its fill
    }
    parts::setShown(parts->candado, !open);
    if (auto* button = card.getComponent<engine::ui::Button>()) {
        engine::Ref<GroupCategoryPick> self(*this);
        // The listener holds a reference it checks on each press, and an index rather than the
        // record, so it keeps no pointer into the category list.
        button->addListener([self, index] {
            if (GroupCategoryPick* pick = self.get()) {
                pick->Elige(index);
            }
        });
    }
}

// The lock is checked again at the press, not taken from the card's look. This screen hides only
// once a round panel is found, so each early return leaves the pick usable.
void GroupCategoryPick::Elige(std::size_t index) {
    ControlaJuego* g = game();
    if (!g || index >= g->categoriaDatos.size()) {
        return;
    }
    const ItemCategoria& record = g->categoriaDatos[index];
    if (!groupscreens::unlocked(engine(), record)) {
        parts::setShown(avisoBloqueada, true);
        // A second press on a locked card drops the pending hide, so the notice stays for its full
        // time from the latest press.
        cancelInvoke("OcultaAviso");
        invoke("OcultaAviso", segundosAviso);
        return;
    }
    if (groupscreens::questionsOf(record).empty()) {
        engine().log().warning("GroupCategoryPick: \"" + record.KeyCateBoton +
                               "\" has no questions to play");
        return;
    }
    auto* round = parts::of<GroupRoundPlay>(panelRonda);
    if (!round) {
        engine().log().warning("GroupCategoryPick: no round panel");
        return;
    }
    panelRonda->setActive(true);
    round->empieza(index);
    gameObject().setActive(false);
}

void GroupCategoryPick::OcultaAviso() {
    parts::setShown(avisoBloqueada, false);
}

// Serves both the named operation and the back key taken in update(). The names panel opens
// through its own component if it has one and is otherwise just activated.
void GroupCategoryPick::PulsaAtras() {
    ControlaJuego* g = game();
    if (g) {
        engine::GameObject* sound = engine().findWithTag("Sound");
        auto* source = sound ? sound->getComponent<engine::audio::AudioSource>() : nullptr;
        if (source && g->audioAtrasEscape) {
            source->playOneShot(g->audioAtrasEscape);
        }
    }
    engine::GameObject* names = groupscreens::find(engine(), groupscreens::kNamesPanel);
    if (auto* panel = names ? names->getComponent<GroupNamesPanel>() : nullptr) {
        panel->Abre();
    } else if (names) {
        names->setActive(true);
    } else {
        groupscreens::openMenu(g);
    }
    gameObject().setActive(false);
}

} // namespace party
