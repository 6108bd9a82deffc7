// The layout audit finds each kind of fault it is there for, so that a tour that passes means
// something.
#include "tests/app/LayoutAudit.hpp"

#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/app/DrawnPixels.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::GameObject;

// Builds small screens, some sound and some with a deliberate fault, and looks for the audit's
// wording in what it returns. The canvas is 1080 x 1920 and its first child is a full-screen dark
// backdrop, the Night; box() and words() add boxes and texts after it, and problems() runs the
// audit and joins its lines into one string. A test that goes through several screens destroys the
// children after the backdrop and steps the engine before it builds the next. The fixture is made
// anew for each test, so the audit's counts start at zero.
class LayoutAuditTest : public testkit::EngineTest {
protected:
    // The backdrop gives the contrast checks a known dark colour behind whatever a test adds, and
    // takes no taps. It must stay the canvas's first child, because the clearing loops keep child
    // 0 and destroy the rest.
    LayoutAuditTest() : canvas(engine::ui::createCanvas(engine(), "Canvas")) {
        engine::ui::installUi(engine());
        GameObject& night = engine::ui::createUiObject(engine(), "Night", canvas);
        engine::ui::stretch(night);
        night.addComponent<engine::ui::Image>(Color::hex(0x1D1147)).raycastTarget = false;
    }

    // Takes a rectangle measured from the canvas's top left corner with y going down. Anchor and
    // pivot are that corner and the layout's y goes up, so y is negated: {100, 400, 800, 300} is
    // placed at (100, -400) and covers 400 to 700 down the screen. Boxes are siblings, so a later
    // one is drawn over an earlier one.
    GameObject& box(const std::string& name, engine::render::RectF r, Color colour) {
        GameObject& o = engine::ui::createUiObject(engine(), name, canvas);
        engine::ui::shape(o).at({0, 1}, {r.x, -r.y}, {r.w, r.h}).pivot({0, 1});
        // A see-through box only holds a text: it takes no taps.
        o.addComponent<engine::ui::Image>(colour).raycastTarget = colour.a > 0;
        return o;
    }
    // The text is stretched over its parent, so the parent's rectangle is the box it is judged
    // against. Its size of 48 canvas units comes to 24 output pixels at the scale problems() uses.
    engine::ui::Text& words(GameObject& parent, const std::string& name, const std::string& s,
                            Color colour) {
        GameObject& o = engine::ui::createUiObject(engine(), name, parent);
        engine::ui::stretch(o);
        auto& text = o.addComponent<engine::ui::Text>(s, 48);
        text.color = colour;
        text.raycastTarget = false;
        return text;
    }
    // The scale of 0.5 equals kPixelScale, so the pixel checks run here too once a test has called
    // readPixels(). Each problem ends in a newline, and an empty string means that none was found.
    std::string problems(bool contrast, bool fullScale = true) {
        std::string all;
        for (const std::string& p : audit.check("screen", 0.5f, contrast, fullScale)) {
            all += p + "\n";
        }
        return all;
    }

    engine::ui::Gui& gui() { return *engine().services().get<engine::ui::Gui>(); }

    GameObject& canvas;
    // Declared before the audit, which keeps a reference to it: members are destroyed in reverse
    // order, so the renderer outlives the audit.
    engine::render::TextRenderer renderer{t->log()};
    apptest::LayoutAudit audit{engine(), renderer};
};

TEST_F(LayoutAuditTest, ASoundScreenPasses) {
    GameObject& button = box("Play", {100, 100, 500, 150}, Color::hex(0xFFC83D));
    button.addComponent<engine::ui::Button>();
    words(button, "PlayLabel", "Play", Color::hex(0x3A2600));
    GameObject& card = box("Card", {100, 400, 800, 300}, Color::white());
    words(card, "CardText", "Have you ever sung in the shower?", Color::hex(0x2B1B5A));
    EXPECT_EQ(problems(true), "");
    // An audit that looked at nothing would also report nothing, so the counts are checked too.
    // The texts are PlayLabel and CardText; the one target is Play, as Card has no Button.
    EXPECT_EQ(audit.textsSeen(), 2u);
    EXPECT_EQ(audit.targetsSeen(), 1u);
}

// A case passes when its `found` words occur anywhere in the output, so further problems reported
// for the same screen do not fail it. Changing the wording of the audit's messages means changing
// these strings as well.
TEST_F(LayoutAuditTest, NamesEachFault) {
    struct Case {
        const char* fault;
        std::function<void()> make;
        const char* found;
    };
    const Case cases[] = {
        {"a text longer than its box",
         [&] {
             GameObject& b = box("Narrow", {100, 100, 200, 60}, Color::white());
             words(b, "Long", "Supercalifragilistic expialidocious words", Color::black());
         },
         "text \"Supercalifragilistic"},
        {"a short Chinese label split over two lines",
         [&] {
             // Four full-width characters at 48 units need about 192, more than the 150 there is,
             // so the label wraps. The box is tall enough for two lines, which leaves the split
             // itself as the fault.
             GameObject& b = box("Start", {100, 100, 150, 150}, Color::white());
             words(b, "StartLabel", "开始游戏", Color::black());
         },
         "one word over two lines"},
        {"a short tap target",
         [&] {
             // 80 is below kMinTapHeight, which is 120; the other Button boxes in this table are
             // 150 tall and so keep clear of this rule.
             box("Short", {100, 100, 400, 80}, Color::white()).addComponent<engine::ui::Button>();
         },
         "tap target Short is 80 tall"},
        {"two tap targets over each other",
         [&] {
             // First spans 100 to 500 across and 100 to 250 down, Second 300 to 700 and 150 to
             // 300, so they share an area of 200 x 100.
             box("First", {100, 100, 400, 150}, Color::white()).addComponent<engine::ui::Button>();
             box("Second", {300, 150, 400, 150}, Color::white()).addComponent<engine::ui::Button>();
         },
         "tap targets First"},
        {"two texts over each other",
         [&] {
             GameObject& a = box("A", {100, 100, 600, 100}, Color::white());
             words(a, "AText", "Overlapping", Color::black());
             // The second box must be see-through. An opaque one would count as a card drawn over
             // the first text, and its words would then be judged by that card alone.
             GameObject& b = box("B", {120, 120, 600, 100}, Color::clear());
             words(b, "BText", "Overlapping", Color::black());
         },
         "texts \"Overlapping\" (AText) and \"Overlapping\" (BText) overlap"},
        {"a text over a button it is not part of",
         [&] {
             box("Button", {100, 100, 600, 150}, Color::white()).addComponent<engine::ui::Button>();
             // Loose has the same rectangle as Button but is its sibling, not its child, which is
             // what makes the words no part of the button.
             GameObject& a = box("Loose", {100, 100, 600, 150}, Color::clear());
             words(a, "LooseText", "Stray words", Color::black());
         },
         "lies over the tap target Button"},
        {"a faint text",
         [&] {
             // The box has the backdrop's own colour, so the text's colour alone decides the
             // contrast, which comes to about 3:1 where 7:1 is asked.
             GameObject& b = box("Dim", {100, 100, 600, 150}, Color::hex(0x1D1147));
             words(b, "DimText", "Hard to read", Color::hex(0x6B6192));
         },
         "(DimText) reads at"},
        {"an immediate-mode button that leaves part of its look dead",
         [&] {
             GameObject& row = box("Row", {100, 230, 860, 180}, Color::white());
             row.getComponent<engine::ui::Image>()->raycastTarget = false;
             // The button's fractions of the screen give 108 to 972 across and 192 to 384 down.
             // Row is drawn from 100 to 960 and from 230 to 410, so its left 8 units and its
             // bottom 26 do not answer a tap.
             gui().button(0.1f, 0.1f, 0.8f, 0.1f, &row);
         },
         "of Row leaves part of what shows it"},
        {"a short immediate-mode button", [&] { gui().button(0.1f, 0.5f, 0.8f, 0.05f); },
         "is 96 tall"},
        {"a text over an immediate-mode button it is not part of",
         [&] {
             GameObject& row = box("Tile", {100, 100, 400, 200}, Color::white());
             row.getComponent<engine::ui::Image>()->raycastTarget = false;
             // Dividing by the canvas size turns Tile's rectangle into the fractions button()
             // takes. The area matches the picture exactly, so no part of Tile is left dead and
             // the caption is the fault.
             gui().button(100 / 1080.0f, 100 / 1920.0f, 400 / 1080.0f, 200 / 1920.0f, &row);
             GameObject& a = box("Caption", {100, 150, 600, 100}, Color::clear());
             words(a, "CaptionText", "Loose words", Color::black());
         },
         "lies over the tap target Tile"},
        {"an immediate-mode button's faint look",
         [&] {
             // The sheet covers the whole night, so that Pale is compared with another near-white
             // colour; straight on the dark backdrop it would stand out well.
             GameObject& sheet = box("Sheet", {0, 0, 1080, 1920}, Color::hex(0xFFFDF7));
             sheet.getComponent<engine::ui::Image>()->raycastTarget = false;
             GameObject& row = box("Pale", {100, 400, 800, 180}, Color::hex(0xF1ECFF));
             row.getComponent<engine::ui::Image>()->raycastTarget = false;
             gui().button(0.05f, 0.2f, 0.9f, 0.1f, &row);
         },
         "control Pale stands out at"},
        {"a button laid out below the bottom of the screen",
         [&] {
             // The screen ends at 1920, so a box starting at 2000 is off it entirely, and no
             // scroll view holds it.
             box("Below", {100, 2000, 600, 150}, Color::white()).addComponent<engine::ui::Button>();
         },
         "tap target Below lies off the screen at 100,2000 600x150"},
        {"a text beside the screen",
         [&] {
             GameObject& b = box("Beside", {1100, 300, 600, 150}, Color::clear());
             words(b, "BesideText", "Out of sight", Color::white());
         },
         "text \"Out of sight\" (BesideText) lies off the screen"},
        {"a text in a list that cannot be scrolled, below the list's end",
         [&] {
             // Lost starts 600 below the top of a view that is 400 tall, at 700 on the screen. It
             // is within the screen's bounds, but the mask cuts it away and there is no ScrollRect
             // to bring it into view, so it counts as off the screen.
             GameObject& view = box("Frozen", {100, 100, 880, 400}, Color::clear());
             view.addComponent<engine::ui::Mask>();
             GameObject& b = engine::ui::createUiObject(engine(), "Lost", view);
             engine::ui::shape(b).at({0, 1}, {0, -600}, {880, 150}).pivot({0, 1});
             words(b, "LostText", "Never seen", Color::white());
         },
         "(LostText) lies off the screen"},
        {"a button cut by a side of the screen",
         [&] {
             // The box runs from -30 to 170 across, so 30 units are cut at the left. This is
             // reported in other words than a target lying wholly outside.
             box("Edge", {-30, 300, 200, 150}, Color::white()).addComponent<engine::ui::Button>();
         },
         "tap target Edge is cut at the screen's edge"},
        {"a text cut by the bottom of the screen",
         [&] {
             GameObject& b = box("Low", {100, 1860, 880, 150}, Color::clear());
             words(b, "LowText", "Half a line", Color::white());
         },
         "(LowText) is cut at the screen's edge"},
        {"a see-through control on the night",
         [&] {
             // An alpha of 0.18 is above zero, so box() still makes this a target for taps. So
             // little white over the night stays far below 7:1.
             box("Glass", {100, 100, 600, 150}, Color::white().withAlpha(0.18f))
                 .addComponent<engine::ui::Button>();
         },
         "control Glass stands out at"},
    };
    for (const Case& c : cases) {
        c.make();
        const std::string found = problems(true);
        EXPECT_NE(found.find(c.found), std::string::npos) << c.fault << ":\n" << found;
        // Start again from the night alone.
        for (std::size_t i = canvas.childCount(); i-- > 1;) {
            engine().destroy(canvas.child(i));
        }
        t.step();
    }
}

// A notice drawn over the screen hides what its card covers: its words are judged on the card,
// not against the texts and buttons under it; on a see-through card they are not hidden.
TEST_F(LayoutAuditTest, ANoticesWordsAreJudgedOnItsCard) {
    // The same layout is judged twice and only the card's alpha differs, so a change in the result
    // comes from whether the card hides what is under it.
    for (const bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "opaque card" : "see-through card");
        GameObject& next = box("Next", {100, 1440, 880, 150}, Color::hex(0xFFC83D));
        next.addComponent<engine::ui::Button>();
        words(next, "NextLabel", "Next question", Color::hex(0x3A2600));
        GameObject& line = box("Line", {100, 1340, 880, 100}, Color::clear());
        words(line, "LineText", "Most people said no", Color::white());
        GameObject& notice =
            box("Notice", {140, 1400, 800, 240}, Color::hex(0x2B1B5A).withAlpha(opaque ? 1 : 0.3f));
        notice.getComponent<engine::ui::Image>()->raycastTarget = false;
        // Set at the top of the card, which starts at 1400, the words fall both on the line's box
        // (1340 to 1440) and on the top of the button (from 1440). Lower down they would miss the
        // line.
        words(notice, "NoticeText", "Picture saved!", Color::white()).alignment =
            engine::ui::TextAlignment::UpperCenter;
        const std::string found = problems(false);
        // Compares two truths: the message must be absent under the opaque card and present under
        // the see-through one.
        EXPECT_EQ(found.find("(NoticeText) overlap") == std::string::npos, opaque) << found;
        EXPECT_EQ(found.find("(NoticeText) lies over the tap target Next") == std::string::npos,
                  opaque)
            << found;
        for (std::size_t i = canvas.childCount(); i-- > 1;) {
            engine().destroy(canvas.child(i));
        }
        t.step();
    }
}

// What a player can scroll to, what is not shown and a screen slid away until it is called are
// not off the screen.
TEST_F(LayoutAuditTest, WhatCanBeScrolledToOrIsNotShownIsNotOffTheScreen) {
    GameObject& view = box("List", {100, 100, 880, 1700}, Color::clear());
    GameObject& content = engine::ui::createUiObject(engine(), "Rows", view);
    // The rows are 3000 tall in a view of 1700, which leaves 1300 to scroll. LastRow starts at
    // 2900 on the screen before scrolling and at 1600 after it, where its 150 units fit inside the
    // view's end at 1800.
    engine::ui::shape(content).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 3000);
    view.addComponent<engine::ui::ScrollRect>().content = content;
    GameObject& last = engine::ui::createUiObject(engine(), "LastRow", content);
    engine::ui::shape(last).at({0, 1}, {100, -2800}, {600, 150}).pivot({0, 1});
    last.addComponent<engine::ui::Image>(Color::white());
    last.addComponent<engine::ui::Button>();
    words(last, "LastRowText", "The last row", Color::black());

    // Three ways of not being shown as a target, all placed below 1920 where a live button would
    // be reported: a group alpha of zero, a disabled Button and an inactive object.
    GameObject& faded = box("Faded", {100, 2000, 600, 150}, Color::white());
    faded.addComponent<engine::ui::Button>();
    faded.addComponent<engine::ui::CanvasGroup>().alpha = 0;
    box("Off", {100, 2200, 600, 150}, Color::white())
        .addComponent<engine::ui::Button>()
        .setEnabled(false);
    box("Gone", {100, 2400, 600, 150}, Color::white()).setActive(false);

    // Exactly one screen in size and one screen width to the right, so it counts as a screen slid
    // away whole. The narrower Beside box in NamesEachFault lies off the same side and is
    // reported.
    GameObject& away = box("NextScreen", {1080, 0, 1080, 1920}, Color::hex(0x1D1147));
    GameObject& title = engine::ui::createUiObject(engine(), "NextTitle", away);
    engine::ui::shape(title).at({0, 1}, {100, -100}, {800, 150}).pivot({0, 1});
    words(title, "NextTitleText", "Categories", Color::white());
    EXPECT_EQ(problems(false), "");

    // The same list scrolled to its end shows the row; once the list no longer scrolls, the row
    // is lost below the screen.
    view.getComponent<engine::ui::ScrollRect>()->setEnabled(false);
    const std::string found = problems(false);
    EXPECT_NE(found.find("tap target LastRow lies off the screen"), std::string::npos) << found;
}

TEST_F(LayoutAuditTest, LargerTextHeldBackByItsBoxIsFound) {
    auto* ui = engine().services().get<engine::ui::UiSystem>();
    // Takes the current settings and changes the text scale alone, so the other readability
    // settings stay as they were.
    engine::ui::Readability larger = ui->readability();
    larger.textScale = 1.5f;
    ui->setReadability(larger);
    // Room for one and a half times the text: it grows all the way.
    GameObject& roomy = box("Roomy", {100, 100, 800, 200}, Color::white());
    words(roomy, "RoomyText", "Skip", Color::black());
    EXPECT_EQ(problems(false), "");

    // Just as tall as the text at x1: larger text can only stay as it was.
    GameObject& tight = box("Tight", {100, 400, 300, 70}, Color::white());
    words(tight, "TightText", "Überspringen", Color::black());
    // A text that shrinks to its box already at x1 is asked for half as much again as it shows
    // there, not for its own size (60 px at this window size).
    GameObject& card = box("Card", {100, 600, 600, 100}, Color::white());
    engine::ui::Text& question = words(card, "CardText", "Have you ever sung", Color::black());
    // 120 units are 60 output pixels, but the box is 100 units tall, which is 50 pixels. Best fit
    // therefore shows the text smaller even at x1, and that shown size is what the scale must be
    // applied to.
    question.fontSize = 120;
    question.bestFit = true;
    question.minSize = 20;
    const std::string found = problems(false);
    EXPECT_NE(found.find("text \"Überspringen\" (TightText) is set at 24 px, below the 36 px "
                         "asked (x1.5 of 24)"),
              std::string::npos)
        << found;
    const std::size_t cardLine = found.find("(CardText) is set at");
    // The search below starts from this position, and substr() throws when it is past the end of
    // the string, so the test stops here if the line is absent.
    ASSERT_NE(cardLine, std::string::npos) << found;
    // Cuts out the rest of this one line up to its newline, so that figures reported for another
    // text cannot affect the result.
    EXPECT_EQ(found.substr(cardLine, found.find('\n', cardLine) - cardLine).find("of 60)"),
              std::string::npos)
        << found;
    EXPECT_EQ(found.find("RoomyText"), std::string::npos) << found;
    // Left out on request, while the other checks still run.
    EXPECT_EQ(problems(false, false).find("is set at"), std::string::npos);
}

TEST_F(LayoutAuditTest, WithThePixelsDrawnNamesWhatPicturesDoToTextsAndSigns) {
    // The audit keeps a pointer to this local object, so it must stay alive for every check made
    // in this test.
    apptest::DrawnPixels pixels(t->resources(), t->log());
    audit.readPixels(pixels);
    struct Case {
        const char* fault;
        std::function<void()> make;
        const char* found;
    };
    const Case cases[] = {
        {"a picture drawn over half a text",
         [&] {
             GameObject& card = box("Card", {100, 100, 800, 200}, Color::white());
             words(card, "CardText", "Have you ever", Color::black());
             // Created after the card and on the canvas itself, so it is drawn over the card's
             // text. It covers 400 to 800 across, part of the card's 100 to 900.
             GameObject& flag = engine::ui::createPicture(engine(), "Flag", canvas, "flag_es");
             engine::ui::shape(flag).at({0, 1}, {400, -100}, {400, 200}).pivot({0, 1});
         },
         "(CardText) is covered by the picture Flag"},
        {"a text on a picture, judged by the colours under its letters",
         [&] {
             GameObject& flag = engine::ui::createPicture(engine(), "Banner", canvas, "flag_es");
             engine::ui::shape(flag).at({0, 1}, {100, -100}, {600, 400}).pivot({0, 1});
             // The see-through box lets the picture show behind the letters, so there is no flat
             // colour to compare with and the drawn pixels have to be read.
             GameObject& over = box("Over", {100, 100, 600, 400}, Color::clear());
             words(over, "OverText", "Olé", Color::hex(0xC60B1E));
         },
         "where it lies on the picture Banner"},
        {"a button whose only sign is a faint picture",
         [&] {
             // The button has no text, which makes the picture its only sign. Insets of 40 on each
             // side leave the picture 120 x 120.
             GameObject& b = box("Speak", {100, 100, 200, 200}, Color::hex(0x1D1147));
             b.addComponent<engine::ui::Button>();
             GameObject& icon = engine::ui::createPicture(engine(), "SpeakIcon", b, "speaker");
             engine::ui::stretch(icon, {40, 40, 40, 40});
         },
         "the glyph SpeakIcon of Speak, its only sign, stands out at"},
    };
    for (const Case& c : cases) {
        c.make();
        const std::string found = problems(true);
        EXPECT_NE(found.find(c.found), std::string::npos) << c.fault << ":\n" << found;
        for (std::size_t i = canvas.childCount(); i-- > 1;) {
            engine().destroy(canvas.child(i));
        }
        t.step();
    }
    // A sign with words beside it is a caption's icon, judged with the caption.
    GameObject& b = box("Speak", {100, 100, 500, 200}, Color::hex(0xFFC83D));
    b.addComponent<engine::ui::Button>();
    GameObject& icon = engine::ui::createPicture(engine(), "SpeakIcon", b, "speaker");
    engine::ui::shape(icon).at({0, 0.5f}, {20, 0}, {120, 120}).pivot({0, 0.5f});
    GameObject& caption = engine::ui::createUiObject(engine(), "Caption", b);
    engine::ui::stretch(caption, {160, 10, 10, 10});
    caption.addComponent<engine::ui::Text>("Listen", 48).color = Color::hex(0x3A2600);
    // The icon ends 140 units into the button and the caption begins at 160, so they do not touch.
    // The whole output must be empty here, contrast included, not just free of the line about the
    // glyph.
    EXPECT_EQ(problems(true), "");
}

} // namespace
