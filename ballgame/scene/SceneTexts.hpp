#pragma once

#include "ballgame/LevelTable.hpp"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace ballgame {

// The level scene's own texts in the language the questions are asked in (Spanish or English),
// from assets/content/ballgame_scene.json.
class SceneTexts {
public:
    static SceneTexts load(engine::Engine& engine,
                           const std::string& resource = "content/ballgame_scene");

    // 0 Spanish, 1 English: the index of the seven-language texts in use.
    std::size_t language = 0;
    std::string label(const std::string& name) const;
    std::vector<std::string> gameOverMessages;
    std::string pick(const Texts& texts) const { return texts[language]; }

private:
    std::vector<std::pair<std::string, Texts>> labels_;
};

} // namespace ballgame
