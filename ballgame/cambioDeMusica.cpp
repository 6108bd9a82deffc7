/*
 * Swaps the background music for the popup's own looping clip, and on the win popup shows as many
 * stars as the score object holds. awake looks that object up, so start can read it.
 */
#include "ballgame/cambioDeMusica.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cctype>

namespace ballgame {

void cambioDeMusica::awake() {
    objetoPuntuacion = engine().find(names::kControlScore);
}

bool cambioDeMusica::isWinPopup(const std::string& name) {
    const std::string wanted = names::kWinPopupName;
    // Equal lengths are checked first, because std::equal reads as many characters from the second
    // string as the first has.
    return name.size() == wanted.size() &&
           std::equal(name.begin(), name.end(), wanted.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

void cambioDeMusica::start() {
    if (auto* music = parts::of<engine::audio::AudioSource>(objetoMusicaFondo)) {
        music->clip = nuevaMusica;
        music->loop = true;
        music->play();
    }
    if (!isWinPopup(gameObject().name())) {
        return;
    }
    auto* score = parts::of<scoreControll>(objetoPuntuacion);
    // Without a score object all three stars are hidden; with 2, the left and middle ones show.
    int stars = score ? score->numeroDeEstrellas : 0;
    engine::showIfAlive(estrellaIzquierda, stars >= 1);
    engine::showIfAlive(estrellaMedia, stars >= 2);
    engine::showIfAlive(estrellaDerecha, stars >= 3);
}

} // namespace ballgame
