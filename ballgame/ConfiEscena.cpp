/*
 * Pushes one level's settings into the components that run the level. awake hands out numbers,
 * preference keys, messages, music, labels and scene names, then ponerTexturasAIconos spreads the
 * icons and questions over the balls; start only begins the music. Each target is looked up
 * through its scene object and skipped when absent, so a level scene may leave some of them out.
 * Components that read these values must do so after this awake has run.
 */
#include "ballgame/ConfiEscena.hpp"

#include "ballgame/ContenidoNivel.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/cambioDeMusica.hpp"
#include "ballgame/magics.hpp"
#include "ballgame/mensajePerdiste.hpp"
#include "ballgame/question.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/SceneTransition.hpp"

#include <algorithm>

namespace ballgame {

std::string ConfiEscena::levelLabel(std::int32_t numero) {
    // The zero is fixed text, not padding worked out from the number: level 3 gives "NIVEL 03".
    return "NIVEL 0" + std::to_string(numero);
}

void ConfiEscena::awake() {
    engine::showIfAlive(objetoQueContieneArrayPreguntas, false);
    // Shown only until the label written further down in this method replaces it on the same
    // object.
    parts::write(objetoNumeroNivel, std::to_string(numeroNivel));
    if (auto* powers = parts::of<magics>(objetoControlMagic)) {
        powers->tiempoReloj = tiempoPuertaConf;
    }
    if (auto* score = parts::of<scoreControll>(objetoControlScrore)) {
        // The score component counts down from the same number that the two bubble labels show
        // below, so all three must come from numeroBubbles.
        score->ballCountDown = numeroBubbles;
        score->keyScore = keyScore;
        score->keyHighScore = keyHighScore;
        score->KeyCantidadNiveles = KeyCompletadoNiveles;
        score->KeyCantidadEstrellas = KeyCompletadoEstrellas;
        score->KeyEstrellasNivelWin = KeyEstrellasNivel;
        score->keyNivelSiguiente = KeyNivelSiguienteDesbloquea;
        score->keyNivelActual = KeyNivel;
    }
    if (auto* lost = parts::of<mensajePerdiste>(objetoMensajesPerdistes)) {
        // Grows the list to at least four entries but never shortens it: 2 become 4, while 6 stay
        // 6.
        lost->mensajesPerdiste.resize(std::max<std::size_t>(lost->mensajesPerdiste.size(), 4));
        // Bounded by both lists: with three configured messages, the fourth entry keeps what it
        // had.
        for (std::size_t i = 0; i < 4 && i < MensajesCuandoPierdes.size(); ++i) {
            lost->mensajesPerdiste[i] = MensajesCuandoPierdes[i];
        }
    }
    parts::write(numeroBubblesMarcador, std::to_string(numeroBubbles));
    parts::write(objetoNumeroBubblePopUp, std::to_string(numeroBubbles));
    // This object receives the pace and size of the balls; the list of balls is reached through
    // objetoQueContieneArrayIconos instead. Both lookups expect a ballsGenerator.
    if (auto* generator = parts::of<ballsGenerator>(objetoControladorVelocidad)) {
        generator->generationTime = velocidadEntreIconos;
        generator->tamanoBola = tamanoDeLasBolas;
        generator->numeroQueCaenAlPrincipio = numeroBolasCaenComienza;
    }
    if (auto* music = parts::of<engine::audio::AudioSource>(objetoMusicaFondo)) {
        music->clip = musicaFondo;
        // A missing "music_on" entry reads as 0, so the source then keeps the volume it already
        // had. The clip is assigned either way.
        if (engine().prefs().getInt("music_on", 0) == 1) {
            music->volume = volumenMusicaFondo;
        }
    }
    if (auto* change = parts::of<cambioDeMusica>(objetoMusicaGameOver)) {
        // Only hands the clip over; the cambioDeMusica component decides when it is used.
        change->nuevaMusica = musicaGameOver;
    }
    if (auto* change = parts::of<cambioDeMusica>(objetoMusicaGanador)) {
        change->nuevaMusica = musicaGanador;
    }
    parts::write(objetoTituloCategoria, nombreCategoria);
    parts::write(objetoNumeroNivel, levelLabel(numeroNivel));
    parts::write(objetoNumeroNivelWin, levelLabel(numeroNivel));
    parts::write(objetoNumeroNivelWinSiguiente, "0" + std::to_string(numeroNivel + 1));
    parts::write(objetoNumeroNivelJuego, levelLabel(numeroNivel));
    parts::write(objetoNumeroNivelGameOver, levelLabel(numeroNivel));
    parts::paint(objetoFondo, texturaFondo);
    // The pairs hold references to members, so no object reference or string is copied, and they
    // need not outlive this method.
    const std::pair<const Object&, const std::string&> targets[] = {
        {objetoJugarSiguiente, nombreEscenaSiguiente},
        {objetoJugarOtraVez, nombreEscena},
        {objetoJugarSiguienteGO, nombreEscena}};
    for (const auto& [button, scene] : targets) {
        if (auto* transition = parts::of<shell::SceneTransition>(button)) {
            transition->scene = scene;
        }
    }
    ponerTexturasAIconos();
}

void ConfiEscena::start() {
    // Waits for start because awake has to put the level's clip and volume on the source first.
    if (auto* music = parts::of<engine::audio::AudioSource>(objetoMusicaFondo)) {
        music->play();
    }
}

// Uses one index for everything: ball i gets icon i, and question object i gets the Spanish and
// English texts i. Lists of different lengths are allowed, and an entry without a partner is left
// as it was. Without the generator or the content nothing is changed, not even the question range.
void ConfiEscena::ponerTexturasAIconos() {
    auto* generator = parts::of<ballsGenerator>(objetoQueContieneArrayIconos);
    // The namespace is needed because the member ContenidoNivel hides the class of the same name
    // here.
    auto* content = parts::of<ballgame::ContenidoNivel>(ContenidoNivel);
    auto* driver = parts::of<questionGenerator>(objetoQueContieneArrayPreguntas);
    if (!generator || !content) {
        return;
    }
    for (std::size_t i = 0; i < generator->ballsArray.size(); ++i) {
        if (const Object& ball = generator->ballsArray[i];
            ball && i < content->texturaDeLosIconos.size()) {
            parts::paintInChildren(*ball, content->texturaDeLosIconos[i]);
        }
        // No question object for this ball; the loop goes on because later balls may still need
        // their icon.
        if (!driver || i >= driver->testQuestion1.size()) {
            continue;
        }
        if (auto* q = parts::of<question>(driver->testQuestion1[i])) {
            if (i < content->preguntasDeLosIconos1Esp.size()) {
                q->textQuestion = content->preguntasDeLosIconos1Esp[i];
            }
            if (i < content->preguntasDeLosIconos1Ing.size()) {
                q->textEnglishQuestion = content->preguntasDeLosIconos1Ing[i];
            }
        }
    }
    // The question driver is optional: icons are painted without it, and only the texts and this
    // range depend on it.
    if (driver) {
        driver->valorInicialRangoPregunta = 0;
        driver->valorFinalRangoPregunta = 1;
    }
}

} // namespace ballgame
