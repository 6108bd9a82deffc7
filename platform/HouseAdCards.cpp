#include "platform/HouseAdCards.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "platform/HouseAdWording.hpp"
#include "platform/HouseAdsContext.hpp"

#include <algorithm>

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::shape;

const Color kBackdrop = Color::hex(0x0B1020, 0.96f);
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
    shape(title.gameObject()).stretch({190, 20, 290, 20});
    GameObject& cta = panel(e, "HouseBannerPlay", strip, kPlay, 44);
    cta.getComponent<engine::ui::Image>()->raycastTarget = false;
    shape(cta).at({1, 0.5f}, {-40, 0}, {220, 88});
    engine::ui::stretch(
        wording(e, "HouseBannerPlayText", cta, look, "Play", 44, Color::white(), true)
            .gameObject());
    badge(e, strip, look, look.test, {8, -8}, 36);
    return root;
}

FullScreenCard buildFullScreenCard(engine::Engine& e, const HouseAdLook& look, bool rewarded) {
    FullScreenCard card;
    GameObject& root = surviving(e, "HouseAdOverlay", kFullScreenSortingOrder);
    card.root = &root;
    engine::ui::stretch(panel(e, "HouseAdBackdrop", root, kBackdrop, 0));

    GameObject& body = panel(e, "HouseAdCard", root, kCard, 48);
    shape(body).at({0.5f, 0.5f}, {0, -40}, {900, 1240});
    badge(e, body, look, look.test, {40, -40}, 56);
    GameObject& icon = label(e, "HouseAdIcon", body, iconOf(look.game), 300, kInk).gameObject();
    shape(icon).at({0.5f, 1}, {0, -150}, {520, 420});
    auto& title = label(e, "HouseAdTitle", body, look.game.name, 80, kInk, true);
    shape(title.gameObject()).at({0.5f, 0.5f}, {0, -90}, {800, 200});
    auto& tagline = wording(e, "HouseAdTagline", body, look,
                            "Another game by the makers of this one", 42, kMuted);
    shape(tagline.gameObject()).at({0.5f, 0.5f}, {0, -230}, {800, 80});
    playButton(e, body, look);

    GameObject& close = panel(e, "HouseAdClose", root, kCloseDisc, 60);
    shape(close).at({1, 1}, {-40, -60}, {120, 120});
    card.close = close.addComponent<engine::ui::Button>();
    card.closeLabel = label(e, "HouseAdCloseText", close, "", 56, Color::white(), true);
    engine::ui::stretch(card.closeLabel->gameObject());

    if (rewarded) {
        card.countdown = label(e, "HouseAdCountdown", root, "", 48, Color::white(), true);
        shape(card.countdown->gameObject()).at({0, 1}, {60, -60}, {760, 120});
        card.countdown->alignment = engine::ui::TextAlignment::MiddleLeft;
    }
    return card;
}

} // namespace platform
