#pragma once

#include "engine/Component.hpp"

#include <cstddef>

namespace party {

class ControlaJuego;

// The group's category pick: the categories the category screen offers (family mode leaves out
// the same ones), each with the group's own progress. A locked category stays locked here: it
// is unlocked on the category screen, by its video.
class GroupCategoryPick : public engine::ComponentOf<GroupCategoryPick> {
public:
    // The list the cards are made in (a GridLayoutGroup).
    engine::Ref<engine::GameObject> contenido;
    // A hidden card with GroupCategoryCard.
    engine::Ref<engine::GameObject> plantillaTarjeta;
    // The round's panel (GroupRoundPlay), shown when a category is picked.
    engine::Ref<engine::GameObject> panelRonda;
    // Says, for a moment, that a locked category is unlocked on the category screen.
    engine::Ref<engine::GameObject> avisoBloqueada;
    float segundosAviso = 2.5f;

    static void declareOperations(engine::OperationTable& table);

    void onEnable() override;
    void update() override;

    // The card of category `index` of the catalogue was pressed.
    void Elige(std::size_t index);
    // Back to the names, or to the main menu without them.
    void PulsaAtras();
    void OcultaAviso();

private:
    void fill();
    void fillCard(engine::GameObject& card, std::size_t index);
    ControlaJuego* game() const;
};

} // namespace party
