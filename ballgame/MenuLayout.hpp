#pragma once

namespace ballgame::menulayout {

// A part of the menu in fractions of the screen, origin at the top left.
struct Box {
    float x, y, w, h;
};

enum class Button { Play, Shop, Powers, Prizes, Ranking, Leave, Coins, Settings };

// Where a menu button shows. With larger text the top buttons grow, play widens and the four
// tiles stand two by two, so that their words keep their size.
Box shown(Button button, float textScale);

// The balls, title and subtitle over play, in canvas units from the top (1080 x 1920).
struct Heading {
    float ballsTop, ballsSide, titleTop, titleHeight, subtitleTop, subtitleHeight;
};
Heading heading(float textScale);

} // namespace ballgame::menulayout
