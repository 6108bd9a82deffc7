#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Image.hpp"

#include <string>
#include <vector>

namespace PairFlip {

class GameManager;

// One card of the grid: a back, a face picture and a highlight frame. It turns over with a short
// turn about its vertical axis and hands presses to the controller, which decides the rest.
class Card : public engine::ComponentOf<Card> {
public:
    static constexpr int kPictures = 40;
    // Each half of a turn, edge-on in the middle.
    static constexpr double kHalfTurnSeconds = 0.15;

    engine::Ref<GameManager> gameManager;
    int no = 0;
    int type = -1;
    engine::Ref<engine::ui::Image> bg;
    // Enabled: the face is shown and the card is still in play.
    engine::Ref<engine::ui::Image> fg;
    engine::Ref<engine::ui::Image> on;
    engine::Ref<engine::GameObject> tr;
    bool ok = true;
    std::vector<std::string> sprites;

    void awake() override;

    void OnPress(bool isPressed);
    void SetCard(int n, int t);
    void FlipOnCard();
    void FlipOffCard();
    void ShowFg();
    void HideFg();

    // Degrees of the turn about the vertical axis: 0 flat, 90 edge-on.
    float turnAngle() const { return turnAngle_; }

    // "Icons/rpg01" for picture 0 ... "Icons/rpg40" for picture 39.
    static std::string pictureName(int picture);

private:
    void turn(void (Card::*atEdge)());
    void setTurnAngle(float degrees);

    float turnAngle_ = 0;
};

} // namespace PairFlip
