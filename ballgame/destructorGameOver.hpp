#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace ballgame {

class iconBall;

// The end of a level: removes the remaining balls one by one, with smoke and a sound, then
// opens the win or game-over popup.
class destructorGameOver : public engine::ComponentOf<destructorGameOver> {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object humoBueno;
    Object humoChungo;
    Object humoTemp;
    float tiempoDestruirEsferas = 0.12f;
    std::string nombreObjetoColisionado;
    std::vector<engine::audio::ClipPtr> sonidoDestructor;
    Object tempSonidoDestructor; // carries an AudioSource
    Object tempBola;
    Object scoreControll;
    bool tempLectura = false;
    std::vector<engine::Ref<iconBall>> arrayBurbujasParaGameOver;
    std::int32_t numeroDeEsferasSupervivientes = 0;
    Object popUpMojoneris;

    static void declareOperations(engine::OperationTable& table);
    void start() override;
    void update() override;

    void gameOverGenerated(const engine::Notification& notification);
    void generatedYouWin();
    void destruirEsferasNuevo();
    void DestruirBola();

private:
    engine::Routine removal();
    void startRemoval(std::int32_t mark);
    void openPopup(std::int32_t mark);
    bool removing_ = false;
    // 1 after a win, 2 after a game over: the mark of the last ball removed, else of the end.
    std::int32_t lastMark_ = 0;
    bool madeKinematic_ = false;
};

} // namespace ballgame
