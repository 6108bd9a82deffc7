#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <functional>

namespace platform {

// Runs a full-screen house ad while it is on screen: the countdown on the close control (and, for
// a rewarded video, the countdown to the reward), and the back key, which the game under the ad
// never sees; it closes the ad once the close control works. Its object is the first root, so it
// takes the key before any component of the game.
class HouseAdOverlay : public engine::ComponentOf<HouseAdOverlay> {
public:
    // Seconds on screen before the close control works.
    double closableAfter = 3;
    // Seconds to watch for the reward; 0: no reward.
    double rewardAfter = 0;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> closeLabel;
    engine::Ref<engine::ui::Text> countdown;
    // Fills from 0 to 1 as the reward comes (rewarded videos).
    engine::Ref<engine::ui::Image> progress;
    // Called once, when the player closes the ad; true when the reward was earned.
    std::function<void(bool watchedToEnd)> onClose;
    // The overlay's words in the player's language; empty: English.
    std::function<std::string(std::string_view english)> translate;
    std::string say(std::string_view english) const {
        return translate ? translate(english) : std::string(english);
    }

    void awake() override;
    void update() override;

    bool closable() const { return elapsed() >= closableAfter; }
    bool watchedToEnd() const { return rewardAfter > 0 && elapsed() >= rewardAfter; }
    void close();

private:
    double elapsed() const;
    void refresh();
    void takeBackKey();

    double shownAt_ = 0;
    bool closed_ = false;
};

} // namespace platform
