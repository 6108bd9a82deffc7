/*
 * Fills a category's progress bars and high score from stored totals. Everything is read once in
 * awake, so later changes to the preferences do not show on this instance.
 */
#include "ballgame/EstadisticasCategoria.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

namespace ballgame {

void EstadisticasCategoria::awake() {
    const engine::Prefs& prefs = engine().prefs();
    nivelesConseguidos = prefs.getInt(keyCompletadoNiveles, 0);
    estrellasConseguidas = prefs.getInt(keyCompletadoEstrellas, 0);
    // The cast makes this a floating-point division, so a partly finished category gives a
    // fraction for fillAmount.
    porcientoNiveles = static_cast<float>(nivelesConseguidos) / kNiveles;
    porcientoEstrellas = static_cast<float>(estrellasConseguidas) / kEstrellas;
    if (objetoRellenoNiveles) {
        objetoRellenoNiveles->fillAmount = porcientoNiveles;
    }
    if (objetoRellenoEstrellas) {
        objetoRellenoEstrellas->fillAmount = porcientoEstrellas;
    }
    HightScoreDatos = prefs.getInt(keyHighScoreCatTotal, 0);
    if (objetoHighScoreNivel) {
        objetoHighScoreNivel->text = std::to_string(HightScoreDatos);
    }
}

} // namespace ballgame
