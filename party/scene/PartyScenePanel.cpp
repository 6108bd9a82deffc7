/*
 * Builds the game panel as an inactive object under the templates: header with progress bar and
 * stars, question area, loading card, finish card, three new-star shows and a question panel.
 * buildGamePanel adds the ControladorJuegoVerdades component first, and the builders then put the
 * objects they make into its fields, so that component is the state they share. Nothing here runs
 * the game: control comes back through button listeners, which either restart the category on the
 * round or leave through closePanel. The larger-text layout and the animations find their parts by
 * name path, so object names are part of the contract.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/scene/LargerTextParts.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/CambiandoMusicaPanel.hpp"
#include "shell/ClearOfNotice.hpp"
#include "shell/Popup.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::AnimationClip;
using engine::ui::shape;
namespace w = widgets;

// Height of the header band, and also the top inset of the question area, the loading card and the
// finish screen, so all three begin right where the header ends.
constexpr float kHeaderHeight = 330;

// Moves the clip into a shared read-only object, the form in which addClip gets it here. The
// caller's clip is moved from afterwards, so all its curves must be added before the call.
std::shared_ptr<const AnimationClip> clipOf(AnimationClip clip) {
    return std::make_shared<const AnimationClip>(std::move(clip));
}

// Without the back-key controller nobody gives the category screen its back key again after a
// panel closes; the panel's own back control does it then.
void closePanel(const engine::Ref<ControladorJuegoVerdades>& round,
                const engine::Ref<GameObject>& controller) {
    // The listener may outlive the round, so the reference is resolved at each click and a round
    // that is gone makes the click do nothing.
    ControladorJuegoVerdades* r = round.get();
    if (!r) {
        return;
    }
    // Read before EjecutaAtras runs, so the choice below rests on how things stood before the
    // panel closed, whatever that call changes.
    const bool backKeyController = static_cast<bool>(r->atrasObjeto);
    r->EjecutaAtras();
    if (!backKeyController) {
        armCategoryBackKey(controller.get());
    }
}

// Shared by the header's back button and the finish card's categories button, so both ways out
// follow the same path. The listener captures Refs and not the references passed in, which lets
// closePanel test whether the round is still there.
void closeWhenClicked(Context& c, GameObject& button, ControladorJuegoVerdades& round) {
    engine::Ref<ControladorJuegoVerdades> roundRef(round);
    engine::Ref<GameObject> controller(c.game.gameObject());
    button.getComponent<engine::ui::Button>()->addListener(
        [roundRef, controller] { closePanel(roundRef, controller); });
}

void buildHeader(Context& c, GameObject& panel, ControladorJuegoVerdades& round) {
    GameObject& header = engine::ui::createUiObject(c.engine, "PanelHeader", panel);
    // Within the 330 units the title box takes 50 to 182 from the top, and the bar, 62 above the
    // bottom and 40 high, takes 228 to 268. A taller title must stay above 228.
    shape(header).topBand(kHeaderHeight);
    GameObject& back = w::iconButton(c.engine, "PanelBackButton", header, "back", style::kGlass,
                                     style::kWhite, style::kRoundButton, c.click);
    shape(back).anchor({0, 1}).pivot({0, 1}).position(style::kMargin, -50);
    closeWhenClicked(c, back, round);

    // Built with an empty text, as the panel is not tied to one category here; the round gets the
    // object through objetoPopTituloCat.
    engine::ui::Text& title = w::localisedText(c.engine, "PanelTitle", header, {},
                                               {style::kHeadingSize, style::kWhite, true});
    title.outline = style::kShade;
    shape(title.gameObject()).at({0.5f, 1}, {0, -50}, {720, 132}).pivot({0.5f, 1});
    round.objetoPopTituloCat = title.gameObject();

    GameObject& barHolder = engine::ui::createUiObject(c.engine, "PanelProgressHolder", header);
    shape(barHolder).at({0, 0}, {style::kMargin, 62}, {640, 40}).pivot({0, 0});
    // The returned part goes to the round as the fill; it is not the whole bar, which is why the
    // bar is fetched by name below.
    round.fillCategoria =
        w::progressBar(c.engine, "PanelProgress", barHolder, style::kShade, style::kWhite, 40);
    // The name must be the one given to progressBar above, because the result of findChild is
    // dereferenced at once.
    engine::ui::stretch(*barHolder.findChild("PanelProgress"));
    auto stars = w::starRow(c.engine, "PanelStars", header, 84, 14, c.content.scene.starUnearned);
    // starRow returns the stars themselves, so the row that holds them is reached through the
    // first star's parent and placed as one piece.
    shape(*stars[0]->parent()).anchor({1, 0}).pivot({1, 0}).position(-style::kMargin, 40);
    round.estrellaPanel1 = stars[0];
    round.estrellaPanel2 = stars[1];
    round.estrellaPanel3 = stars[2];
}

// The wait between two questions: the question card stays, empty for a moment, with three dots
// bouncing in turn where the question will be.
void buildLoading(Context& c, GameObject& panel, ControladorJuegoVerdades& round) {
    GameObject& loading = w::panel(c.engine, "Loading", panel, style::kCard, style::kCardRadius);
    // The same insets as QuestionArea, and the same ClearOfNotice component, so the card does not
    // jump when loading and question change places. Change both together.
    shape(loading).stretch({36, kHeaderHeight, 36, style::kBannerRoom + 24});
    loading.addComponent<shell::ClearOfNotice>();
    GameObject& dots = engine::ui::createUiObject(c.engine, "LoadingDots", loading);
    shape(dots).at({0.5f, 0.5f}, {0, 80}, {200, 60});
    AnimationClip bounce;
    bounce.loop = true;
    constexpr float kBeat = 0.15f;
    // Each dot rises one beat after the one before it. With a beat of 0.15 s the third dot (i = 2)
    // starts at 0.3, peaks at 0.45 and is small again at 0.6; the loop ends at 0.9, which leaves
    // 0.3 s of rest before the first dot starts again.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "LoadingDot" + std::to_string(i + 1);
        GameObject& dot = w::disc(c.engine, name, dots, style::kLavender, 40);
        // Centres at -64, 0 and 64, so dots 40 wide have gaps of 24 between them.
        shape(dot).position(static_cast<float>(i - 1) * 64, 0);
        const float at = static_cast<float>(i) * kBeat;
        // The extra 0.001 keeps key times rising for the first dot, whose start would otherwise
        // fall on the key at 0. The last key is at 0.9 for all three dots, so their curves share
        // one loop length. The path starts from the loading card, where the Animation component
        // sits.
        bounce.scale({{0, 0.7f},
                      {at + 0.001f, 0.7f},
                      {at + kBeat, 1.15f},
                      {at + 2 * kBeat, 0.7f},
                      {6 * kBeat, 0.7f}},
                     engine::ui::AnimInterpolation::Smooth, "LoadingDots/" + name);
    }
    loading.addComponent<engine::ui::Animation>().addClip("Bounce", clipOf(std::move(bounce)));
    round.objetoLoadingGame = loading;
}

void buildFinishBand(Context& c, GameObject& card, ControladorJuegoVerdades& round) {
    GameObject& band = w::panel(c.engine, "FinishBand", card, style::kSoftInk, 44);
    // The band ends 364 below the card's top, just above the title at 385. Inside it the trophy
    // takes 26 to 206 from the top and the category name 210 to 316, so neither can grow without
    // moving the other.
    shape(band).at({0.5f, 1}, {0, -24}, {892, 340}).pivot({0.5f, 1});
    round.objetoMarcoCat = band;
    GameObject& trophy = w::picture(c.engine, "FinishTrophy", band, "trophy");
    shape(trophy).at({0.5f, 1}, {0, -26}, {180, 180}).pivot({0.5f, 1});
    engine::ui::Text& category =
        w::localisedText(c.engine, "FinishCategory", band, {}, {62, style::kWhite, true});
    category.outline = style::kShade;
    shape(category.gameObject()).at({0.5f, 0}, {0, 24}, {820, 106}).pivot({0.5f, 0});
    round.objetoCatPanGan = category.gameObject();
}

// With larger text the band and its trophy give up some height, the title, the line over the
// rate and the rate take the card's width and the lines they need, and the buttons widen for
// their words on one line; everything still fits the card without scrolling.
void arrangeFinish(GameObject& finish) {
    // The list names each part whose shape the function changes, by its path from the finish
    // object; a part added to the function belongs in the list too. Only shapes change, so there
    // is no second function to put other properties back, as the unlock card needs for its corner
    // radius. The scale goes unused: one set of sizes serves all larger texts.
    arrangeForLargerText(
        finish,
        {"FinishCard/FinishBand", "FinishCard/FinishBand/FinishTrophy",
         "FinishCard/FinishBand/FinishCategory", "FinishCard/FinishTitle", "FinishCard/FinishText",
         "FinishCard/FinishPercent", "FinishCard/FinishStars", "FinishCard/PlayAgainButton",
         "FinishCard/PlayAgainButton/PlayAgainButtonLabel", "FinishCard/CategoriesButton"},
        [](GameObject& self, float) {
            // Places a part by the distance of its top edge from the card's top. The line over the
            // rate runs from 498 to 668, the rate from 672 to 912, and the stars start at 912, so
            // giving one more height means moving those below it.
            const auto top = [&](const char* path, float fromTop, engine::Vec2 size) {
                shape(part(self, path)).at({0.5f, 1}, {0, -fromTop}, size).pivot({0.5f, 1});
            };
            top("FinishCard/FinishBand", 24, {892, 320});
            shape(part(self, "FinishCard/FinishBand/FinishTrophy"))
                .at({0.5f, 1}, {0, -18}, {150, 150})
                .pivot({0.5f, 1});
            shape(part(self, "FinishCard/FinishBand/FinishCategory"))
                .at({0.5f, 0}, {0, 14}, {860, 128})
                .pivot({0.5f, 0});
            top("FinishCard/FinishTitle", 340, {960, 156});
            top("FinishCard/FinishText", 498, {960, 170});
            top("FinishCard/FinishPercent", 672, {960, 240});
            shape(part(self, "FinishCard/FinishStars")).position(0, -912);
            // Only size and position change; the bottom anchor and pivot from buildFinish stay in
            // force. The categories button takes 30 to 160 from the card's bottom and this one 176
            // to 316, a gap of 16.
            shape(part(self, "FinishCard/PlayAgainButton")).size(920, 140).position(0, 176);
            // The wide left inset keeps the words clear of the icon.
            shape(part(self, "FinishCard/PlayAgainButton/PlayAgainButtonLabel"))
                .stretch({126, 12, 40, 12});
            shape(part(self, "FinishCard/CategoriesButton")).size(700, 130).position(0, 30);
        });
}

void buildFinish(Context& c, GameObject& panel, ControladorJuegoVerdades& round) {
    GameObject& finish = engine::ui::createUiObject(c.engine, "Finish", panel);
    // Leaves the header uncovered, so its back button, bar and stars stay in view beside the
    // result, and keeps the banner's room free at the bottom.
    shape(finish).stretch({0, kHeaderHeight, 0, style::kBannerRoom});
    GameObject& card = w::panel(c.engine, "FinishCard", finish, style::kCard, 64);
    shape(card).stretch({40, 20, 40, 50});
    buildFinishBand(c, card, round);
    engine::ui::Text& title =
        w::localisedText(c.engine, "FinishTitle", card, c.text("finishedTitle"),
                         {style::kTitleSize, style::kInk, true});
    // From the top down: band, title, line, rate, stars; the buttons along the bottom keep clear
    // of the stars on every screen.
    shape(title.gameObject()).at({0.5f, 1}, {0, -385}, {880, 110}).pivot({0.5f, 1});
    // Despite the variable's name this is the line of words over the rate. The figure is the
    // percent text below, and that is the one handed to the round.
    engine::ui::Text& rate =
        w::localisedText(c.engine, "FinishText", card, c.text("finishedText"), {46, style::kMuted});
    shape(rate.gameObject()).at({0.5f, 1}, {0, -500}, {860, 70}).pivot({0.5f, 1});
    // A plain text, not a localised one, since it holds a figure; the round gets the object to
    // write to.
    engine::ui::Text& percent =
        w::text(c.engine, "FinishPercent", card, "0,00%", {140, style::kRare, true});
    shape(percent.gameObject()).at({0.5f, 1}, {0, -570}, {880, 180}).pivot({0.5f, 1});
    round.objetoCoinPanGan = percent.gameObject();
    auto stars = w::starRow(c.engine, "FinishStars", card, 130, 26, c.content.scene.starUnearned);
    shape(*stars[0]->parent()).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -765);
    round.estrellaGan1 = stars[0];
    round.estrellaGan2 = stars[1];
    round.estrellaGan3 = stars[2];
    w::ButtonLook look{.fill = style::kAccent,
                       .label = {style::kButtonSize, style::kAccentInk, true},
                       .radius = 80,
                       .icon = "again",
                       .iconTint = style::kAccentInk,
                       .iconSize = 64,
                       .centred = true};
    GameObject& again =
        w::labelledButton(c.engine, "PlayAgainButton", card, c.text("playAgain"), look, c.click);
    shape(again).at({0.5f, 0}, {0, 230}, {720, 160}).pivot({0.5f, 0});
    // Calls the round directly, since playing again does not leave the panel; the categories
    // button goes through closePanel, which also sees to the back key.
    w::onClick(again, round, &ControladorJuegoVerdades::ReseteaCategoriaActiva);
    w::ButtonLook leaveLook{.fill = style::kSoft,
                            .label = {48, style::kSoftInk, true},
                            .radius = 65,
                            .icon = "back",
                            .iconTint = style::kSoftInk,
                            .iconSize = 54};
    GameObject& leave = w::labelledButton(c.engine, "CategoriesButton", card, c.text("categories"),
                                          leaveLook, c.click);
    shape(leave).at({0.5f, 0}, {0, 60}, {560, 130}).pivot({0.5f, 0});
    closeWhenClicked(c, leave, round);
    photoButton(c, card);
    round.objetoGanador = finish;
    // Comes after the band, texts, stars and buttons are made, because the arrangement refers to
    // them by path.
    arrangeFinish(finish);
}

// A new star: a gold star pops up over a glow, with its count of stars under the caption.
GameObject& buildStarShow(Context& c, GameObject& panel, int stars) {
    GameObject& show =
        engine::ui::createUiObject(c.engine, "StarShow" + std::to_string(stars), panel);
    engine::ui::stretch(show);
    // Playing on awake is off, so the show makes no sound by merely appearing.
    show.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    GameObject& dim =
        w::panel(c.engine, "StarDim", show, engine::Color{0.05f, 0.02f, 0.15f, 0.82f}, 0);
    engine::ui::stretch(dim);
    // The dim covers the whole panel, so it would catch every tap if it were a raycast target; the
    // two glows are switched off for the same reason.
    dim.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& glow = w::disc(c.engine, "StarGlow", show, style::kGold.withAlpha(0.16f), 820);
    shape(glow).position(0, 160);
    glow.getComponent<engine::ui::Image>()->raycastTarget = false;
    // A child of the outer glow, so it shares its centre and grows with it without a curve of its
    // own.
    GameObject& core = w::disc(c.engine, "StarGlowCore", glow, style::kGold.withAlpha(0.3f), 600);
    core.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& star = w::picture(c.engine, "BigStar", show, "star", style::kGold);
    shape(star).size(520, 520).position(0, 160);
    GameObject& ribbon = w::panel(c.engine, "StarCaption", show, style::kRare, 65);
    shape(ribbon).size(720, 130).position(0, -190);
    engine::ui::Text& caption = w::localisedText(c.engine, "StarCaptionText", ribbon,
                                                 c.text("newStar"), {72, style::kWhite, true});
    engine::ui::stretch(caption.gameObject(), {30, 8, 30, 8});
    auto row = w::starRow(c.engine, "StarCount", show, 96, 18, style::kWhite.withAlpha(0.35f));
    shape(*row[0]->parent()).position(0, -340);
    // The row starts in faint white and the first stars turn gold: for 2, two gold and one faint.
    // The count must not exceed the row's three stars, as it is used as an index.
    for (int i = 0; i < stars; ++i) {
        row[static_cast<std::size_t>(i)]->getComponent<engine::ui::Image>()->color = style::kGold;
    }
    AnimationClip pop;
    // These are direct children of the show and bring their own children along. StarDim is left
    // out on purpose of the curve: scaled down to 0.2 it would uncover the edges of the panel.
    for (const char* part : {"StarGlow", "BigStar", "StarCaption", "StarCount"}) {
        pop.scale({{0, 0.2f}, {0.3f, 1.12f}, {0.45f, 1.0f}}, engine::ui::AnimInterpolation::Smooth,
                  part);
    }
    // The star straightens from -25 to 0 degrees just as the scale settles at 0.45 s, then leans
    // slowly to 8 until 1.2 s. The clip is not set to loop, unlike the loading dots.
    pop.rotation({{0, -25}, {0.45f, 0}, {1.2f, 8}}, engine::ui::AnimInterpolation::Smooth,
                 "BigStar");
    show.addComponent<engine::ui::Animation>().addClip("Pop", clipOf(std::move(pop)));
    return show;
}

} // namespace

// The round component has to exist before buildHeader, buildLoading and buildFinish run, as they
// store their objects in it and bind buttons to it. The panel is returned still inactive.
GameObject& buildGamePanel(Context& c) {
    GameObject& panel = engine::ui::createUiObject(c.engine, "GamePanel", c.templates);
    engine::ui::stretch(panel);
    // Switched off before components and children are added, so the panel is not active while half
    // built.
    panel.setActive(false);
    panel.addComponent<engine::ui::CanvasGroup>();
    panel.addComponent<engine::ui::Animator>(engine::ui::popupController());
    panel.addComponent<shell::Popup>();
    panel.addComponent<shell::AsignaPanelSalir>();
    panel.addComponent<shell::CambiandoMusicaPanel>();
    panel.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    auto& round = panel.addComponent<ControladorJuegoVerdades>();
    round.tiempoLoad = c.content.scene.tiempoLoad;
    round.sonidoEstrellas = c.clip(c.content.scene.sounds.star);

    GameObject& background = w::panel(c.engine, "PanelBackground", panel, style::kSoftInk, 0);
    engine::ui::stretch(background);
    round.objetoPopFondoCat = background;
    for (engine::Vec2 at : {engine::Vec2{980, 1700}, engine::Vec2{60, 260}}) {
        GameObject& glow =
            w::disc(c.engine, "PanelGlow", background, style::kWhite.withAlpha(0.08f), 620);
        // Both glows are measured from the bottom left corner, so on a screen of another size they
        // keep their distance from that corner and not from the centre.
        shape(glow).anchor({0, 0}).position(at);
        glow.getComponent<engine::ui::Image>()->raycastTarget = false;
    }
    buildHeader(c, panel, round);

    GameObject& area = engine::ui::createUiObject(c.engine, "QuestionArea", panel);
    shape(area).stretch({36, kHeaderHeight, 36, style::kBannerRoom + 24});
    area.addComponent<shell::ClearOfNotice>();
    round.panelContenedor = area;
    buildLoading(c, panel, round);
    buildFinish(c, panel, round);
    round.estrellaAnima1 = buildStarShow(c, panel, 1);
    round.estrellaAnima2 = buildStarShow(c, panel, 2);
    round.estrellaAnima3 = buildStarShow(c, panel, 3);
    GameObject& question = buildQuestionPanel(c, panel);
    // The question panel is a child of the panel itself, not of QuestionArea. It is kept inactive
    // and given to the round as prefabPanelPregunta, apart from the container in panelContenedor.
    question.setActive(false);
    round.prefabPanelPregunta = question;
    return panel;
}

} // namespace party::scene
