/*
 * Computes where the menu's buttons and heading go for a given text scale k. Up to 1 a fixed
 * layout applies; above 1 the top bar and heading are stacked downwards from the top edge, while
 * the tiles are placed upwards from the bottom.
 */
#include "ballgame/MenuLayout.hpp"

namespace ballgame::menulayout {
namespace {

// These lengths are canvas units; dividing by kHeight turns them into the screen fractions a Box
// holds.
constexpr float kHeight = 1920;
constexpr float kTop = 38;
constexpr float kBottom = 40;
constexpr float kTileGap = 24;

float topBarHeight(float k) {
    return 100 * k;
}
float tileHeight(float k) {
    return 200 * k;
}

Box plain(Button button) {
    switch (button) {
    case Button::Play:
        return {0.25f, 0.6f, 0.5f, 0.12f};
    case Button::Shop:
        return {0.08f, 0.83f, 0.18f, 0.14f};
    case Button::Powers:
        return {0.3f, 0.83f, 0.18f, 0.14f};
    case Button::Prizes:
        return {0.52f, 0.83f, 0.18f, 0.14f};
    case Button::Ranking:
        return {0.74f, 0.83f, 0.18f, 0.14f};
    case Button::Leave:
        return {0.025f, 0.02f, 0.12f, 0.065f};
    case Button::Coins:
        return {0.17f, 0.02f, 0.31f, 0.065f};
    case Button::Settings:
        return {0.855f, 0.02f, 0.12f, 0.065f};
    }
    return {};
}

} // namespace

Heading heading(float k) {
    if (k <= 1) {
        return {300, 420, 760, 160, 920, 80};
    }
    Heading h{};
    // Each top follows from the one above. For k = 1.5 the bar is 150 high, so the balls start at
    // 38 + 150 + 20 = 208, the title at 378 and the subtitle at 378 + 432 = 810.
    h.ballsTop = kTop + topBarHeight(k) + 20;
    h.ballsSide = 160;
    h.titleTop = h.ballsTop + h.ballsSide + 10;
    // Title and subtitle get two lines each.
    h.titleHeight = 2.4f * 120 * k;
    h.subtitleTop = h.titleTop + h.titleHeight;
    h.subtitleHeight = 2.4f * 48 * k;
    return h;
}

Box shown(Button button, float k) {
    if (k <= 1) {
        return plain(button);
    }
    const float y = kTop / kHeight;
    const float bar = topBarHeight(k) / kHeight;
    const float tile = tileHeight(k) / kHeight;
    // Two rows and one gap are taken off the bottom: for k = 1.5, 1920 - 40 - 600 - 24 = 1256, and
    // the second row starts at 1256 + 300 + 24 = 1580.
    const float gridTop = (kHeight - kBottom - 2 * tileHeight(k) - kTileGap) / kHeight;
    const float secondRow = gridTop + tile + kTileGap / kHeight;
    switch (button) {
    case Button::Play: {
        // Play hangs 20 units below the subtitle, so a change to the heading's heights moves it
        // too.
        const Heading h = heading(k);
        return {0.1f, (h.subtitleTop + h.subtitleHeight + 20) / kHeight, 0.8f, 130 * k / kHeight};
    }
    case Button::Shop:
        return {0.08f, gridTop, 0.4f, tile};
    case Button::Powers:
        return {0.52f, gridTop, 0.4f, tile};
    case Button::Prizes:
        return {0.08f, secondRow, 0.4f, tile};
    case Button::Ranking:
        return {0.52f, secondRow, 0.4f, tile};
    case Button::Leave:
        return {0.025f, y, 0.14f, bar};
    case Button::Coins:
        return {0.19f, y, 0.45f, bar};
    case Button::Settings:
        return {0.835f, y, 0.14f, bar};
    }
    return {};
}

} // namespace ballgame::menulayout
