/*
 * Keeps a card's picture, its press gate and its turning animation. SetCard chooses the picture
 * without turning the card; the two flip methods set the gate at once and leave the change of
 * picture to the middle of the turn, when the card is edge-on. Both go through one tween sequence
 * that drives the horizontal scale. A press is passed on to the controller only while the gate is
 * open.
 */
#include "cardmatch/Card.hpp"

#include "cardmatch/GameManager.hpp"
#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PairFlip {

std::string Card::pictureName(int picture) {
    // Numbers start at 1 and have two digits: picture 8 gives "Icons/rpg09", picture 9 gives
    // "Icons/rpg10".
    const int number = picture + 1;
    return std::string("Icons/rpg") + (number < 10 ? "0" : "") + std::to_string(number);
}

void Card::awake() {
    tr = gameObject();
    sprites.clear();
    for (int i = 0; i < kPictures; ++i) {
        sprites.push_back(pictureName(i));
    }
}

void Card::OnPress(bool /*isPressed*/) {
    if (ok && gameManager) {
        gameManager->SetChoice(*this);
    }
}

void Card::SetCard(int n, int t) {
    ok = true;
    no = n;
    // Stored before the range check, so a card left blank still reports the type it was given.
    type = t;
    if (t == -1) {
        HideFg();
        return;
    }
    if (t < 0 || static_cast<std::size_t>(t) >= sprites.size()) {
        engine().log().warning("Card " + std::to_string(n) + ": no picture " + std::to_string(t) +
                               ", the card stays blank");
        HideFg();
        return;
    }
    if (fg) {
        fg->sprite = sprites[static_cast<std::size_t>(t)];
    }
}

void Card::FlipOnCard() {
    ok = true;
    turn(&Card::ShowFg);
}

void Card::FlipOffCard() {
    // Closed before the turn starts, so presses are ignored while the picture is still visible.
    ok = false;
    turn(&Card::HideFg);
}

void Card::ShowFg() {
    if (fg) {
        fg->setEnabled(true);
    }
}

void Card::HideFg() {
    if (fg) {
        fg->setEnabled(false);
    }
}

void Card::turn(void (Card::*atEdge)()) {
    engine::tween::Tweens& tweens = engine::tween::install(engine());
    // A new turn replaces one under way, from flat.
    tweens.killAll(gameObject());
    setTurnAngle(0);
    // The tween callbacks run in later frames; the Ref lets them do nothing if the card is gone by
    // then.
    engine::Ref<Card> self(*this);
    auto setAngle = [self](float degrees) {
        if (self) {
            self->setTurnAngle(degrees);
        }
    };
    engine::tween::TweenHandle toEdge =
        tweens.value(gameObject(), 0.0f, 90.0f, kHalfTurnSeconds, setAngle);
    toEdge.ease(engine::tween::Ease::Linear).onComplete([self, atEdge] {
        if (self) {
            (self.get()->*atEdge)();
        }
    });
    engine::tween::TweenHandle back =
        tweens.value(gameObject(), 90.0f, 0.0f, kHalfTurnSeconds, setAngle);
    back.ease(engine::tween::Ease::Linear);
    tweens.sequence(gameObject()).append(toEdge).append(back);
}

void Card::setTurnAngle(float degrees) {
    turnAngle_ = degrees;
    if (!tr) {
        return;
    }
    // Seen head-on, a turn about the vertical axis narrows the card; its height keeps the grid's
    // scale.
    engine::Vec3& scale = tr->transform().localScale;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // At 60 degrees the width is half the height. The floor of 0 stops a cosine rounded just below
    // zero at 90 degrees from mirroring the card.
    scale.x = scale.y * std::max(0.0f, std::cos(radians));
}

} // namespace PairFlip
