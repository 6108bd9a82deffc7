#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Opens the level's start, win and game-over popups, each a tenth of a second after it is asked.
class activaPopUpMojonero : public engine::ComponentOf<activaPopUpMojonero> {
public:
    static constexpr double kDelay = 0.1;

    // Each carries a PopupOpener.
    engine::Ref<engine::GameObject> popUpInicio;
    engine::Ref<engine::GameObject> popUpWin;
    engine::Ref<engine::GameObject> popUpGameOver;

    static void declareOperations(engine::OperationTable& table);
    void start() override;

    void SalePopup();
    void salePopupWin();
    void salePopupGameOver();
    void salePopupWinConRetraso();
    void salePopupGameOverConRetraso();
};

} // namespace ballgame
