#pragma once

#include "ballgame/LevelTable.hpp"
#include "ballgame/scene/LevelView.hpp"
#include "ballgame/scene/SceneTexts.hpp"
#include "engine/Engine.hpp"

#include <vector>

namespace ballgame {

class ConfiEscena;
class scoreControll;
class magics;
class ballsGenerator;
class questionGenerator;
class controlEfectos;
class settingEnJuego;

// What the parts of a level scene are built into, and the components they wire up.
struct LevelContext {
    engine::Engine& e;
    const LevelEntry& level;
    std::vector<LevelIcon> icons;
    SceneTexts texts;
    LevelView view = LevelView();
    engine::GameObject* canvas = nullptr;
    engine::GameObject* music = nullptr;
    ConfiEscena* config = nullptr;
    scoreControll* score = nullptr;
    magics* powers = nullptr;
    ballsGenerator* generator = nullptr;
    questionGenerator* driver = nullptr;
    controlEfectos* effects = nullptr;
    settingEnJuego* setting = nullptr;
};

namespace levelparts {

// The world: camera, container, doors, the danger line, ball templates and effect templates.
void buildWorld(LevelContext& c);
// The canvas during play: scores, the question, the power-up bar, the hourglass countdown.
void buildHud(LevelContext& c);
// The start, win and game-over popups and what opens them.
void buildPopups(LevelContext& c);
// How much taller the top bar stands at that text scale than with plain text.
float topBarGrowth(float textScale);

} // namespace levelparts
} // namespace ballgame
