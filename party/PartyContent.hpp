#pragma once

#include "engine/math/Color.hpp"
#include "party/ListaPregAl.hpp"
#include "party/Localised.hpp"
#include "party/PartySceneConfig.hpp"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class Resources;
} // namespace engine

namespace party {

// One question category as the content file describes it.
struct CategoryContent {
    std::string key;
    TIPO_CATEGORIA categoria = TIPO_CATEGORIA::GENERAL;
    bool unlocked = false;
    engine::Color color = engine::Color::hex(0x6C4AB6);
    std::string icon;
    // Sprite of the icon: "cat_" and the key without "CAT_", in lower case.
    std::string sprite;
    Localised title;
    Localised explanation;
    // Hidden in family mode.
    bool adult = false;
    // A player's own pack: its questions as records, a line feed after each; empty for a
    // shipped category.
    engine::SharedText packText;
};

// The four messages after an answer.
struct AnswerTexts {
    Localised yesMatch;
    Localised yesNoMatch;
    Localised noMatch;
    Localised noNoMatch;
};

// What the party scene shows and how it is tuned: assets/content/party.json (categories, answer
// messages, labels) and assets/content/party_scene.json (numbers, colours, sounds, extra texts).
// Missing or broken content is reported in the log and replaced by safe values.
class PartyContent {
public:
    std::vector<CategoryContent> categories;
    AnswerTexts answers;
    // The message sent with the share picture; "{store}" marks where the store address goes.
    Localised share;
    PartySceneConfig scene;

    static PartyContent load(const engine::Resources& resources, engine::Log& log);
    static PartyContent parse(std::string_view partyJson, std::string_view sceneJson,
                              engine::Log& log);

    // A label of party.json or a text of party_scene.json by name; seven empty variants, with one
    // warning, when neither has it.
    const Localised& text(std::string_view name, engine::Log& log) const;

    static std::string spriteFor(std::string_view categoryKey);

private:
    std::map<std::string, Localised, std::less<>> labels_;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace party
