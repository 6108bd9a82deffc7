/*
 * Builds the main menu: stickers, title, play button, progress card and language row on one panel
 * that fills the canvas. buildMenu creates the panel and passes it to one helper for each part.
 * The parts are placed by fixed offsets from the top edge, except the language row, which hangs
 * from the bottom, so making one part taller means moving those under it. The helpers also connect
 * presses to the game and the language chooser, and leave references to the menu, the bar and the
 * counter in c.game.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/ControlaJuego.hpp"
#include "party/LanguageMark.hpp"
#include "party/PartySceneParts.hpp"
#include "party/PartyStyle.hpp"
#include "party/PartyWidgets.hpp"
#include "party/idioma.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// A slow breathing motion that keeps the menu alive while nobody touches it.
std::shared_ptr<const engine::ui::AnimationClip> breathing(float from, float to, float seconds) {
    // The first and last keys are equal, so the loop restarts without a jump. With 1.0, 1.04 and
    // 2.4 the scale peaks at 1.2 seconds and is back at 1.0 after 2.4.
    engine::ui::AnimationClip clip;
    clip.loop = true;
    clip.scale({{0, from}, {seconds / 2, to}, {seconds, from}},
               engine::ui::AnimInterpolation::Smooth);
    return std::make_shared<const engine::ui::AnimationClip>(std::move(clip));
}

void buildHero(Context& c, GameObject& menu) {
    GameObject& hero = engine::ui::createUiObject(c.engine, "Hero", menu);
    // With its pivot on the top edge the box runs from -110 down to -580, which leaves 20 units
    // before the title at -600.
    shape(hero).at({0.5f, 1}, {0, -110}, {900, 470}).pivot({0.5f, 1});
    struct Sticker {
        const char* sprite;
        engine::Vec2 at;
        float size;
        float tilt;
    };
    // A further sticker needs only another row here: sprite, place in the hero, edge length of its
    // square, and tilt.
    for (const Sticker& s :
         {Sticker{"menu_party", {-330, 110}, 170, 14}, Sticker{"menu_monkey", {340, 140}, 150, -12},
          Sticker{"menu_laugh", {-300, -150}, 140, -10}, Sticker{"menu_fire", {320, -130}, 130, 10},
          Sticker{"menu_think", {0, 0}, 330, -6}}) {
        GameObject& sticker = w::picture(c.engine, "Sticker", hero, s.sprite);
        shape(sticker).size(s.size, s.size).position(s.at);
        sticker.transform().localRotation = s.tilt;
    }
    // The motion sits on the parent, so the five stickers grow and shrink together as one group.
    auto& motion = hero.addComponent<engine::ui::Animation>();
    motion.addClip("Breathe", breathing(1.0f, 1.04f, 2.4f));
}

void buildTitle(Context& c, GameObject& menu) {
    w::TextStyle title{96, style::kAccent, true};
    engine::ui::Text& name =
        w::localisedText(c.engine, "GameTitle", menu, c.text("gameTitle"), title);
    name.outline = style::kShade;
    // Ends at -600 - 150 = -750, exactly where the tagline begins.
    shape(name.gameObject()).at({0.5f, 1}, {0, -600}, {980, 150}).pivot({0.5f, 1});
    engine::ui::Text& tagline =
        w::localisedText(c.engine, "Tagline", menu, c.text("tagline"), {46, style::kLavender});
    shape(tagline.gameObject()).at({0.5f, 1}, {0, -750}, {920, 80}).pivot({0.5f, 1});
}

void buildPlayButton(Context& c, GameObject& menu) {
    // The radius is half the button's height of 180, which makes its ends fully round; change the
    // two together.
    w::ButtonLook look{.fill = style::kAccent,
                       .label = {64, style::kAccentInk, true},
                       .radius = 90,
                       .icon = "play",
                       .iconTint = style::kAccentInk,
                       .iconSize = 64,
                       .centred = true};
    GameObject& play =
        w::labelledButton(c.engine, "PlayButton", menu, c.text("play"), look, c.click);
    shape(play).at({0.5f, 1}, {0, -900}, {760, 180}).pivot({0.5f, 1});
    w::onClick(play, c.game, &ControlaJuego::MostrandoCategorias);
    // Opening the category screen hands the back key to it.
    engine::Ref<GameObject> controller(c.game.gameObject());
    // A second listener beside the one above. It captures a Ref and calls get() when the button is
    // pressed, not while the menu is being built. The line relies on labelledButton having put a
    // Button on the object.
    play.getComponent<engine::ui::Button>()->addListener(
        [controller] { armCategoryBackKey(controller.get()); });
}

void buildProgressCard(Context& c, GameObject& menu) {
    GameObject& card = w::panel(c.engine, "ProgressCard", menu, style::kGlass, 48);
    // The play button ends at -900 - 180 = -1080, so the card starts 90 units under it.
    shape(card).at({0.5f, 1}, {0, -1170}, {900, 270}).pivot({0.5f, 1});
    GameObject& trophy = w::picture(c.engine, "Trophy", card, "trophy");
    shape(trophy).at({0, 1}, {44, -36}, {96, 96}).pivot({0, 1});
    engine::ui::Text& label =
        w::localisedText(c.engine, "CompletedLabel", card, c.text("completedCategories"),
                         {44, style::kWhite, true, engine::ui::TextAlignment::MiddleLeft});
    // The trophy ends at 44 + 96 = 140, so the label starts 24 units to its right, at the same
    // height.
    shape(label.gameObject()).at({0, 1}, {164, -36}, {690, 96}).pivot({0, 1});
    GameObject& bar = engine::ui::createUiObject(c.engine, "CompletedBar", card);
    shape(bar).at({0, 0}, {44, 50}, {600, 48}).pivot({0, 0});
    c.game.objetoFillTotalCategorias =
        w::progressBar(c.engine, "CompletedTrack", bar, style::kGlass, style::kAccent, 48);
    // The track is found by the name given to progressBar above, and the result is used without a
    // check, so both names must change together. Stretching makes the track follow the size of
    // CompletedBar.
    engine::ui::stretch(*bar.findChild("CompletedTrack"));
    // The goal at the end of the bar: a chequered flag and the number of categories.
    GameObject& goal = w::panel(c.engine, "CategoryGoal", card, style::kAccent, 42);
    // Centred on the bar: the bar spans 50 to 98 and the goal 32 to 116, both with their middle at
    // 74. Its left edge is at 900 - 44 - 170 = 686, clear of the bar's end at 644.
    shape(goal).anchor({1, 0}).pivot({1, 0}).size(170, 84).position(-44, 32);
    GameObject& flag = w::picture(c.engine, "GoalFlag", goal, "goal");
    shape(flag).at({0, 0.5f}, {18, 0}, {58, 58}).pivot({0, 0.5f});
    engine::ui::Text& count =
        w::text(c.engine, "CategoryCount", goal, "0", {52, style::kAccentInk, true});
    // The flag picture ends at 18 + 58 = 76, so an inset of 80 keeps the number from running over
    // it.
    engine::ui::stretch(count.gameObject(), {80, 0, 14, 0});
    c.game.marcadorCantCategor = count.gameObject();
}

void buildLanguageRow(Context& c, GameObject& menu) {
    GameObject& row = engine::ui::createUiObject(c.engine, "LanguageRow", menu);
    shape(row).at({0.5f, 0}, {0, 90}, {980, 230}).pivot({0.5f, 0});
    engine::ui::Text& label = w::localisedText(c.engine, "LanguageLabel", row, c.text("language"),
                                               {style::kSmallSize, style::kLavender, true});
    shape(label.gameObject()).at({0.5f, 1}, {0, 0}, {600, 60}).pivot({0.5f, 1});
    // One chooser serves the whole row, and it has to exist before the loop, which binds each
    // button to it.
    auto& chooser = row.addComponent<idioma>();
    chooser.posicionY = c.content.scene.languageListY;
    using Choice = void (idioma::*)();
    // The position in this table becomes the language number given to LanguageMark, from 0 for
    // "es" to 6 for "pt", so reordering the rows changes which flag is marked.
    const std::pair<const char*, Choice> languages[] = {
        {"es", &idioma::IdiomaSpain},    {"en", &idioma::IdiomaIngles},
        {"fr", &idioma::IdiomaFrances},  {"de", &idioma::IdiomaAleman},
        {"zh", &idioma::IdiomaChino},    {"it", &idioma::IdiomaItaliano},
        {"pt", &idioma::IdiomaPortugues}};
    constexpr float kSize = 124;
    constexpr float kGap = 18;
    // Puts the fourth of seven buttons in the centre. The step is 124 + 18 = 142, so the centres
    // run from -426 to 426 and the row is 976 wide, just inside its 980. Another language needs a
    // new factor here and smaller sizes.
    const float first = -3 * (kSize + kGap);
    for (std::size_t i = 0; i < std::size(languages); ++i) {
        const auto& [code, choose] = languages[i];
        GameObject& flag = w::iconButton(c.engine, std::string("LanguageButton_") + code, row,
                                         std::string("flag_") + code, style::kGlass,
                                         engine::Color::white(), kSize, c.click);
        // Depends on iconButton naming its picture after the button with "Icon" added; the result
        // is used unchecked.
        flag.findChild(flag.name() + "Icon")->rect().sizeDelta = {86, 86};
        shape(flag).anchor({0.5f, 0}).pivot({0.5f, 0}).position(
            first + static_cast<float>(i) * (kSize + kGap), 0);
        w::onClick(flag, chooser, choose);
        // The chosen language's flag sits on gold.
        GameObject& ring = w::disc(c.engine, "ChosenLanguage", flag, style::kAccent, kSize);
        // The ring is as large as the button, so it is kept out of hit testing and does not take
        // the press.
        ring.getComponent<engine::ui::Image>()->raycastTarget = false;
        // Moves the ring ahead of the icon among the flag's children, so that it lies behind the
        // picture.
        ring.setAsFirstSibling();
        auto& mark = flag.addComponent<LanguageMark>();
        mark.language = static_cast<std::int32_t>(i);
        mark.mark = ring;
    }
}

} // namespace

void buildMenu(Context& c) {
    GameObject& menu = engine::ui::createUiObject(c.engine, "MainMenu", c.canvas);
    // Done before the parts are added, as their anchors refer to this panel's edges.
    engine::ui::stretch(menu);
    menu.addComponent<engine::ui::Animator>(
        engine::ui::panelSlideController({0, 0}, {-1080, 0}, 0.4f));
    // Keeps the source silent until something asks it to play.
    menu.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    buildHero(c, menu);
    buildTitle(c, menu);
    buildPlayButton(c, menu);
    buildProgressCard(c, menu);
    buildLanguageRow(c, menu);
    // Handed over last, when all the parts are in place.
    c.game.objetoJuegoInicio = menu;
}

} // namespace party::scene
