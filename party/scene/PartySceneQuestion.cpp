/*
 * Builds the question panel template, in which a question is asked and its result is shown on the
 * same card. buildQuestionPanel lays down the card, the star backdrops, the top row, the ask view
 * and the result view in that order, and hands their objects to one ModificadorPregunta, whose
 * methods the buttons call. The two arrange steps come last, because they address by path the
 * parts that the earlier steps created; renaming an object means changing its path there too. The
 * answer button, question text, counter chip and read-aloud helpers take any parent, so other
 * question screens can be laid out alike.
 */
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextFlow.hpp"
#include "party/ActualizaEstadisticas.hpp"
#include "party/ModificadorPregunta.hpp"
#include "party/SkipFillsRow.hpp"
#include "party/cambioTexto.hpp"
#include "party/scene/LargerTextParts.hpp"
#include "party/scene/PartyGlyphs.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/ShareScript.hpp"

namespace party::scene {

// Measured from the parent's bottom edge. answerButton and placeQuestionText both use this pair,
// so moving or resizing the buttons moves the end of the question's box with them.
constexpr float kAnswerBottom = 250;
constexpr float kAnswerHeight = 220;

namespace {

using engine::GameObject;
using engine::ui::shape;
using engine::ui::TextAlignment;
namespace w = widgets;

constexpr float kBarWidth = 920;
// With larger text "skip" beside the arrow back, from the row's middle (see SkipFillsRow).
constexpr float kLargerSkipX = 75;
// From a middle of 75, a width of 810 runs from -330 to 480. The arrow button, 130 wide around
// -415, runs from -480 to -350, which leaves 20 between the two.
constexpr float kLargerSkipWidth = 810;
// Half of this is the corner radius of the track and its fills, which gives them fully round ends.
constexpr float kBarHeight = 84;

// The distance fromTop is positive downwards, from the parent's top edge to the text's own top
// edge.
GameObject& topText(Context& c, const std::string& name, GameObject& parent, float fromTop,
                    engine::Vec2 size, const w::TextStyle& look) {
    engine::ui::Text& t = w::text(c.engine, name, parent, "", look);
    shape(t.gameObject()).at({0.5f, 1}, {0, -fromTop}, size).pivot({0.5f, 1});
    return t.gameObject();
}

// The card behind a presented star: a gold rim around a pale gold face, with sparkles.
GameObject& starBackdrop(Context& c, GameObject& panel, int star) {
    GameObject& rim = w::panel(c.engine, "StarBackdrop" + std::to_string(star), panel, style::kGold,
                               style::kCardRadius);
    engine::ui::stretch(rim);
    // The face is inset by 14 on each side, and that margin is the gold rim one sees. Its corners
    // are 12 tighter, so that they follow the rim's curve.
    GameObject& face = w::panel(c.engine, "Face", rim, style::kGoldPale, style::kCardRadius - 12);
    engine::ui::stretch(face, {14, 14, 14, 14});
    // Mirrors one sparkle to each bottom corner: the side is both anchor and pivot, so the offset
    // of 40 turns to -40 on the right.
    for (float side : {0.0f, 1.0f}) {
        GameObject& sparkle = w::picture(c.engine, "Sparkle", rim, "sparkles");
        shape(sparkle).anchor({side, 0}).pivot({side, 0}).size(110, 110).position(
            side == 0 ? 40 : -40, 236);
    }
    return rim;
}

// The share-screen layout's live picture, to WhatsApp when it is there and to any app otherwise.
void shareLivePictureWhenClicked(Context& c, GameObject& button) {
    // The listener keeps the engine and not the Context, which serves while the scene is being
    // built.
    engine::Engine* e = &c.engine;
    button.getComponent<engine::ui::Button>()->addListener([e] {
        // Looked up at each press, so the layout may be built after this button. Without a tagged
        // layout, or without a sharer on it, the press does nothing here.
        GameObject* layout = e->findWithTag("PANT_SHARE");
        if (auto* sharer = layout ? layout->getComponent<shell::ShareScript>() : nullptr) {
            sharer->WhatsappShare();
        }
    });
}

void buildTopRow(Context& c, GameObject& panel, ModificadorPregunta& parts) {
    // The figure's object is what comes back from counterChip, so the question component can
    // rewrite "1/1" without touching the caption.
    parts.objetoNumeroDePreguntaActiva =
        counterChip(c, panel, {"CounterChip", "CounterLabel", "QuestionCounter"},
                    c.text("questionCounter"), "1/1");
    GameObject& speak = readAloudButton(c, panel, "ReadAloudButton");
    w::onClick(speak, parts, &ModificadorPregunta::PlayPregunta);
    parts.botonPlay = speak;
}

GameObject& moveButton(Context& c, GameObject& parent, const char* name, const char* label,
                       const char* icon, float x) {
    // The sign of x also picks the icon's side: at -236 the icon stands before the label, at 236
    // after it, so both arrows are on the outer ends of the row.
    w::ButtonLook look{.fill = style::kSoft,
                       .label = {46, style::kSoftInk, true},
                       .radius = 65,
                       .icon = icon,
                       .iconTint = style::kSoftInk,
                       .iconSize = 54,
                       .iconAfter = x > 0};
    GameObject& b = w::labelledButton(c.engine, name, parent, c.text(label), look, c.click);
    // Centres at -236 and 236 with a width of 450 leave 22 between the two buttons.
    shape(b).at({0.5f, 0}, {x, 70}, {450, 130}).pivot({0.5f, 0});
    return b;
}

// The names given here are also used as paths by arrangeAskView, including the "Label" and "Icon"
// children that the button helper makes from a button's name.
void buildAskView(Context& c, GameObject& panel, ModificadorPregunta& parts) {
    GameObject& ask = engine::ui::createUiObject(c.engine, "AskView", panel);
    engine::ui::stretch(ask);
    parts.panelBotonesSiNo = ask;
    GameObject& question =
        w::text(c.engine, "QuestionText", ask, "", {style::kQuestionSize, style::kInk, true})
            .gameObject();
    placeQuestionText(question);
    question.addComponent<cambioTexto>();
    parts.objetoTextoPregunta = question;
    GameObject& yes = answerButton(c, ask, "YesButton", "yes", "thumbs_up", style::kYes, -236);
    w::onClick(yes, parts, &ModificadorPregunta::PulsaSi);
    GameObject& no = answerButton(c, ask, "NoButton", "no", "thumbs_down", style::kNo, 236);
    w::onClick(no, parts, &ModificadorPregunta::PulsaNo);
    GameObject& previous = moveButton(c, ask, "PreviousButton", "previous", "previous", -236);
    w::onClick(previous, parts, &ModificadorPregunta::PreguntaAnterior);
    parts.botonPreguntaAnterior = previous;
    GameObject& skip = moveButton(c, ask, "SkipButton", "skip", "skip", 236);
    w::onClick(skip, parts, &ModificadorPregunta::PasandoDeResponder);
    auto& row = skip.addComponent<SkipFillsRow>();
    row.previous = previous;
    row.besideX = kLargerSkipX;
    row.besideWidth = kLargerSkipWidth;
    // 810 + 2 * 75 = 960. Centred, that runs from -480 to 480, the same outer edges that the arrow
    // button and "skip" have side by side.
    row.aloneWidth = kLargerSkipWidth + kLargerSkipX * 2;
}

// With larger text the counter chip widens for its words, the answer buttons take the card's
// width with smaller icons, "previous" keeps its arrow alone so that "skip" can take the rest of
// its row, and both rows move down to leave the question more lines.
void arrangeAskView(GameObject& panel) {
    // Every part that the first function moves or resizes is named in this list; a newly arranged
    // part belongs in both. The second function undoes what is not a matter of place, here the
    // label that was switched off.
    arrangeForLargerText(
        panel,
        {"CounterChip", "CounterChip/CounterLabel", "CounterChip/QuestionCounter",
         "AskView/QuestionText", "AskView/YesButton", "AskView/YesButton/YesButtonLabel",
         "AskView/YesButton/YesButtonIcon", "AskView/NoButton", "AskView/NoButton/NoButtonLabel",
         "AskView/NoButton/NoButtonIcon", "AskView/PreviousButton",
         "AskView/PreviousButton/PreviousButtonIcon", "AskView/SkipButton"},
        [](GameObject& self, float) {
            constexpr float kMoveBottom = 40;
            constexpr float kMoveHeight = 130;
            // The lower row takes 40 to 170 from the bottom, so the answer buttons start 30 above
            // it and end at 420.
            constexpr float kLargerAnswerBottom = 200;
            shape(part(self, "CounterChip")).size(600, 96);
            shape(part(self, "CounterChip/CounterLabel")).stretch({20, 10, 240, 10});
            // In the 600 wide chip the caption runs from 20 to 360 and the figure from 376 to 580,
            // which keeps the gap of 16 that the plain chip has.
            shape(part(self, "CounterChip/QuestionCounter")).stretch({376, 10, 20, 10});
            // The box gains 104 in height over placeQuestionText: its top inset falls from 190 to
            // 140 and its bottom inset from 490 to 436.
            shape(part(self, "AskView/QuestionText"))
                .stretch({24, 140, 24, kLargerAnswerBottom + kAnswerHeight + 16});
            for (const char* name : {"YesButton", "NoButton"}) {
                const std::string button = std::string("AskView/") + name;
                // The first letter tells the two names apart: "YesButton" goes left and "NoButton"
                // right. With a width of 480 they stay 12 apart.
                const float x = name[0] == 'Y' ? -246 : 246;
                shape(part(self, button.c_str()))
                    .size(480, kAnswerHeight)
                    .position(x, kLargerAnswerBottom);
                // The left inset is the icon's end (36 + 70 = 106) and a gap of 16.
                shape(part(self, (button + "/" + name + "Label").c_str()))
                    .stretch({122, 12, 36, 12});
                shape(part(self, (button + "/" + name + "Icon").c_str()))
                    .size(70, 70)
                    .position(36, 0);
            }
            GameObject& previous = part(self, "AskView/PreviousButton");
            shape(previous).size(kMoveHeight, kMoveHeight).position(-415, kMoveBottom);
            // At 130 wide the button has no room for its word. The label is switched off rather
            // than emptied, so its text is still there when plain size returns.
            part(previous, "PreviousButtonLabel").setActive(false);
            // Centres the icon of 54 in the square of 130: (130 - 54) / 2 = 38.
            shape(part(previous, "PreviousButtonIcon")).position(38, 0);
            shape(part(self, "AskView/SkipButton"))
                .size(kLargerSkipWidth, kMoveHeight)
                .position(kLargerSkipX, kMoveBottom);
        },
        [](GameObject& self) {
            part(self, "AskView/PreviousButton/PreviousButtonLabel").setActive(true);
        });
}

// The match and rare badges are both made here and get the same place, so they would cover each
// other if shown together.
GameObject& badge(Context& c, GameObject& parent, const char* name, const char* label,
                  const char* icon, engine::Color fill) {
    GameObject& b = w::panel(c.engine, name, parent, fill, 55);
    shape(b).at({0.5f, 1}, {0, -400}, {640, 110}).pivot({0.5f, 1});
    GameObject& picture = w::picture(c.engine, name + std::string("Icon"), b, icon);
    shape(picture).at({0, 0.5f}, {28, 0}, {80, 80}).pivot({0, 0.5f});
    engine::ui::Text& t = w::localisedText(c.engine, name + std::string("Label"), b, c.text(label),
                                           {50, style::kWhite, true});
    // The icon ends at 108, and the label begins 16 after it. The right inset is the same, which
    // keeps the words centred on the badge and not on the space left over.
    shape(t.gameObject()).stretch({124, 8, 124, 8});
    return b;
}

// "70%  said yes" over the bar, "30%  said no" under it: the words belong to the bar shown, so
// they change with the answer.
void captions(Context& c, GameObject& bar, const char* big, const char* small) {
    // The captions are children of the bar, so they appear and vanish with it. The bar's left edge
    // is 460 left of the middle, which puts this caption at 10, 50 past the big figure's right
    // edge at -40. It stands from 690 to 890 down the panel, level with that figure.
    engine::ui::Text& bigCaption =
        w::localisedText(c.engine, "BigCaption", bar, c.text(big),
                         {56, style::kInk, true, TextAlignment::MiddleLeft});
    shape(bigCaption.gameObject()).at({0, 1}, {470, 230}, {450, 200}).pivot({0, 1});
    // Hangs 30 below the bar, from 1034 to 1124, beside the small figure that spans 1030 to 1120.
    engine::ui::Text& smallCaption =
        w::localisedText(c.engine, "SmallCaption", bar, c.text(small),
                         {44, style::kMuted, false, TextAlignment::MiddleLeft});
    shape(smallCaption.gameObject()).at({0, 0}, {290, -30}, {600, 90}).pivot({0, 1});
}

void buildBar(Context& c, GameObject& result, ActualizaEstadisticas& stats) {
    GameObject& track = w::panel(c.engine, "SplitBar", result, style::kSoft, kBarHeight / 2);
    shape(track).at({0.5f, 1}, {0, -920}, {kBarWidth, kBarHeight}).pivot({0.5f, 1});
    // Makes one layer of the bar, stretched over the track and filled horizontally by the given
    // amount from the given end. Later layers lie over earlier ones, so the cover has to be made
    // last.
    auto filled = [&](const char* name, engine::Color colour, engine::render::FillOrigin origin,
                      float amount) -> GameObject& {
        GameObject& o = engine::ui::createUiObject(c.engine, name, track);
        engine::ui::stretch(o);
        auto& image = o.addComponent<engine::ui::Image>(colour);
        image.setFilled(engine::render::FillMethod::Horizontal, amount, origin);
        image.cornerRadius = kBarHeight / 2;
        image.raycastTarget = false;
        return o;
    };
    // Both answer bars start empty and in the majority colour. The statistics component receives
    // them together with both colours.
    GameObject& yes = filled("YesBar", c.content.scene.majorityBar, 0, 0);
    captions(c, yes, "peopleSaidYes", "peopleSaidNo");
    GameObject& no = filled("NoBar", c.content.scene.majorityBar, 0, 0);
    // The captions swap places here: in the "no" bar it is the no share that stands beside the big
    // figure.
    captions(c, no, "peopleSaidNo", "peopleSaidYes");
    // The cover shrinks towards the right, so the bar seems to grow from the left.
    GameObject& cover = filled("BarCover", style::kSoft, 1, 1);
    stats.fillSi = yes;
    stats.fillNo = no;
    stats.fillDescubre = cover;
    stats.colorSiCoincide = c.content.scene.majorityBar;
    stats.colorNoCoincide = c.content.scene.minorityBar;
    stats.SegundosEfecto = c.content.scene.SegundosEfecto;
}

void buildResultView(Context& c, GameObject& panel, ModificadorPregunta& parts) {
    GameObject& result = engine::ui::createUiObject(c.engine, "ResultView", panel);
    engine::ui::stretch(result);
    auto& stats = result.addComponent<ActualizaEstadisticas>();
    stats.panelActivo = panel;
    parts.panelMarcoRespuestas = result;
    // What the buttons follow: with larger text it scrolls above them (see arrangeResultView).
    GameObject& view = engine::ui::createUiObject(c.engine, "ResultScroll", result);
    engine::ui::stretch(view);
    // Added now but switched off together with the ScrollRect, so at plain size the view neither
    // clips nor scrolls. arrangeResultView turns the two on.
    view.addComponent<engine::ui::Mask>().setEnabled(false);
    GameObject& content = engine::ui::createUiObject(c.engine, "ResultContent", view);
    engine::ui::stretch(content);
    auto& scroll = view.addComponent<engine::ui::ScrollRect>();
    scroll.content = content;
    scroll.setEnabled(false);
    // With larger text a long question takes the lines it needs and what follows moves down.
    content.addComponent<engine::ui::TextFlow>();

    GameObject& question =
        topText(c, "ResultQuestion", content, 160, {930, 220}, {46, style::kMuted, true});
    question.addComponent<cambioTexto>();
    parts.objTextResul = question;
    parts.padreMensajeSiCoincide =
        badge(c, content, "MatchBadge", "matchLabel", "match", style::kMatch);
    parts.padreMensajeNoCoincide =
        badge(c, content, "RareBadge", "rareLabel", "unicorn", style::kRare);
    GameObject& message =
        topText(c, "AnswerMessage", content, 530, {930, 150}, {58, style::kInk, true});
    message.addComponent<cambioTexto>();
    parts.objetoTextoRespuesta = message;

    engine::ui::Text& big = w::text(c.engine, "BigFigure", content, "0%",
                                    {190, style::kInk, true, TextAlignment::MiddleRight});
    // Ends at -470 + 430 = -40, and its text is aligned right, so a short "5%" and a long "100%"
    // both finish next to the caption.
    shape(big.gameObject()).at({0.5f, 1}, {-470, -690}, {430, 210}).pivot({0, 1});
    parts.objResGr = big.gameObject();
    engine::ui::Text& small = w::text(c.engine, "SmallFigure", content, "0%",
                                      {64, style::kMuted, true, TextAlignment::MiddleRight});
    shape(small.gameObject()).at({0.5f, 1}, {-470, -1030}, {250, 90}).pivot({0, 1});
    parts.objResPeq = small.gameObject();
    // Where the bar's caption shows above it: with larger text it keeps the bar in step with
    // what moves down above it.
    shape(engine::ui::createUiObject(c.engine, "BarCaptionRoom", content)).size(0, 0);
    buildBar(c, content, stats);

    // A child of the result view and not of the scrolled content, so that this button and "next"
    // stay in place while the content moves.
    GameObject& share = w::roundButton(c.engine, "ShareButton", result, style::kSoft, 160, c.click);
    w::shareGlyph(c.engine, "ShareButtonIcon", share, 84, style::kSoftInk);
    shape(share).anchor({0, 0}).pivot({0, 0}).position(44, 50);
    w::onClick(share, parts, &ModificadorPregunta::PulsaCompartir);
    // Adds a second listener to the button, after the question component's own: that one runs its
    // PulsaCompartir, this one shares the picture.
    shareLivePictureWhenClicked(c, share);
    w::ButtonLook look{.fill = style::kAccent,
                       .label = {56, style::kAccentInk, true},
                       .radius = 80,
                       .icon = "next",
                       .iconTint = style::kAccentInk,
                       .iconSize = 64,
                       .iconAfter = true,
                       .centred = true};
    GameObject& next =
        w::labelledButton(c.engine, "NextButton", result, c.text("next"), look, c.click);
    shape(next).anchor({1, 0}).pivot({1, 0}).size(700, 160).position(-44, 50);
    w::onClick(next, parts, &ModificadorPregunta::OtraPregunta);
}

// With larger text the result takes the card's width: the figure over its words, then the bar
// and the other figure, in sight above the buttons; the message follows the split. Taller than
// the room above the buttons, it scrolls there.
void arrangeResultView(GameObject& panel) {
    constexpr float kBarTop = 940;
    // The lowest part is the message, from 940 + 84 + 156 = 1180 to 1490, which leaves 10 at the
    // end. Moving the bar or enlarging the message calls for a taller content.
    constexpr float kContentHeight = 1500;
    // The buttons stand 50 from the bottom and are 160 tall, so the view stops 20 above their top
    // at 210.
    constexpr float kAboveButtons = 230;
    // Mask and scrolling change together: scrolling without the mask would draw the content over
    // the buttons. The clamp follows in both directions, because the view has a different size at
    // each text size.
    const auto scrolls = [](GameObject& self, bool on) {
        GameObject& view = part(self, "ResultView/ResultScroll");
        view.getComponent<engine::ui::Mask>()->setEnabled(on);
        auto* scroll = view.getComponent<engine::ui::ScrollRect>();
        scroll->setEnabled(on);
        scroll->clampContent();
    };
    const std::string in = "ResultView/ResultScroll/ResultContent";
    // Captured by value, as are the path helper and the switch in the functions below, because
    // those run after this function has returned.
    const auto at = [in](const char* name) { return in + "/" + name; };
    arrangeForLargerText(
        panel,
        {"ResultView/ResultScroll", in, at("ResultQuestion"), at("MatchBadge"), at("RareBadge"),
         at("AnswerMessage"), at("BigFigure"), at("BarCaptionRoom"), at("SmallFigure"),
         at("SplitBar"), at("SplitBar/YesBar/BigCaption"), at("SplitBar/YesBar/SmallCaption"),
         at("SplitBar/NoBar/BigCaption"), at("SplitBar/NoBar/SmallCaption")},
        [scrolls, at](GameObject& self, float) {
            // Does for an existing part what topText does for a new one: centred across, with its
            // top edge at the given distance from the content's top.
            const auto top = [&](const std::string& path, float fromTop, engine::Vec2 size) {
                shape(part(self, path.c_str())).at({0.5f, 1}, {0, -fromTop}, size).pivot({0.5f, 1});
            };
            shape(part(self, "ResultView/ResultScroll")).stretch({0, 0, 0, kAboveButtons});
            shape(part(self, "ResultView/ResultScroll/ResultContent"))
                .anchors({0, 1}, {1, 1})
                .pivot({0.5f, 1})
                .size(0, kContentHeight)
                .position(0, 0);
            top(at("ResultQuestion"), 150, {960, 180});
            // Held to its size: a long question takes more lines (see the content's TextFlow).
            part(self, at("ResultQuestion").c_str()).getComponent<engine::ui::Text>()->bestFit =
                false;
            top(at("MatchBadge"), 340, {900, 110});
            top(at("RareBadge"), 340, {900, 110});
            constexpr float kFigureTop = 460;
            constexpr float kFigureHeight = 350;
            // Twice as tall as a line would need at plain size and set above its words instead of
            // beside them, it occupies 460 to 810.
            shape(part(self, at("BigFigure").c_str()))
                .at({0.5f, 1}, {-480, -kFigureTop}, {640, kFigureHeight})
                .pivot({0, 1});
            top(at("BarCaptionRoom"), kFigureTop + kFigureHeight,
                {kBarWidth, kBarTop - kFigureTop - kFigureHeight});
            top(at("AnswerMessage"), kBarTop + kBarHeight + 156, {960, 310});
            top(at("SplitBar"), kBarTop, {kBarWidth, kBarHeight});
            // Sits 16 below the bar, from 1040 to 1160, which leaves 20 before the message.
            shape(part(self, at("SmallFigure").c_str()))
                .at({0.5f, 1}, {-480, -(kBarTop + kBarHeight + 16)}, {300, 120})
                .pivot({0, 1});
            // Both bars are arranged alike, because which of them is shown depends on the answer.
            // From the bar's left edge at -460, the big caption starts at -480, in line with the
            // figures, and the small one at -160, 20 past the small figure.
            for (const char* bar : {"YesBar", "NoBar"}) {
                const std::string barPath = at("SplitBar/") + bar;
                shape(part(self, (barPath + "/BigCaption").c_str()))
                    .at({0, 1}, {-20, 120}, {960, 110})
                    .pivot({0, 1});
                shape(part(self, (barPath + "/SmallCaption").c_str()))
                    .at({0, 0}, {300, -16}, {640, 120})
                    .pivot({0, 1});
            }
            // Comes after the new sizes are set, so that the clamp works with them.
            scrolls(self, true);
        },
        [scrolls, at](GameObject& self) {
            // Scrolling and best fit are not matters of place, so they are put back by hand here.
            scrolls(self, false);
            part(self, at("ResultQuestion").c_str()).getComponent<engine::ui::Text>()->bestFit =
                true;
        });
}

} // namespace

// The children are named after the button, with "Label" and "Icon" added, and arrangeAskView finds
// them by those names. The caller attaches the action.
GameObject& answerButton(Context& c, GameObject& parent, const char* name, const char* label,
                         const char* icon, engine::Color fill, float x) {
    w::ButtonLook look{.fill = fill,
                       .label = {76, style::kWhite, true},
                       .radius = 64,
                       .icon = icon,
                       .iconSize = 92};
    GameObject& b = w::labelledButton(c.engine, name, parent, c.text(label), look, c.click);
    shape(b).at({0.5f, 0}, {x, kAnswerBottom}, {450, kAnswerHeight}).pivot({0.5f, 0});
    return b;
}

// The bottom inset is 250 + 220 + 20 = 490. The top one of 190 clears the counter chip, which ends
// at 132, and the read-aloud button, which ends at 144.
void placeQuestionText(GameObject& text) {
    // Larger text and long questions fill the box: it ends above the buttons, not behind them.
    shape(text).stretch({39, 190, 39, kAnswerBottom + kAnswerHeight + 20});
}

GameObject& buildQuestionPanel(Context& c, GameObject& gamePanel) {
    GameObject& panel = engine::ui::createUiObject(c.engine, "QuestionPanel", gamePanel);
    engine::ui::stretch(panel);
    auto& parts = panel.addComponent<ModificadorPregunta>();
    GameObject& card = w::panel(c.engine, "CardBack", panel, style::kCard, style::kCardRadius);
    engine::ui::stretch(card);
    parts.fondoPregResul = card;
    // Each backdrop covers the whole card. Made after the card and before the views, they lie over
    // the one and under the other.
    parts.fondoEstrellas1 = starBackdrop(c, panel, 1);
    parts.fondoEstrellas2 = starBackdrop(c, panel, 2);
    parts.fondoEstrellas3 = starBackdrop(c, panel, 3);
    buildTopRow(c, panel, parts);
    buildAskView(c, panel, parts);
    buildResultView(c, panel, parts);
    // Both arrangements need the finished views, since they reach the parts by path from the
    // panel.
    arrangeAskView(panel);
    arrangeResultView(panel);
    return panel;
}

// Returns the figure and not the chip, since the figure is what changes from question to question.
GameObject& counterChip(Context& c, GameObject& parent, const CounterChipNames& names,
                        const Localised& caption, const char* figure) {
    GameObject& chip = w::panel(c.engine, names.chip, parent, style::kSoft, 48);
    shape(chip).at({0, 1}, {36, -36}, {420, 96}).pivot({0, 1});
    engine::ui::Text& label =
        w::localisedText(c.engine, names.label, chip, caption,
                         {style::kSmallSize, style::kSoftInk, true, TextAlignment::MiddleRight});
    // The caption runs from 20 to 220 and is aligned right; the figure runs from 236 to 400 and is
    // aligned left. The two therefore meet at a gap of 16 however short the words are.
    shape(label.gameObject()).stretch({20, 10, 200, 10});
    engine::ui::Text& counter = w::text(c.engine, names.figure, chip, figure,
                                        {40, style::kInk, true, TextAlignment::MiddleLeft});
    shape(counter.gameObject()).stretch({236, 10, 20, 10});
    return counter.gameObject();
}

GameObject& readAloudButton(Context& c, GameObject& parent, const char* name) {
    GameObject& speak = w::iconButton(c.engine, name, parent, "speaker", style::kSoft,
                                      engine::Color::white(), 120, c.click);
    // Its middle is 24 + 60 = 84 below the top, the same as the counter chip's (36 + 48), so the
    // two line up across the panel.
    shape(speak).anchor({1, 1}).pivot({1, 1}).position(-36, -24);
    return speak;
}

} // namespace party::scene
