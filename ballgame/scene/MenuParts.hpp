#pragma once

#include "ballgame/LevelTable.hpp"
#include "ballgame/scene/SceneTexts.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ballgame {

class mainMenuController;
class menuSettings;

// What the parts of the menu scene are built into.
struct MenuContext {
    engine::Engine& e;
    LevelTable table;
    SceneTexts texts;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* menuObject = nullptr;
    mainMenuController* menu = nullptr;
    // Texts shown in the ball game's language, written again when it changes.
    std::vector<std::pair<engine::Ref<engine::ui::Text>, std::string>> labels{};
    // Popups the menu's buttons open.
    engine::GameObject* videoPopup = nullptr;
    engine::GameObject* giftPopup = nullptr;
    engine::GameObject* packsPopup = nullptr;
    engine::GameObject* smallPackPopup = nullptr;
    engine::GameObject* bigPackPopup = nullptr;
    // Texts that follow a setting rather than the language alone.
    std::vector<std::function<void()>> refreshers{};

    engine::ui::Text& label(engine::GameObject& parent, const std::string& name,
                            const std::string& key, float size, engine::Color color);
    void relabel();
    void openPopup(engine::GameObject* popupTemplate);
};

namespace menuparts {

// A box placed over the screen area (x, y, w, h) in fractions, origin at the top left.
engine::GameObject& area(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                         float x, float y, float w, float h);
// Puts a box made by area() over another screen area.
void place(engine::GameObject& o, float x, float y, float w, float h);
// The coin counter: a pill with the coin and the stored total; `more` adds the "+" of a
// counter that is also a button for more coins.
engine::GameObject& coinCounter(engine::Engine& e, const std::string& name,
                                engine::GameObject& parent, bool more = false);
// The sky, with soft balls drifting behind the menu when `balls`.
void buildBackdrop(MenuContext& c, bool balls = true);
// A panel's top bar with its title and its close button's look over (0.025, closeY).
engine::GameObject& panelHeader(MenuContext& c, engine::GameObject& panel, const std::string& key,
                                float closeY, float closeH);
// Lays the menu's buttons, title and subtitle out again whenever the text scale changes.
void followTextScaleOnMenu(MenuContext& c);
void buildShop(MenuContext& c, engine::GameObject& panel);
void buildSettings(MenuContext& c, engine::GameObject& panel);
// The settings rows: language, music and voice, each writing its label again.
void bindSettings(const std::shared_ptr<MenuContext>& c, menuSettings& settings);
void buildRanking(MenuContext& c, engine::GameObject& panel);
// The video, gift and power-up pack popup templates.
void buildCoinPopups(MenuContext& c);
// A hidden popup template (a full-screen root with a Popup) and its centred sheet.
engine::GameObject& popupSheet(MenuContext& c, const std::string& name, float height,
                               engine::GameObject*& root);
engine::ui::Text& sheetLine(MenuContext& c, engine::GameObject& sheet, const std::string& name,
                            const std::string& text, float top, float height, float size,
                            engine::Color color);
// A button at the bottom of the sheet that closes the live copy of `root`.
void closeButton(MenuContext& c, engine::GameObject& sheet, engine::GameObject& root,
                 const std::string& key, float x, float width);
// Whether today's gift is still to be taken; taking it marks the day.
bool giftAvailable(engine::Engine& e);
void markGiftTaken(engine::Engine& e);

} // namespace menuparts
} // namespace ballgame
