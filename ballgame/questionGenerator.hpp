#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class TextToSpeech;
}

namespace ballgame {

// The question driver: picks the next question among those whose icon a ball in the scene
// bears, shows it in the chosen language, reads it aloud and tells the balls.
class questionGenerator : public engine::ComponentOf<questionGenerator> {
public:
    using Object = engine::Ref<engine::GameObject>;

    std::string animacionVueltaMarco; // clip name on the frame's Animation
    std::vector<Object> testQuestion1 = std::vector<Object>(20);
    Object displayText;
    std::int32_t tempQuestionId = 0;
    Object tempQuestion;
    std::vector<Object> ballsInScene;
    engine::Ref<engine::audio::AudioSource> source;
    engine::audio::ClipPtr sonidoPregunta;
    std::int32_t sumRepeat = 0;
    std::vector<Object> tempMagnets;
    Object auraMagiaTiempo;
    std::int32_t tempNumeroPregunta = 0;
    Object marcoPregunta;
    bool boleanoParaqueTablonNoDeMasVueltas = false;
    bool pararDeHacerPreguntas = false;
    std::int32_t valorInicialRangoPregunta = 0;
    std::int32_t valorFinalRangoPregunta = 1;
    bool activarTextoHablado = false;
    std::int32_t idiomaTextoHablado = 0; // 1 English (United Kingdom), 0 Spanish (Spain)
    std::string preguntaActiva;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    void showQuestion();
    void ballFounded(const engine::Notification& notification);
    void gameOverGenerated();
    void ActivarVoz();
    void DesactivarVoz();
    void HablaLaPregunta();

private:
    engine::Routine chooseQuestion();
    void display(const std::string& text);
    void playQuestionSound();
    platform::TextToSpeech* voice() const;
};

} // namespace ballgame
