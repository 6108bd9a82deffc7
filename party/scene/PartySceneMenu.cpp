#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/ContentJson.hpp"
#include "party/ControlaJuego.hpp"
#include "party/HablaConmuta.hpp"
#include "party/LanguageMark.hpp"
#include "party/idioma.hpp"
#include "party/scene/PartyGlyphs.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/MusicaConmutador.hpp"

#include <algorithm>

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// A slow breathing motion that keeps the menu alive while nobody touches it.
std::shared_ptr<const engine::ui::AnimationClip> breathing(float from, float to, float seconds) {
    engine::ui::AnimationClip clip;
    clip.loop = true;
    clip.scale({{0, from}, {seconds / 2, to}, {seconds, from}},
               engine::ui::AnimInterpolation::Smooth);
    return std::make_shared<const engine::ui::AnimationClip>(std::move(clip));
}

void buildHero(Context& c, GameObject& menu) {
    GameObject& hero = engine::ui::createUiObject(c.engine, "Hero", menu);
    shape(hero).at({0.5f, 1}, {0, -80}, {900, 470}).pivot({0.5f, 1});
    struct Sticker {
        const char* sprite;
        engine::Vec2 at;
        float size;
        float tilt;
    };
    for (const Sticker& s :
         {Sticker{"menu_party", {-330, 110}, 170, 14}, Sticker{"menu_monkey", {340, 140}, 150, -12},
          Sticker{"menu_laugh", {-300, -150}, 140, -10}, Sticker{"menu_fire", {320, -130}, 130, 10},
          Sticker{"menu_think", {0, 0}, 330, -6}}) {
        GameObject& sticker = w::picture(c.engine, "Sticker", hero, s.sprite);
        shape(sticker).size(s.size, s.size).position(s.at);
        sticker.transform().localRotation = s.tilt;
    }
    auto& motion = hero.addComponent<engine::ui::Animation>();
    motion.addClip("Breathe", breathing(1.0f, 1.04f, 2.4f));
}

void buildTitle(Context& c, GameObject& menu) {
    w::TextStyle title{96, style::kAccent, true};
    engine::ui::Text& name =
        w::localisedText(c.engine, "GameTitle", menu, c.text("gameTitle"), title);
    name.outline = style::kShade;
    shape(name.gameObject()).at({0.5f, 1}, {0, -555}, {980, 150}).pivot({0.5f, 1});
    engine::ui::Text& tagline =
        w::localisedText(c.engine, "Tagline", menu, c.text("tagline"), {46, style::kLavender});
    shape(tagline.gameObject()).at({0.5f, 1}, {0, -700}, {920, 80}).pivot({0.5f, 1});
}

void buildPlayButton(Context& c, GameObject& menu) {
    w::ButtonLook look{.fill = style::kAccent,
                       .label = {64, style::kAccentInk, true},
                       .radius = 90,
                       .icon = "play",
                       .iconTint = style::kAccentInk,
                       .iconSize = 64,
                       .centred = true};
    GameObject& play =
        w::labelledButton(c.engine, "PlayButton", menu, c.text("play"), look, c.click);
    shape(play).at({0.5f, 1}, {0, -810}, {760, 170}).pivot({0.5f, 1});
    w::onClick(play, c.game, &ControlaJuego::MostrandoCategorias);
    // Opening the category screen hands the back key to it.
    engine::Ref<GameObject> controller(c.game.gameObject());
    play.getComponent<engine::ui::Button>()->addListener(
        [controller] { armCategoryBackKey(controller.get()); });
}

void buildProgressCard(Context& c, GameObject& menu) {
    GameObject& card = w::panel(c.engine, "ProgressCard", menu, style::kGlass, 48);
    shape(card).at({0.5f, 1}, {0, -1140}, {900, 240}).pivot({0.5f, 1});
    GameObject& trophy = w::picture(c.engine, "Trophy", card, "trophy");
    shape(trophy).at({0, 1}, {44, -36}, {96, 96}).pivot({0, 1});
    engine::ui::Text& label =
        w::localisedText(c.engine, "CompletedLabel", card, c.text("completedCategories"),
                         {44, style::kWhite, true, engine::ui::TextAlignment::MiddleLeft});
    shape(label.gameObject()).at({0, 1}, {164, -36}, {690, 96}).pivot({0, 1});
    GameObject& bar = engine::ui::createUiObject(c.engine, "CompletedBar", card);
    shape(bar).at({0, 0}, {44, 50}, {556, 48}).pivot({0, 0});
    c.game.objetoFillTotalCategorias =
        w::progressBar(c.engine, "CompletedTrack", bar, style::kGlass, style::kAccent, 48);
    engine::ui::stretch(*bar.findChild("CompletedTrack"));
    // The goal at the end of the bar: a chequered flag and the progress towards it ("1/8").
    GameObject& goal = w::panel(c.engine, "CategoryGoal", card, style::kAccent, 42);
    shape(goal).anchor({1, 0}).pivot({1, 0}).size(236, 84).position(-44, 32);
    GameObject& flag = w::picture(c.engine, "GoalFlag", goal, "goal");
    shape(flag).at({0, 0.5f}, {18, 0}, {58, 58}).pivot({0, 0.5f});
    engine::ui::Text& count =
        w::text(c.engine, "CategoryCount", goal, "0", {52, style::kAccentInk, true});
    engine::ui::stretch(count.gameObject(), {80, 0, 14, 0});
    c.game.marcadorCantCategor = count.gameObject();
}

// A pill that switches a setting, with a red strike across its icon while the setting is off.
GameObject& settingToggle(Context& c, GameObject& area, const std::string& name, const char* label,
                          const char* icon, float x) {
    w::ButtonLook look{.fill = style::kGlass,
                       .label = {46, style::kWhite, true},
                       .radius = 55,
                       .icon = icon,
                       .iconSize = 76,
                       .centred = true};
    GameObject& toggle = w::labelledButton(c.engine, name, area, c.text(label), look, c.click);
    shape(toggle).at({0.5f, 1}, {x, -24}, {440, 110}).pivot({0.5f, 1});
    GameObject& strike = w::panel(c.engine, name + "Off", toggle, style::kNo, 6);
    shape(strike).at({0, 0.5f}, {30, 0}, {96, 12}).pivot({0, 0.5f});
    strike.transform().localRotation = -40;
    strike.getComponent<engine::ui::Image>()->raycastTarget = false;
    strike.setActive(false);
    return toggle;
}

// Music, voice and language: a card at the bottom of the menu.
void buildSettingsArea(Context& c, GameObject& menu) {
    GameObject& area = w::panel(c.engine, "SettingsArea", menu, style::kGlass.withAlpha(0.1f), 48);
    shape(area).at({0.5f, 0}, {0, 170}, {1000, 330}).pivot({0.5f, 0});
    GameObject& music = settingToggle(c, area, "MusicToggle", "music", "music", -230);
    music.setTag(shell::MusicaConmutador::kTag);
    auto& musicSwitch = music.addComponent<shell::MusicaConmutador>();
    musicSwitch.objetoTachar = music.findChild("MusicToggleOff");
    w::onClick(music, musicSwitch, &shell::MusicaConmutador::ConmutaSonido);
    GameObject& voice = settingToggle(c, area, "VoiceToggle", "voice", "voice", 230);
    auto& voiceSwitch = voice.addComponent<HablaConmuta>();
    voiceSwitch.objetoTachar = voice.findChild("VoiceToggleOff");
    w::onClick(voice, voiceSwitch, &HablaConmuta::ConmutaHablar);

    GameObject& row = engine::ui::createUiObject(c.engine, "LanguageRow", area);
    shape(row).at({0.5f, 0}, {0, 30}, {980, 140}).pivot({0.5f, 0});
    auto& chooser = row.addComponent<idioma>();
    chooser.posicionY = c.content.scene.languageListY;
    buildLanguageFlags(c, row, chooser, "LanguageButton_", 116, 7);
}

// The card game's own name, the one its menu shows, so that the game has one name everywhere.
Localised cardGameName(Context& c) {
    Localised name;
    if (auto text = c.engine.resources().text("content/cardmatch.json")) {
        namespace cj = contentjson;
        const auto root = cj::parseDocument(*text, "cardmatch.json", c.engine.log());
        name = cj::localised(cj::member(root, "name"), "name", c.engine.log());
    }
    return name;
}

void buildCardGameButton(Context& c, GameObject& menu) {
    w::ButtonLook look{.fill = style::kGlassStrong,
                       .label = {style::kButtonSize, style::kWhite, true},
                       .radius = 60,
                       .centred = true};
    GameObject& cards =
        w::labelledButton(c.engine, "CardGameButton", menu, cardGameName(c), look, c.click);
    shape(cards).at({0.5f, 1}, {0, -1005}, {760, 110}).pivot({0.5f, 1});
    // The label keeps the middle; the card game's own picture sits at the left.
    shape(*cards.findChild("CardGameButtonLabel")).stretch({150, 12, 150, 12});
    GameObject& picture = w::cardPairGlyph(c.engine, "CardGameButtonIcon", cards, 100);
    shape(picture).anchor({0, 0.5f}).pivot({0, 0.5f}).position(30, 0);
    engine::Engine* e = &c.engine;
    cards.getComponent<engine::ui::Button>()->addListener([e] { e->loadScene("cardmatch"); });
}

} // namespace

void buildMenu(Context& c) {
    GameObject& menu = engine::ui::createUiObject(c.engine, "MainMenu", c.canvas);
    engine::ui::stretch(menu);
    menu.addComponent<engine::ui::Animator>(
        engine::ui::panelSlideController({0, 0}, {-1080, 0}, 0.4f));
    menu.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    buildHero(c, menu);
    buildTitle(c, menu);
    buildPlayButton(c, menu);
    buildCardGameButton(c, menu);
    buildProgressCard(c, menu);
    buildSettingsArea(c, menu);
    c.game.objetoJuegoInicio = menu;
}

void buildLanguageFlags(Context& c, GameObject& parent, idioma& chooser, const std::string& prefix,
                        float size, int columns, const std::function<void()>& then) {
    using Choice = void (idioma::*)();
    const std::pair<const char*, Choice> languages[] = {
        {"es", &idioma::IdiomaSpain},    {"en", &idioma::IdiomaIngles},
        {"fr", &idioma::IdiomaFrances},  {"de", &idioma::IdiomaAleman},
        {"zh", &idioma::IdiomaChino},    {"it", &idioma::IdiomaItaliano},
        {"pt", &idioma::IdiomaPortugues}};
    const float gap = size * 0.16f;
    const int count = static_cast<int>(std::size(languages));
    for (int i = 0; i < count; ++i) {
        const auto& [code, choose] = languages[i];
        const int rowIndex = i / columns;
        const int inRow = std::min(columns, count - rowIndex * columns);
        const float first = -0.5f * static_cast<float>(inRow - 1) * (size + gap);
        GameObject& flag =
            w::iconButton(c.engine, prefix + code, parent, std::string("flag_") + code,
                          style::kGlass, engine::Color::white(), size, c.click);
        flag.findChild(flag.name() + "Icon")->rect().sizeDelta = {size * 0.7f, size * 0.7f};
        shape(flag).anchor({0.5f, 1}).pivot({0.5f, 1}).position(
            first + static_cast<float>(i % columns) * (size + gap),
            -static_cast<float>(rowIndex) * (size + gap));
        w::onClick(flag, chooser, choose);
        if (then) {
            flag.getComponent<engine::ui::Button>()->addListener(then);
        }
        // The chosen language's flag sits on gold.
        GameObject& ring = w::disc(c.engine, "ChosenLanguage", flag, style::kAccent, size);
        ring.getComponent<engine::ui::Image>()->raycastTarget = false;
        ring.setAsFirstSibling();
        auto& mark = flag.addComponent<LanguageMark>();
        mark.language = static_cast<std::int32_t>(i);
        mark.mark = ring;
    }
}

} // namespace party::scene
