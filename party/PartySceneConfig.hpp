#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"
#include "party/Localised.hpp"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace party {

// Yes-share range of a rating class, in percent; the upper bound is excluded when drawing.
struct RatingRange {
    int min = 0;
    int max = 0;
};

// The sounds and music of one category.
struct CategoryAudio {
    std::string music;
    std::string click;
};

// Everything the party scene takes from assets/content/party_scene.json: the numbers, colours,
// sizes and sound names of the scene. Every member starts at the value the game ships with, so a
// missing or broken file still gives a playable scene.
struct PartySceneConfig {
    // UNO, DOS, TRES, CUATRO.
    std::array<RatingRange, 4> ratingRanges{{{5, 25}, {25, 50}, {50, 75}, {75, 96}}};
    // Match percentage for one, two, three stars.
    std::array<int, 3> starThresholds{40, 60, 80};
    float tiempoLoad = 0.35f;
    float SegundosEfecto = 0.8f;
    float categoryListY = 0;
    float languageListY = 0;

    engine::Vec2 cellSize{480, 640};
    engine::Vec2 cellSpacing{30, 34};
    int columns = 2;

    engine::Color starEarned = engine::Color::hex(0xFFC83D);
    engine::Color starUnearned = engine::Color{0, 0, 0, 0.22f};
    engine::Color majorityBar = engine::Color::hex(0x22C55E);
    engine::Color minorityBar = engine::Color::hex(0xF97362);

    std::string completedCountKey = "CATEGORIAS_COMPLETADAS";

    struct Sounds {
        std::string panelOpens = "panel_open";
        std::string categoryFinished = "win";
        std::string back = "panel_close";
        std::string menuAppears = "pop";
        std::string star = "star";
        std::string click = "click";
        std::string unlock = "unlock";
        std::vector<std::string> match{"match"};
        std::vector<std::string> noMatch{"nomatch"};
        bool shuffled = false;
    } sounds;

    struct Music {
        std::string menu = "music_menu";
        std::string categories = "music_categories";
        std::string panel = "music_panel";
        float volume = 0.6f;
    } music;

    // By category key; a category not listed plays `music.panel` and `sounds.click`.
    std::map<std::string, CategoryAudio, std::less<>> categoryAudio;

    // Texts of the scene that party.json does not hold, by name.
    std::map<std::string, Localised, std::less<>> texts;

    CategoryAudio audioOf(std::string_view categoryKey) const;

    // Reads the JSON text; what is missing or wrong keeps its default, with a warning.
    static PartySceneConfig parse(std::string_view json, engine::Log& log);
};

} // namespace party
