/*
 * Handles the switches a player can change during a level. The language lives in the saved-state
 * holder, so a change there is followed by rewriting the question and the labels, saving the
 * holder and storing the preference; without a holder only the preference changes. Music and
 * effects are plain flags of this component: the music flag pauses or resumes a source at once,
 * while the effects flag is only read by whoever asks effectsOn().
 */
#include "ballgame/settingEnJuego.hpp"

#include "ballgame/IdiomaPreguntas.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/estadoJuego.hpp"
#include "ballgame/question.hpp"
#include "ballgame/questionGenerator.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"

#include <iterator>

namespace ballgame {

void settingEnJuego::declareOperations(engine::OperationTable& table) {
    table.add("cambiarIdioma", &settingEnJuego::cambiarIdioma);
    table.add("cambiarPreguntaActualParche", &settingEnJuego::cambiarPreguntaActualParche);
    table.add("cambiarTextosSetting", &settingEnJuego::cambiarTextosSetting);
    table.add("cambiarMusica", &settingEnJuego::cambiarMusica);
    table.add("cambiarSonidoFx", &settingEnJuego::cambiarSonidoFx);
}

bool settingEnJuego::effectsOn(const Object& controladorSetting) {
    auto* setting = parts::of<settingEnJuego>(controladorSetting);
    return setting != nullptr && setting->sonidoFx;
}

void settingEnJuego::cambiarIdioma() {
    engine::Prefs& prefs = engine().prefs();
    if (estadoJuego* holder = estadoJuego::estadojuego.get()) {
        // A reference into the holder: the flip has to come first, because cambiarTextosSetting()
        // reads the same field and Guardar() is called on that holder.
        std::int32_t& setting = holder->datos.idioma;
        // 1 - setting swaps 0 and 1; another value is left as it is.
        if (setting == 0 || setting == 1) {
            setting = 1 - setting;
        }
        cambiarPreguntaActualParche();
        cambiarTextosSetting();
        holder->Guardar();
        IdiomaPreguntas::store(prefs, setting);
        return;
    }
    // The stored number is converted to the 0 or 1 setting before it is flipped, and store() takes
    // that setting again.
    std::int32_t now = IdiomaPreguntas::toSetting(prefs.getInt(IdiomaPreguntas::kKey, 0));
    IdiomaPreguntas::store(prefs, now == 0 ? 1 : 0);
}

void settingEnJuego::cambiarPreguntaActualParche() {
    auto* driver = parts::of<questionGenerator>(questionGeneratorObject);
    auto* asked = driver ? parts::of<question>(driver->tempQuestion) : nullptr;
    if (!asked) {
        return;
    }
    // The order matters, as tempNumeroPregunta indexes it: 0 to 3 are the English wordings and 4
    // to 7 the others, so 5 picks textQuestion2.
    const std::string* wordings[] = {&asked->textEnglishQuestion,  &asked->textEnglishQuestion2,
                                     &asked->textEnglishQuestion3, &asked->textEnglishQuestion4,
                                     &asked->textQuestion,         &asked->textQuestion2,
                                     &asked->textQuestion3,        &asked->textQuestion4};
    const std::int32_t n = driver->tempNumeroPregunta;
    // A number outside the table leaves the shown text alone.
    if (n >= 0 && n < static_cast<std::int32_t>(std::size(wordings))) {
        parts::write(preguntaTemporalActual, *wordings[n]);
    }
}

void settingEnJuego::cambiarTextosSetting() {
    const estadoJuego* holder = estadoJuego::estadojuego.get();
    // -1 stands for a missing holder and fails the check below, so the labels keep their text.
    const std::int32_t language = holder ? holder->datos.idioma : -1;
    if (language != 0 && language != 1) {
        return;
    }
    // The rows hold references to this component's members, not copies, so the table must not
    // outlive the call.
    const struct {
        const Object& label;
        const char* spanish;
        const char* english;
    } labels[] = {
        {idiomaText, "Idioma", "Language"},
        {idiomaText2, "Idioma actual Español", "Actual language English"},
        {efectosDeSonido, "Efectos de Sonido", "Sound effects"},
        {efectosDeSonido2, "Activado", "Enabled"},
        {musicaDeFondo, "Música de fondo", "Music"},
        {musicaDeFondo2, "Activado", "Enabled"},
        {textoHablado, "Texto hablado", "Speech text"},
        {textoHablado2, "Activado", "Enabled"},
        {politicaDePrivacidad, "Política de privacidad", "Privacy politics"},
        {politicaDePrivacidad2, "Leer política de privacidad", "Read privacy politics"},
        {tutorial, "Tutorial", "Tutorial"},
        {tutorial2, "Volver a ver tutorial", "Watch tutorial again"},
        {facebookText, "Facebook", "Facebook"},
        {facebookText2, "Actualmente conectado", "Conected"},
        {googleText, "GooglePlay", "GooglePlay"},
        {googleText2, "Actualmente Conectado", "Conected"},
        {nivelText, "Nivel", "Level"},
    };
    for (const auto& entry : labels) {
        parts::write(entry.label, language == 1 ? entry.english : entry.spanish);
    }
}

void settingEnJuego::cambiarMusica() {
    auto* source = parts::of<engine::audio::AudioSource>(objetoConMusica);
    // The flag and its text change even when no audio source is found.
    musica = !musica;
    if (source) {
        musica ? source->unPause() : source->pause();
    }
    parts::write(musicaActivado, musica ? "Activado" : "Desactivado");
}

void settingEnJuego::cambiarSonidoFx() {
    // Written before the flip, so the test looks reversed: with effects on, it writes
    // "Desactivado" and then turns them off.
    parts::write(fxActivado, sonidoFx ? "Desactivado" : "Activado");
    sonidoFx = !sonidoFx;
}

} // namespace ballgame
