#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Vec3.hpp"

#include <cstdint>
#include <vector>

namespace ballgame {

// Owns the level's ball templates: sizes them, shuffles them, places the first balls in a fixed
// layout and then drops one ball every `generationTime` seconds from above.
class ballsGenerator : public engine::ComponentOf<ballsGenerator> {
public:
    using Object = engine::Ref<engine::GameObject>;

    static constexpr std::size_t kTemplates = 60;
    static constexpr double kFirstDrop = 5;

    Object controladorSettingEnJuego;
    engine::Ref<engine::audio::AudioSource> source;
    engine::audio::ClipPtr bubbleCorrect;
    std::int32_t tamanoBola = 2;
    float tamanoBolaFinal = 0.54f;
    std::int32_t numeroQueCaenAlPrincipio = 0;
    engine::Vec3 scalaBola{0.54f, 0.54f, 1};
    std::vector<Object> tempCorrectBalls;
    std::vector<Object> ballsArray = std::vector<Object>(20);
    float generationTime = 2;
    bool isInGeneration = true;
    std::int32_t batutaGeneracion = 0;
    std::int32_t correctCounterArray = 49;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void start() override;

    void generateInitialBalls();
    void generateBalls();
    void correctSound();
    void createBubbleArrays();

    // Ball size of a size class; `fallback` for any other class.
    static float sizeFor(std::int32_t sizeClass, float fallback);
    // Where the n-th initial ball (1..14) goes: its X and its height above the generator.
    struct Place {
        float x;
        float yOffset;
    };
    static Place initialPlace(int n, int count);

private:
    engine::GameObject* dropAt(std::size_t index, engine::Vec3 at);
};

} // namespace ballgame
