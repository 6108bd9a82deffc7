#pragma once

#include "cardmatch/GameManager.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace PairFlip {

// Keeps a panel's texts on the controller's score and record while the panel shows: the menu's
// best score, the won panel's final figures.
class ScoreReadout : public engine::ComponentOf<ScoreReadout> {
public:
    engine::Ref<GameManager> gameManager;
    // Either may be missing.
    engine::Ref<engine::GameObject> scoreText;
    engine::Ref<engine::GameObject> recordText;

    void onEnable() override { refresh(); }
    void update() override { refresh(); }

private:
    void refresh();
};

} // namespace PairFlip
