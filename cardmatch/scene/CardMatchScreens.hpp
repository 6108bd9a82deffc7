#pragma once

#include "cardmatch/CardTexts.hpp"
#include "engine/Engine.hpp"

#include <array>

// The screens of the card game, built under its canvas; the scene wires them to the controller.
namespace PairFlip::screens {

struct Menu {
    engine::GameObject* root;
    engine::GameObject* play;
    engine::GameObject* exit;
    engine::GameObject* resetRecord;
    engine::GameObject* record;
};

struct GamePanel {
    engine::GameObject* root;
    engine::GameObject* clock;
    engine::GameObject* level;
    engine::GameObject* score;
    std::array<engine::GameObject*, 5> hearts;
    engine::GameObject* grid;
    engine::GameObject* home;
    engine::GameObject* exit;
};

struct EndPanel {
    engine::GameObject* root;
    engine::GameObject* finalScore;
    engine::GameObject* record;
    engine::GameObject* play;
    engine::GameObject* home;
    engine::GameObject* exit;
};

// The names the controller knows the end panels' parts by.
struct EndPanelNames {
    const char* root;
    const char* finalScore;
    const char* record;
    const char* play;
    const char* home;
    const char* exit;
};

void buildBackground(engine::Engine& e, engine::GameObject& canvas);
Menu buildMenu(engine::Engine& e, engine::GameObject& canvas, const CardTexts& texts);
GamePanel buildGamePanel(engine::Engine& e, engine::GameObject& canvas, const CardTexts& texts);
// `lost`: the lost panel's look, else the won panel's.
EndPanel buildEndPanel(engine::Engine& e, engine::GameObject& canvas, const EndPanelNames& names,
                       const CardTexts& texts, bool lost);
// The hidden card the grid's cards are copied from.
engine::GameObject& buildCardTemplate(engine::Engine& e, engine::GameObject& canvas);

} // namespace PairFlip::screens
