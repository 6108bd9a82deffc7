#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace engine::ui {
class Text;
}

namespace promo {

// Shows how many games the more-games panel offers, following the remote list.
class NumberOfGames : public engine::ComponentOf<NumberOfGames> {
public:
    // What the count shows while offline.
    static constexpr const char* kOfflineCount = "3";

    engine::Ref<engine::ui::Text> numberOfGamesText;
    engine::Ref<engine::GameObject> numberOfActiveSons;
    std::int32_t tempNumberOfGames = 0;
    // Family mode: the games rated for adults are not counted, as the panel leaves them out.
    bool hideAdult = false;

    void start() override;
    void update() override;

private:
    void refresh();
};

} // namespace promo
