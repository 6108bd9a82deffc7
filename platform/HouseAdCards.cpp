#include "platform/HouseAdCards.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "platform/HouseAdWording.hpp"
#include "platform/HouseAdsContext.hpp"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::shape;

// Opaque: nothing of the game shows through behind the countdown.
const Color kBackdrop = Color::hex(0x0B1020);
const Color kGlowColor = Color::hex(0x7C3AED, 0.22f);
const Color kTrack = Color::hex(0xFFFFFF, 0.18f);
const Color kCard = Color::hex(0xFFFFFF);
const Color kInk = Color::hex(0x111827);
const Color kMuted = Color::hex(0x6B7280);
const Color kPlay = Color::hex(0x22C55E);
const Color kBadge = Color::hex(0xFFC83D);
const Color kStrip = Color::hex(0x1F2937);
const Color kCloseDisc = Color::hex(0xFFFFFF, 0.2f);

GameObject& panel(engine::Engine& e, const char* name, GameObject& parent, Color color,
                  float radius) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& image = o.addComponent<engine::ui::Image>(color);
    image.cornerRadius = radius;
    return o;
}

engine::ui::Text& label(engine::Engine& e, const char* name, GameObject& parent,
                        const std::string& text, float size, Color color, bool bold = false) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    auto& t = o.addComponent<engine::ui::Text>(text, size);
    t.color = color;
    t.bold = bold;
    t.bestFit = true;
    t.raycastTarget = false;
    return t;
}

// A label in the player's language that follows a change of it.
engine::ui::Text& wording(engine::Engine& e, const char* name, GameObject& parent,
                          const HouseAdLook& look, std::string_view english, float size,
                          Color color, bool bold = false) {
    engine::ui::Text& text = label(e, name, parent, look.say(english), size, color, bold);
    if (look.translate) {
        auto& follow = text.gameObject().addComponent<HouseAdWording>();
        follow.english = std::string(english);
        follow.translate = look.translate;
    }
    return text;
}

// "Ad", or "Test ad" for test units, in the corner of the creative.
void badge(engine::Engine& e, GameObject& parent, const HouseAdLook& look, bool test,
           engine::Vec2 at, float height) {
    const std::string text = look.say(test ? "Test ad" : "Ad");
    // Wide enough for the word in any language: about half a height per character.
    std::size_t characters = 0;
    for (unsigned char c : text) {
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    const float width =
        std::max(height * 2, height * (0.8f + 0.42f * static_cast<float>(characters)));
    GameObject& o = panel(e, "HouseAdBadge", parent, kBadge, height / 2);
    o.getComponent<engine::ui::Image>()->raycastTarget = false;
    shape(o).at({0, 1}, at, {width, height});
    engine::ui::stretch(
        wording(e, "HouseAdBadgeText", o, look, test ? "Test ad" : "Ad", height * 0.6f, kInk, true)
            .gameObject());
}

std::shared_ptr<const engine::ui::AnimationClip> looping(engine::ui::AnimationClip clip) {
    clip.loop = true;
    return std::make_shared<const engine::ui::AnimationClip>(std::move(clip));
}

// The promo moves like one: the card pops in, the game's picture bobs and tilts over a
// breathing glow, and the play button beckons.
void animate(GameObject& body) {
    using engine::ui::AnimInterpolation;
    engine::ui::AnimationClip enter;
    enter.scale({{0, 0.82f}, {0.25f, 1.03f}, {0.4f, 1}}, AnimInterpolation::Smooth);
    auto& entrance = body.addComponent<engine::ui::Animation>();
    entrance.addClip("Enter", std::make_shared<const engine::ui::AnimationClip>(std::move(enter)));

    engine::ui::AnimationClip life;
    life.scale({{0, 1}, {0.9f, 1.08f}, {1.8f, 1}}, AnimInterpolation::Smooth, "HouseAdGlow");
    life.anchoredPosition({{0, {0, -150}}, {0.9f, {0, -126}}, {1.8f, {0, -150}}},
                          AnimInterpolation::Smooth, "HouseAdIcon");
    life.rotation({{0, -6}, {0.9f, 6}, {1.8f, -6}}, AnimInterpolation::Smooth, "HouseAdIcon");
    life.scale({{0, 1}, {0.45f, 1.05f}, {0.9f, 1}, {1.8f, 1}}, AnimInterpolation::Smooth,
               "HouseAdPlay");
    GameObject* holder = body.findChild("HouseAdLife");
    if (holder) {
        holder->addComponent<engine::ui::Animation>().addClip("Life", looping(std::move(life)));
    }
}

GameObject& surviving(engine::Engine& e, const char* name, int sortingOrder) {
    GameObject& root = engine::ui::createCanvas(e, name, sortingOrder);
    e.dontDestroyOnLoad(root);
    return root;
}

void playButton(engine::Engine& e, GameObject& card, const HouseAdLook& look) {
    GameObject& play = panel(e, "HouseAdPlay", card, kPlay, 75);
    shape(play).at({0.5f, 0}, {0, 110}, {620, 150});
    play.addComponent<engine::ui::Button>().addListener(look.onPlay);
    engine::ui::stretch(
        wording(e, "HouseAdPlayText", play, look, "Play now", 60, Color::white(), true)
            .gameObject());
}

} // namespace

GameObject& buildBannerStrip(engine::Engine& e, const HouseAdLook& look, AdSize size,
                             AdPosition position) {
    GameObject& root = surviving(e, "HouseBanner", kBannerSortingOrder);
    const float height = size == AdSize::Standard ? 150 : 170;
    GameObject& strip = panel(e, "HouseBannerStrip", root, kStrip, 0);
    if (position == AdPosition::Top) {
        shape(strip).topBand(height);
    } else {
        shape(strip).bottomBand(height);
    }
    strip.addComponent<engine::ui::Button>().addListener(look.onPlay);

    GameObject& icon =
        label(e, "HouseBannerIcon", strip, iconOf(look.game), 96, Color::white()).gameObject();
    shape(icon).at({0, 0.5f}, {40, 0}, {120, 120});
    auto& title = label(e, "HouseBannerTitle", strip, look.game.name, 48, Color::white(), true);
    title.alignment = engine::ui::TextAlignment::MiddleLeft;
    // Under the "Ad" badge, which sits above the title, clear of the game's picture.
    shape(title.gameObject()).stretch({190, 60, 290, 14});
    GameObject& cta = panel(e, "HouseBannerPlay", strip, kPlay, 44);
    cta.getComponent<engine::ui::Image>()->raycastTarget = false;
    shape(cta).at({1, 0.5f}, {-40, 0}, {220, 88});
    engine::ui::stretch(
        wording(e, "HouseBannerPlayText", cta, look, "Play", 44, Color::white(), true)
            .gameObject());
    badge(e, strip, look, look.test, {190, -14}, 36);
    return root;
}

FullScreenCard buildFullScreenCard(engine::Engine& e, const HouseAdLook& look, bool rewarded) {
    FullScreenCard card;
    GameObject& root = surviving(e, "HouseAdOverlay", kFullScreenSortingOrder);
    card.root = &root;
    engine::ui::stretch(panel(e, "HouseAdBackdrop", root, kBackdrop, 0));

    GameObject& body = panel(e, "HouseAdCard", root, kCard, 48);
    shape(body).at({0.5f, 0.5f}, {0, -40}, {900, 1240});
    // The moving parts share one holder, so one looping clip drives them all.
    GameObject& life = engine::ui::createUiObject(e, "HouseAdLife", body);
    engine::ui::stretch(life);
    GameObject& glow = panel(e, "HouseAdGlow", life, kGlowColor, 210);
    glow.getComponent<engine::ui::Image>()->raycastTarget = false;
    shape(glow).at({0.5f, 1}, {0, -150}, {420, 420}).pivot({0.5f, 1});
    GameObject& icon = label(e, "HouseAdIcon", life, iconOf(look.game), 300, kInk).gameObject();
    shape(icon).at({0.5f, 1}, {0, -150}, {520, 420}).pivot({0.5f, 1});
    badge(e, body, look, look.test, {40, -40}, 56);
    auto& title = label(e, "HouseAdTitle", body, look.game.name, 80, kInk, true);
    shape(title.gameObject()).at({0.5f, 0.5f}, {0, -90}, {800, 200});
    auto& tagline = wording(e, "HouseAdTagline", body, look,
                            "Another game by the makers of this one", 42, kMuted);
    shape(tagline.gameObject()).at({0.5f, 0.5f}, {0, -230}, {800, 80});
    playButton(e, life, look);
    animate(body);

    GameObject& close = panel(e, "HouseAdClose", root, kCloseDisc, 60);
    shape(close).at({1, 1}, {-40, -60}, {120, 120});
    card.close = close.addComponent<engine::ui::Button>();
    card.closeLabel = label(e, "HouseAdCloseText", close, "", 56, Color::white(), true);
    engine::ui::stretch(card.closeLabel->gameObject());

    if (rewarded) {
        // The countdown in a bar of its own above the card, filling as the reward comes.
        GameObject& bar = panel(e, "HouseAdRewardBar", root, kStrip, 60);
        shape(bar).at({0, 1}, {40, -60}, {760, 120}).pivot({0, 1});
        card.countdown = label(e, "HouseAdCountdown", bar, "", 44, Color::white(), true);
        shape(card.countdown->gameObject()).stretch({40, 10, 40, 40});
        card.countdown->alignment = engine::ui::TextAlignment::MiddleLeft;
        GameObject& track = panel(e, "HouseAdRewardTrack", bar, kTrack, 9);
        shape(track).at({0.5f, 0}, {0, 22}, {680, 18}).pivot({0.5f, 0});
        GameObject& fill = panel(e, "HouseAdRewardFill", track, kPlay, 9);
        engine::ui::stretch(fill);
        auto& fillImage = *fill.getComponent<engine::ui::Image>();
        fillImage.setFilled(engine::render::FillMethod::Horizontal, 0, 0);
        card.progress = fillImage;
    }
    return card;
}

} // namespace platform
