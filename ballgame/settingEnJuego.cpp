#include "ballgame/settingEnJuego.hpp"

#include "ballgame/IdiomaPreguntas.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/estadoJuego.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"

namespace ballgame {

void settingEnJuego::declareOperations(engine::OperationTable& table) {
    table.add("cambiarIdioma", &settingEnJuego::cambiarIdioma);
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
        std::int32_t& setting = holder->datos.idioma;
        if (setting == 0 || setting == 1) {
            setting = 1 - setting;
        }
        holder->Guardar();
        IdiomaPreguntas::store(prefs, setting);
        return;
    }
    std::int32_t now = IdiomaPreguntas::toSetting(prefs.getInt(IdiomaPreguntas::kKey, 0));
    IdiomaPreguntas::store(prefs, now == 0 ? 1 : 0);
}

void settingEnJuego::cambiarMusica() {
    auto* source = parts::of<engine::audio::AudioSource>(objetoConMusica);
    musica = !musica;
    if (source) {
        musica ? source->unPause() : source->pause();
    }
    parts::write(musicaActivado, musica ? "Activado" : "Desactivado");
}

void settingEnJuego::cambiarSonidoFx() {
    parts::write(fxActivado, sonidoFx ? "Desactivado" : "Activado");
    sonidoFx = !sonidoFx;
}

} // namespace ballgame
