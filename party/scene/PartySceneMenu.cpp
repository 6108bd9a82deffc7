#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextFlow.hpp"
#include "party/ContentJson.hpp"
#include "party/ControlaJuego.hpp"
#include "party/GroupNamesPanel.hpp"
#include "party/HablaConmuta.hpp"
#include "party/LanguageMark.hpp"
#include "party/SigueActivo.hpp"
#include "party/idioma.hpp"
#include "party/scene/PartyGlyphs.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/MusicaConmutador.hpp"
#include "shell/cambioEscena.hpp"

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
    shape(name.gameObject()).at({0.5f, 1}, {0, -555}, {980, 145}).pivot({0.5f, 1});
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
    // Playing alone and playing as a group share one row.
    shape(play).at({0.5f, 1}, {-210, -810}, {480, 170}).pivot({0.5f, 1});
    // One word in every language: shrunk to one line rather than split ("开始游/戏").
    play.findChild("PlayButtonLabel")->getComponent<engine::ui::Text>()->wrap = false;
    w::onClick(play, c.game, &ControlaJuego::MostrandoCategorias);
    // Opening the category screen hands the back key to it.
    engine::Ref<GameObject> controller(c.game.gameObject());
    play.getComponent<engine::ui::Button>()->addListener(
        [controller] { armCategoryBackKey(controller.get()); });
}

// Opens the names screen of a group round, built beside the menu.
void buildGroupButton(Context& c, GameObject& menu) {
    w::ButtonLook look{.fill = style::kRare,
                       .label = {48, style::kWhite, true},
                       .radius = 85,
                       .icon = "group",
                       .iconSize = 84};
    GameObject& group =
        w::labelledButton(c.engine, "GroupRoundButton", menu, c.text("groupRound"), look, c.click);
    shape(group).at({0.5f, 1}, {250, -810}, {400, 170}).pivot({0.5f, 1});
    // Long one-word names ("Gruppenrunde") take the room up to the button's right edge.
    shape(*group.findChild("GroupRoundButtonLabel")).stretch({128, 12, 14, 12});
    w::onClick(group, buildGroupNames(c, menu), &GroupNamesPanel::Abre);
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
    // "3/16" with the player's packs: one line, the pill makes room rather than breaking it.
    count.wrap = false;
    c.game.marcadorCantCategor = count.gameObject();
}

// A pill that switches a setting. On, it is bright violet with a white icon and a green light;
// off, a dark cover greys it all and a thick red stroke crosses the icon: one look or the other,
// in every language.
GameObject& settingToggle(Context& c, GameObject& area, const std::string& name, const char* label,
                          const char* icon, float x) {
    w::ButtonLook look{.fill = style::kRare,
                       .label = {44, style::kWhite, true, engine::ui::TextAlignment::MiddleLeft},
                       .radius = 55,
                       .icon = icon,
                       .iconSize = 64};
    GameObject& toggle = w::labelledButton(c.engine, name, area, c.text(label), look, c.click);
    shape(toggle).at({0.5f, 1}, {x, -20}, {440, 120}).pivot({0.5f, 1});
    // The label keeps clear of the icon at its left and of the light at its right.
    shape(*toggle.findChild(name + "Label")).stretch({124, 12, 80, 12});
    GameObject& light = w::disc(c.engine, name + "Light", toggle, style::kLightOn, 30);
    shape(light).anchor({1, 0.5f}).pivot({1, 0.5f}).position(-36, 0);
    light.getComponent<engine::ui::Image>()->raycastTarget = false;

    // Off: the violet gives way to the night's colour under the label and the icon (which stay
    // readable), the light goes grey, and a red stroke crosses the icon.
    GameObject& off = w::panel(c.engine, name + "Off", toggle, style::kOffFill, 55);
    engine::ui::stretch(off);
    off.setAsFirstSibling();
    off.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& dark = w::disc(c.engine, name + "OffLight", toggle, style::kMuted, 30);
    shape(dark).anchor({1, 0.5f}).pivot({1, 0.5f}).position(-36, 0);
    dark.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& strike = w::panel(c.engine, name + "OffStroke", toggle, style::kNo, 8);
    shape(strike).at({0, 0.5f}, {22, 0}, {100, 16}).pivot({0, 0.5f});
    strike.transform().localRotation = -40;
    strike.getComponent<engine::ui::Image>()->raycastTarget = false;
    off.setActive(false);
    strike.setActive(false);
    dark.setActive(false);
    auto& follows = toggle.addComponent<SigueActivo>();
    follows.origen = off;
    follows.copias = {strike, dark};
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
    buildLanguageFlags(c, row, chooser, "LanguageButton_", 120, 7);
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

// A press leaves for another game's scene once the menu music has faded out.
void leaveFor(Context& c, GameObject& button, const char* scene) {
    auto& change = button.addComponent<shell::cambioEscena>();
    change.activarFadeMusica = true;
    change.nombreEscena = scene;
    change.objetoMusicaFondo = c.game.contenedorMusicMenu;
    w::onClick(button, change, &shell::cambioEscena::irAEscena);
}

void buildCardGameButton(Context& c, GameObject& menu) {
    w::ButtonLook look{.fill = style::kGlassStrong,
                       .label = {style::kButtonSize, style::kWhite, true},
                       .radius = 60,
                       .centred = true};
    GameObject& cards =
        w::labelledButton(c.engine, "CardGameButton", menu, cardGameName(c), look, c.click);
    // The two other games share one row.
    shape(cards).at({0.5f, 1}, {-193, -1003}, {374, 120}).pivot({0.5f, 1});
    // The label keeps the middle; the card game's own picture sits at the left.
    shape(*cards.findChild("CardGameButtonLabel")).stretch({120, 12, 20, 12});
    GameObject& picture = w::cardPairGlyph(c.engine, "CardGameButtonIcon", cards, 100);
    shape(picture).anchor({0, 0.5f}).pivot({0, 0.5f}).position(16, 0);
    leaveFor(c, cards, "cardmatch");
}

// The ball game, from its title card.
void buildBallGameButton(Context& c, GameObject& menu) {
    w::ButtonLook look{.fill = style::kGlassStrong,
                       .label = {style::kButtonSize, style::kWhite, true},
                       .radius = 60,
                       .icon = "ballgame/balls",
                       .iconSize = 64};
    GameObject& balls =
        w::labelledButton(c.engine, "BallGameButton", menu, c.text("ballGame"), look, c.click);
    shape(balls).at({0.5f, 1}, {193, -1003}, {374, 120}).pivot({0.5f, 1});
    leaveFor(c, balls, "ballIntro");
}

} // namespace

void buildMenu(Context& c) {
    GameObject& menu = engine::ui::createUiObject(c.engine, "MainMenu", c.canvas);
    engine::ui::stretch(menu);
    menu.addComponent<engine::ui::Animator>(
        engine::ui::panelSlideController({0, 0}, {-1080, 0}, 0.4f));
    menu.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    w::flowsWithText(menu, c.canvas);
    buildHero(c, menu);
    buildTitle(c, menu);
    buildPlayButton(c, menu);
    buildGroupButton(c, menu);
    buildCardGameButton(c, menu);
    buildBallGameButton(c, menu);
    buildProgressCard(c, menu);
    buildSettingsArea(c, menu);
    buildPromoPanels(c, menu);
    buildFamilySwitch(c, menu);
    buildReadingSwitches(c, menu);
    c.game.objetoJuegoInicio = menu;
}

void buildLanguageFlags(Context& c, GameObject& parent, idioma& chooser, const std::string& prefix,
                        float size, int columns, const std::function<void()>& then, bool named) {
    using Choice = void (idioma::*)();
    const std::pair<const char*, Choice> languages[] = {
        {"es", &idioma::IdiomaSpain},    {"en", &idioma::IdiomaIngles},
        {"fr", &idioma::IdiomaFrances},  {"de", &idioma::IdiomaAleman},
        {"zh", &idioma::IdiomaChino},    {"it", &idioma::IdiomaItaliano},
        {"pt", &idioma::IdiomaPortugues}};
    // Each language by its own name, whatever the language shown.
    const char* ownNames[] = {"Español", "English",  "Français", "Deutsch",
                              "中文",    "Italiano", "Português"};
    const float gap = size * 0.16f;
    const float nameRoom = named ? size * 0.36f : 0;
    const int count = static_cast<int>(std::size(languages));
    for (int i = 0; i < count; ++i) {
        const auto& [code, choose] = languages[i];
        const int rowIndex = i / columns;
        const int inRow = std::min(columns, count - rowIndex * columns);
        const float first = -0.5f * static_cast<float>(inRow - 1) * (size + gap);
        GameObject& flag =
            w::iconButton(c.engine, prefix + code, parent, std::string("flag_") + code,
                          style::kGlass, engine::Color::white(), size, c.click);
        GameObject& picture = *flag.findChild(flag.name() + "Icon");
        picture.rect().sizeDelta = {size * 0.7f, size * 0.7f};
        picture.getComponent<engine::ui::Image>()->keepColours = true;
        shape(flag).anchor({0.5f, 1}).pivot({0.5f, 1}).position(
            first + static_cast<float>(i % columns) * (size + gap),
            -static_cast<float>(rowIndex) * (size + gap + nameRoom));
        if (named) {
            engine::ui::Text& name = w::text(c.engine, prefix + code + "Name", flag, ownNames[i],
                                             {size * 0.2f, style::kWhite, true});
            shape(name.gameObject())
                .at({0.5f, 0}, {0, -12}, {size + gap, size * 0.26f})
                .pivot({0.5f, 1});
        }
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
