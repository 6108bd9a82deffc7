/*
 * Delays each popup by invoking a registered operation by name, which then finds the PopupOpener
 * on the matching object and opens it. The start popup is requested from start; the win and
 * game-over popups wait for a call to salePopupWin or salePopupGameOver.
 */
#include "ballgame/activaPopUpMojonero.hpp"

#include "ballgame/SceneParts.hpp"
#include "shell/PopupOpener.hpp"

namespace ballgame {

void activaPopUpMojonero::declareOperations(engine::OperationTable& table) {
    table.add("SalePopup", &activaPopUpMojonero::SalePopup);
    table.add("salePopupWinConRetraso", &activaPopUpMojonero::salePopupWinConRetraso);
    table.add("salePopupGameOverConRetraso", &activaPopUpMojonero::salePopupGameOverConRetraso);
}

void activaPopUpMojonero::start() {
    invoke("SalePopup", kDelay);
}

void activaPopUpMojonero::SalePopup() {
    if (auto* opener = parts::of<shell::PopupOpener>(popUpInicio)) {
        opener->OpenPopup();
    }
}

void activaPopUpMojonero::salePopupWin() {
    // The string must match a name registered in declareOperations.
    invoke("salePopupWinConRetraso", kDelay);
}

void activaPopUpMojonero::salePopupGameOver() {
    invoke("salePopupGameOverConRetraso", kDelay);
}

void activaPopUpMojonero::salePopupWinConRetraso() {
    if (auto* opener = parts::of<shell::PopupOpener>(popUpWin)) {
        // Set before OpenPopup, so the opener already holds the index when it runs.
        opener->indice = 1;
        opener->OpenPopup();
    }
}

void activaPopUpMojonero::salePopupGameOverConRetraso() {
    if (auto* opener = parts::of<shell::PopupOpener>(popUpGameOver)) {
        opener->OpenPopup();
    }
}

} // namespace ballgame
