/*
 * Copies the seven texts of one answer outcome out of the round's controller. Each outcome has a
 * table of pointers to members, so the choice of outcome is made once and a single loop then reads
 * the fields from whichever controller is passed in. All tables must keep the same language order,
 * since the position in the table becomes the position in the result.
 */
#include "party/AnswerMessages.hpp"

#include "party/ControladorJuegoVerdades.hpp"

namespace party {

namespace {

using Controller = ControladorJuegoVerdades;
using Messages = std::string Controller::*[7];

// The answer messages of each outcome, in language-index order.
constexpr Messages kYesMatches = {
    &Controller::textoPulsaSiCoincideEspa, &Controller::textoPulsaSiCoincideIng,
    &Controller::textoPulsaSiCoincideFr,   &Controller::textoPulsaSiCoincideAl,
    &Controller::textoPulsaSiCoincideCh,   &Controller::textoPulsaSiCoincideIt,
    &Controller::textoPulsaSiCoincidePr};
constexpr Messages kYesDiffers = {
    &Controller::textoPulsaSiNoCoincideEspa, &Controller::textoPulsaSiNoCoincideIng,
    &Controller::textoPulsaSiNoCoincideFr,   &Controller::textoPulsaSiNoCoincideAl,
    &Controller::textoPulsaSiNoCoincideCh,   &Controller::textoPulsaSiNoCoincideIt,
    &Controller::textoPulsaSiNoCoincidePr};
// Mind the field names: textoPulsaNoCoincide belongs to a No that matches, while the doubled
// textoPulsaNoNoCoincide below belongs to a No that differs.
constexpr Messages kNoMatches = {
    &Controller::textoPulsaNoCoincideEspa, &Controller::textoPulsaNoCoincideIng,
    &Controller::textoPulsaNoCoincideFr,   &Controller::textoPulsaNoCoincideAl,
    &Controller::textoPulsaNoCoincideCh,   &Controller::textoPulsaNoCoincideIt,
    &Controller::textoPulsaNoCoincidePr};
constexpr Messages kNoDiffers = {
    &Controller::textoPulsaNoNoCoincideEspa, &Controller::textoPulsaNoNoCoincideIng,
    &Controller::textoPulsaNoNoCoincideFr,   &Controller::textoPulsaNoNoCoincideAl,
    &Controller::textoPulsaNoNoCoincideCh,   &Controller::textoPulsaNoNoCoincideIt,
    &Controller::textoPulsaNoNoCoincidePr};

} // namespace

void answerMessages(const ControladorJuegoVerdades& round, TIPO_COINCIDENCIA outcome,
                    std::string (&texts)[7]) {
    // Stays null for a value outside the four outcomes; the loop then empties all seven texts, so
    // none is left over from an earlier call.
    const Messages* chosen = nullptr;
    switch (outcome) {
    case TIPO_COINCIDENCIA::PULSADO_SI_COINCIDE:
        chosen = &kYesMatches;
        break;
    case TIPO_COINCIDENCIA::PULSADO_SI_NO_COINCIDE:
        chosen = &kYesDiffers;
        break;
    case TIPO_COINCIDENCIA::PULSADO_NO_SI_COINCIDE:
        chosen = &kNoMatches;
        break;
    case TIPO_COINCIDENCIA::PULSADO_NO_NO_COINCIDE:
        chosen = &kNoDiffers;
        break;
    }
    for (std::size_t i = 0; i < 7; ++i) {
        // For PULSADO_NO_SI_COINCIDE, i = 1 copies textoPulsaNoCoincideIng.
        texts[i] = chosen ? round.*(*chosen)[i] : std::string();
    }
}

} // namespace party
