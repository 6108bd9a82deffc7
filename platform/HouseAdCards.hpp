#pragma once

#include "engine/Ref.hpp"
#include "platform/AdsSdk.hpp"
#include "platform/PromotedGame.hpp"

#include <functional>

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace platform {

// Over every canvas of the game, scene transitions included; full-screen ads over the banner.
constexpr int kBannerSortingOrder = 1'000'000;
constexpr int kFullScreenSortingOrder = 1'000'010;

// What a house ad looks like: a canvas of its own that survives scene loads.
struct HouseAdLook {
    const PromotedGame& game;
    bool test = false;
    std::function<void()> onPlay;
    std::function<std::string(std::string_view english)> translate;

    std::string say(std::string_view english) const {
        return translate ? translate(english) : std::string(english);
    }
};

// The banner strip at the top or bottom; a tap on it is a tap on "Play".
engine::GameObject& buildBannerStrip(engine::Engine& engine, const HouseAdLook& look, AdSize size,
                                     AdPosition position);

// The parts of a full-screen card that change while it shows.
struct FullScreenCard {
    engine::GameObject* root = nullptr;
    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Text> closeLabel;
    // Rewarded videos only.
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Image> progress;
};

// A full-screen card for one game over a backdrop that takes every tap.
FullScreenCard buildFullScreenCard(engine::Engine& engine, const HouseAdLook& look, bool rewarded);

} // namespace platform
