/*
 * Builds the game's own ads from UI objects: a banner strip, and a full screen card with a close
 * button and, for rewarded ads, a countdown bar. Each builder lays its parts out for normal text,
 * then an arrange function finds them by name, remembers their rectangles and sets a callback that
 * lays them out again for larger text. The names also tie the animation clips to their parts, so a
 * rename must be made everywhere. Play taps go to look.onPlay; closing and the countdown are left
 * to the caller, through the returned FullScreenCard.
 */
#include "platform/HouseAdCards.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "platform/HouseAdWording.hpp"
#include "platform/HouseAdsContext.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

// Most callers pass half the height as the radius, which gives round ends: 75 for the play
// button's 150, 60 for the close button's 120.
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
    // Labels lie on top of buttons and must not catch the taps meant for them.
    t.raycastTarget = false;
    return t;
}

// A label in the player's language that follows a change of it.
engine::ui::Text& wording(engine::Engine& e, const char* name, GameObject& parent,
                          const HouseAdLook& look, std::string_view english, float size,
                          Color color, bool bold = false) {
    engine::ui::Text& text = label(e, name, parent, look.say(english), size, color, bold);
    // Without a translate function there is no change of language to follow, and the text stays as
    // first said.
    if (look.translate) {
        auto& follow = text.gameObject().addComponent<HouseAdWording>();
        // The component needs its own copy, since the view need not outlive this call.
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
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so an accented
        // letter counts once.
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    // At height 36, "Ad" would need 36 * (0.8 + 0.84) = 59 and gets the minimum of 72; "Test ad",
    // with seven characters, gets about 135.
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
    // Set before the clip is wrapped, because it is const from then on.
    clip.loop = true;
    return std::make_shared<const engine::ui::AnimationClip>(std::move(clip));
}

// The promo moves like one: the card pops in, the game's picture bobs and tilts over a
// breathing glow, and the play button beckons.
void animate(GameObject& body) {
    using engine::ui::AnimInterpolation;
    engine::ui::AnimationClip enter;
    // The card starts at 0.82 of its size, overshoots to 1.03 and settles at 1, which leaves it at
    // its built scale.
    enter.scale({{0, 0.82f}, {0.25f, 1.03f}, {0.4f, 1}}, AnimInterpolation::Smooth);
    auto& entrance = body.addComponent<engine::ui::Animation>();
    entrance.addClip("Enter", std::make_shared<const engine::ui::AnimationClip>(std::move(enter)));

    engine::ui::AnimationClip life;
    // Every track of this clip ends at 1.8 with the value it began with, so the loop closes
    // without a jump.
    life.scale({{0, 1}, {0.9f, 1.08f}, {1.8f, 1}}, AnimInterpolation::Smooth, "HouseAdGlow");
    // The resting -150 is the height at which buildFullScreenCard() places the picture; change the
    // two together, or the picture jumps when the clip starts.
    life.anchoredPosition({{0, {0, -150}}, {0.9f, {0, -126}}, {1.8f, {0, -150}}},
                          AnimInterpolation::Smooth, "HouseAdIcon");
    life.rotation({{0, -6}, {0.9f, 6}, {1.8f, -6}}, AnimInterpolation::Smooth, "HouseAdIcon");
    // The button's beat is over at 0.9; the extra key at 1.8 holds it still for the other half of
    // the loop.
    life.scale({{0, 1}, {0.45f, 1.05f}, {0.9f, 1}, {1.8f, 1}}, AnimInterpolation::Smooth,
               "HouseAdPlay");
    GameObject* holder = body.findChild("HouseAdLife");
    // The looping clip sits on the holder of the parts it names, apart from the entrance clip,
    // which scales the whole card.
    if (holder) {
        holder->addComponent<engine::ui::Animation>().addClip("Life", looping(std::move(life)));
    }
}

GameObject& surviving(engine::Engine& e, const char* name, int sortingOrder) {
    GameObject& root = engine::ui::createCanvas(e, name, sortingOrder);
    // The ad's canvas is marked to stay when the game changes scenes.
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

// Objects of a card with their rectangles as built, put back before each arrangement.
class BuiltParts {
public:
    // Accepts null, so parts that a card may lack can be passed without a check.
    void keep(GameObject* object) {
        if (object) {
            made_.emplace_back(engine::Ref<GameObject>(*object), object->rect());
        }
    }
    // Sizes are worked out from the built ones, so they must be put back first: going from scale
    // 1.5 to 2 would otherwise make the badge 3 times its size instead of 2. Parts that are gone
    // are skipped.
    void restore() const {
        for (const auto& [object, rect] : made_) {
            if (object) {
                object->rect() = rect;
            }
        }
    }

private:
    std::vector<std::pair<engine::Ref<GameObject>, engine::RectTransform>> made_;
};

// With larger text the card takes the screen below the close button (and the reward's bar,
// which grows for two lines), its parts stand one under another from its top with room for
// their words at full size, and the play button widens; its picture grows with the words.
void arrangeFullScreenCard(GameObject& root, bool rewarded) {
    GameObject* body = root.findChild("HouseAdCard");
    GameObject* life = body ? body->findChild("HouseAdLife") : nullptr;
    // The card and its holder are required; each other part is optional and is checked where it is
    // used.
    if (!body || !life) {
        return;
    }
    GameObject* glow = life->findChild("HouseAdGlow");
    GameObject* icon = life->findChild("HouseAdIcon");
    GameObject* play = life->findChild("HouseAdPlay");
    GameObject* badge = body->findChild("HouseAdBadge");
    GameObject* title = body->findChild("HouseAdTitle");
    GameObject* tagline = body->findChild("HouseAdTagline");
    GameObject* bar = root.findChild("HouseAdRewardBar");
    GameObject* track = bar ? bar->findChild("HouseAdRewardTrack") : nullptr;
    BuiltParts parts;
    for (GameObject* o : {body, life, glow, icon, play, badge, title, tagline, bar, track}) {
        parts.keep(o);
    }
    // The callback can run long after this function returns, so it holds Refs and tests them
    // rather than keeping the raw pointers found above.
    engine::Ref<GameObject> glowRef = glow ? engine::Ref<GameObject>(*glow) : nullptr;
    const engine::Ref<GameObject> bodyRef(*body);
    const engine::Ref<GameObject> lifeRef(*life);
    const auto ref = [](GameObject* o) { return o ? engine::Ref<GameObject>(*o) : nullptr; };
    engine::ui::followTextScale(root, [=, iconRef = ref(icon), playRef = ref(play),
                                       badgeRef = ref(badge), titleRef = ref(title),
                                       taglineRef = ref(tagline), barRef = ref(bar),
                                       trackRef = ref(track)](float s) {
        parts.restore();
        if (glowRef) {
            // The radius is not part of the rectangle, so restore() does not bring it back and it
            // is set on each call, also for normal text. It stays half the glow's size: at scale
            // 1.5 the glow is 630 wide and the radius 315.
            glowRef->getComponent<engine::ui::Image>()->cornerRadius = 210 * (s > 1 ? s : 1);
        }
        // For normal text the restored rectangles are already the right layout.
        if (s <= 1 || !bodyRef || !lifeRef) {
            return;
        }
        // The close button is built 60 below the top edge and is 120 high, so it ends at 180.
        constexpr float kCloseBottom = 180;
        float top = kCloseBottom + 30;
        if (rewarded && barRef) {
            // Two lines of the 44 point countdown at 1.2 line height, plus 50 for the track and
            // margins. At scale 1.5 that is 50 + 158.4 = 208.4, and the card then starts at 60 +
            // 208.4 + 30 = 298.4.
            const float barHeight = 50 + 2 * 44 * s * 1.2f;
            shape(*barRef).at({0, 1}, {40, -60}, {840, barHeight}).pivot({0, 1});
            if (trackRef) {
                // Keeps 40 free on both sides of the wider bar, as in the built layout.
                shape(*trackRef).size(760, 18);
            }
            top = 60 + barHeight + 30;
        }
        // Reckoned on a canvas 1920 high, with 60 left free below the card: 1650 without a reward
        // bar, where top is 210.
        const float height = 1920 - 60 - top;
        shape(*bodyRef).at({0.5f, 1}, {0, -top}, {960, height}).pivot({0.5f, 1});
        // Distance from the card's top to the next part. Each part is placed at -y and then adds
        // its own height and a gap, so the order of these blocks is the order on screen.
        float y = 40;
        if (badgeRef) {
            // restore() has just run, so this is the size as built, not one scaled earlier.
            const engine::Vec2 built = badgeRef->rect().sizeDelta;
            shape(*badgeRef).size(built * s);
            y += built.y * s + 20;
        }
        // The picture bobs below where its clip puts it: its holder moves instead.
        constexpr float kIconFromTop = 150;
        // The clip keeps the picture 150 below the holder's top, so the holder's top goes to y -
        // 150. At scale 1.5 the 56 high badge brings y to 40 + 84 + 20 = 144, the holder starts 6
        // above the card and the picture lands at 144.
        engine::ui::stretch(*lifeRef, {0, y - kIconFromTop, 0, 0});
        const float picture = 420 * s;
        if (glowRef) {
            shape(*glowRef).size(picture, picture);
        }
        if (iconRef) {
            shape(*iconRef).size(520 * s, picture);
        }
        y += picture + 34;
        if (titleRef) {
            // Room for two lines of the 80 point title: 288 at scale 1.5.
            const float lines = 2 * 80 * s * 1.2f;
            shape(*titleRef).at({0.5f, 1}, {0, -y}, {880, lines}).pivot({0.5f, 1});
            y += lines + 10;
        }
        if (taglineRef) {
            shape(*taglineRef).at({0.5f, 1}, {0, -y}, {880, 2 * 42 * s * 1.25f}).pivot({0.5f, 1});
        }
        if (playRef) {
            // The height stays at the built 150 until the word needs more, just above scale 1.33;
            // at 1.5 it is 162.5.
            shape(*playRef).at({0.5f, 0}, {0, 60}, {840, std::max(150.0f, 60 * s * 1.25f + 50)});
        }
    });
}

// With larger text the strip keeps its height, so that the screens above it keep their room: its
// picture gives way, the badge and the game's name stand one over the other across the strip,
// and the play button widens for its word.
void arrangeBannerStrip(GameObject& strip, float height) {
    GameObject* icon = strip.findChild("HouseBannerIcon");
    GameObject* title = strip.findChild("HouseBannerTitle");
    GameObject* cta = strip.findChild("HouseBannerPlay");
    GameObject* badge = strip.findChild("HouseAdBadge");
    // Larger text moves all four parts together, so the strip is left as built if one is missing.
    if (!icon || !title || !cta || !badge) {
        return;
    }
    BuiltParts parts;
    // The picture is not kept, since only its active state changes, and that is set on every call.
    for (GameObject* o : {title, cta, badge}) {
        parts.keep(o);
    }
    engine::ui::followTextScale(strip, [=, iconRef = engine::Ref<GameObject>(*icon),
                                        titleRef = engine::Ref<GameObject>(*title),
                                        ctaRef = engine::Ref<GameObject>(*cta),
                                        badgeRef = engine::Ref<GameObject>(*badge)](float s) {
        parts.restore();
        if (iconRef) {
            // Set both ways, so the picture comes back when the text returns to normal size.
            iconRef->setActive(s <= 1);
        }
        if (s <= 1 || !titleRef || !ctaRef || !badgeRef) {
            return;
        }
        constexpr float kEdge = 30;
        constexpr float kPlayWidth = 300;
        const engine::Vec2 built = badgeRef->rect().sizeDelta;
        const float badgeHeight = built.y * s;
        shape(*badgeRef).at({0, 1}, {kEdge, -6}, built * s);
        // Grows with the text but leaves 18 of the strip free: in a strip of 150 it stops at 132,
        // which scale 1.5 just reaches.
        shape(*ctaRef).size(kPlayWidth, std::min(height - 18, 88 * s));
        // The badge's offset of 6, its height and a gap of 2. At scale 1.5 the badge is 54 high
        // and the name starts at 62.
        const float titleTop = 6 + badgeHeight + 2;
        // The right inset is the play button's margin of 40, its width and a gap of 20, so a long
        // name cannot run under the button.
        engine::ui::stretch(*titleRef, {kEdge, titleTop, 40 + kPlayWidth + 20, 4});
    });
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
    // The whole strip is the button, and the play box on it is only a picture of one.
    strip.addComponent<engine::ui::Button>().addListener(look.onPlay);

    // The game's picture is text from iconOf(), so it is made as a label and sized by its font.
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
    // Starts 14 below the strip's top and is 36 high, so it ends at 50, above the name's inset of
    // 60.
    badge(e, strip, look, look.test, {190, -14}, 36);
    // Comes last: it looks the parts up by name and takes their present rectangles as the built
    // ones.
    arrangeBannerStrip(strip, height);
    return root;
}

// Returns the parts that the caller drives. The close button has no listener yet, and its label
// and the countdown start empty. The countdown and progress are filled in only for a rewarded ad,
// so check them before use otherwise.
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
    // Same anchor, offset and height as the picture, so the glow is centred behind it; it is made
    // first to lie underneath.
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
    // Must follow the making of the holder, which animate() looks up by name; without it there
    // would be no looping clip.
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
        // The fill covers the whole track, and progress is shown by how much of the image is
        // drawn, not by resizing it.
        engine::ui::stretch(fill);
        auto& fillImage = *fill.getComponent<engine::ui::Image>();
        fillImage.setFilled(engine::render::FillMethod::Horizontal, 0, 0);
        card.progress = fillImage;
    }
    // Runs after the reward bar is made, or the bar would be missed and would not grow with the
    // text.
    arrangeFullScreenCard(root, rewarded);
    return card;
}

} // namespace platform
