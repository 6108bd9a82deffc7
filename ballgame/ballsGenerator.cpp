/*
 * Sizes and shuffles the ball templates in awake, then in start places the opening balls and
 * schedules the timed drops. The templates are used from the highest index down: the opening balls
 * take the top ones, and correctCounterArray marks the next one to drop. Each drop schedules the
 * following one, so the chain ends when the counter falls below zero or isInGeneration is off.
 */
#include "ballgame/ballsGenerator.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/iconBall.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Engine.hpp"

#include <array>
#include <utility>

namespace ballgame {
namespace {

constexpr std::array<ballsGenerator::Place, 14> kLayout = {{{0.71f, 0},
                                                            {-2.06f, 0},
                                                            {1.5f, 1.5f},
                                                            {-1.5f, 1.5f},
                                                            {2.1f, 0},
                                                            {0, 1.5f},
                                                            {0.71f, 3.0f},
                                                            {-0.68f, 0},
                                                            {-2.06f, 3.0f},
                                                            {-0.68f, 3.0f},
                                                            {2.1f, 3.0f},
                                                            {-1.5f, 4.5f},
                                                            {0, 4.5f},
                                                            {1.5f, 4.5f}}};

} // namespace

void ballsGenerator::declareOperations(engine::OperationTable& table) {
    table.add("generateBalls", &ballsGenerator::generateBalls);
    table.add("generateInitialBalls", &ballsGenerator::generateInitialBalls);
    table.add("correctSound", &ballsGenerator::correctSound);
}

float ballsGenerator::sizeFor(std::int32_t sizeClass, float fallback) {
    switch (sizeClass) {
    case 1:
        return 0.47f;
    case 2:
        return 0.54f;
    case 3:
        return 0.65f;
    default:
        return fallback;
    }
}

ballsGenerator::Place ballsGenerator::initialPlace(int n, int count) {
    if (n == 1 && count == 1) {
        return {0, 0};
    }
    // Places are numbered from 1; a number outside 1 to 14 makes at() throw. A lone ball never
    // gets here, as it is centred above.
    return kLayout.at(static_cast<std::size_t>(n - 1));
}

void ballsGenerator::awake() {
    // A size class other than 1 to 3 keeps the size already set in the field. Templates are
    // resized before any copy is made, so the copies come out at that size.
    tamanoBolaFinal = sizeFor(tamanoBola, tamanoBolaFinal);
    scalaBola = {tamanoBolaFinal, tamanoBolaFinal, 1};
    for (const Object& ball : ballsArray) {
        if (ball) {
            iconBall::resize(*ball, tamanoBolaFinal, tamanoBolaFinal);
        }
    }
    if (!source) {
        source = getComponent<engine::audio::AudioSource>();
    }
    createBubbleArrays();
}

void ballsGenerator::createBubbleArrays() {
    engine::Random& random = engine().random();
    int n = static_cast<int>(ballsArray.size());
    for (int i = 0; i < n; ++i) {
        // Swaps each position with a random one from itself onward, so every template stays in the
        // list exactly once.
        std::swap(ballsArray[static_cast<std::size_t>(i)],
                  ballsArray[static_cast<std::size_t>(random.range(i, n))]);
    }
}

void ballsGenerator::start() {
    generateInitialBalls();
    invoke("generateBalls", kFirstDrop);
    controladorSettingEnJuego = engine().find(names::kControladorSetting);
}

engine::GameObject* ballsGenerator::dropAt(std::size_t index, engine::Vec3 at) {
    // An index beyond the list yields no ball instead of reading outside it.
    if (index >= ballsArray.size()) {
        return nullptr;
    }
    return parts::spawn(engine(), ballsArray[index], at);
}

void ballsGenerator::generateInitialBalls() {
    int k = numeroQueCaenAlPrincipio;
    // With a count outside the layout no opening ball is placed, and correctCounterArray keeps its
    // current value.
    if (k < 1 || k > static_cast<int>(kLayout.size())) {
        return;
    }
    const engine::Vec3 origin = gameObject().transform().localPosition;
    for (int n = 1; n <= k; ++n) {
        Place place = initialPlace(n, k);
        dropAt(kTemplates - static_cast<std::size_t>(n),
               {place.x, origin.y + place.yOffset, origin.z});
    }
    // Continues just below the templates used above: with k = 14 the opening balls take indexes 59
    // to 46, and the timed drops begin at 45.
    correctCounterArray = static_cast<std::int32_t>(kTemplates) - 1 - k;
}

void ballsGenerator::generateBalls() {
    if (!isInGeneration) {
        // Returning here also schedules nothing, so setting the flag again later does not restart
        // the drops by itself; generateBalls has to be invoked anew.
        return;
    }
    ++batutaGeneracion;
    if (correctCounterArray < 0) {
        return;
    }
    const engine::Vec3 origin = gameObject().transform().localPosition;
    float x = engine().random().range(-2.0f, 2.0f);
    dropAt(static_cast<std::size_t>(correctCounterArray), {x, origin.y, origin.z});
    --correctCounterArray;
    invoke("generateBalls", generationTime);
}

void ballsGenerator::correctSound() {
    if (settingEnJuego::effectsOn(controladorSettingEnJuego) && source && bubbleCorrect) {
        source->playOneShot(bubbleCorrect, 0.5f);
    }
}

} // namespace ballgame
