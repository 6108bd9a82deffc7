/*
 * Drives a text field through queued input events and checks its text, focus, callbacks, caret and
 * the sliding of long text. A fake keyboard and a fixed-width text measure are registered as
 * engine services, so the field talks to them as it would to the platform's, and widths can be
 * worked out by hand. Events passed to one frame() call are handled in order within a single
 * engine step, which several tests rely on. Typed text reaches the field only while it has the
 * focus.
 */
#include "engine/ui/TextField.hpp"

#include "UiFixture.hpp"
#include "engine/input/TextEntryDevice.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/TextEditing.hpp"
#include "engine/ui/TextMeasure.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace engine::input;
using engine::ui::TextField;
using uitest::GameObject;
using uitest::Vec2;

// The platform's keyboard, as the field sees it.
class FakeTextEntry : public TextEntryDevice {
public:
    void beginTextEntry(const engine::render::RectF& area) override {
        shown = true;
        areas.push_back(area);
    }
    void endTextEntry() override {
        shown = false;
        ++ended;
    }
    bool shown = false;
    int ended = 0;
    std::vector<engine::render::RectF> areas;
};

// Every character half as wide as the text is tall (20 units at the default 40).
class FixedWidths : public engine::ui::TextMeasure {
public:
    // Measures only what printable() keeps, so characters it leaves out add no width.
    float width(std::string_view utf8, float size, bool) override {
        return 0.5f * size * static_cast<float>(engine::ui::editing::printable(utf8).size());
    }
};

// Counts the back releases the game's own back handlers would see.
class BackCounter : public engine::ComponentOf<BackCounter> {
public:
    void update() override {
        const auto* input = engine().services().get<Input>();
        releases += input->backReleasedThisFrame() ? 1 : 0;
    }
    int releases = 0;
};

class TextFieldTest : public uitest::UiFixture {
protected:
    // The keyboard is the first member declared, so it is registered before the field component
    // exists. The label and caret are children of the field's object, and the tests read their
    // positions relative to its box.
    TextFieldTest()
        : keyboard(installKeyboard()), object(box("field", {100, 100, 400, 120})),
          field(object.addComponent<TextField>()) {
        engine().services().set<engine::ui::TextMeasure>(std::make_shared<FixedWidths>());
        object.addComponent<engine::ui::Mask>();
        GameObject& label = engine::ui::createUiObject(engine(), "label", object);
        field.textView = label.addComponent<engine::ui::Text>();
        GameObject& caret = box("caret", {0, 0, 4, 40}, &object);
        field.caret = caret;
        field.placeholder = "Name";
        field.onSubmit.push_back([this] { ++submits; });
        field.onChange.push_back([this] { ++changes; });
        // One step lets the field show its placeholder, which a test expects to find before it
        // does anything.
        t.step();
    }

    // The returned reference stays valid because the services keep the object after the local
    // pointer is gone.
    FakeTextEntry& installKeyboard() {
        auto fake = std::make_shared<FakeTextEntry>();
        engine().services().set<TextEntryDevice>(fake);
        return *fake;
    }

    // Pushes the whole list before stepping once. Use separate calls for events that must fall in
    // different frames.
    void frame(std::vector<InputEvent> events) {
        for (auto& event : events) {
            input().push(std::move(event));
        }
        t.step();
    }

    FakeTextEntry& keyboard;
    GameObject& object;
    TextField& field;
    int submits = 0;
    int changes = 0;
};

// One row of the editing table: all keys arrive in a single frame, and maxBytes counts UTF-8
// bytes, not characters.
struct EditCase {
    const char* name;
    std::vector<InputEvent> keys;
    std::size_t maxBytes;
    std::string expected;
};

TEST_F(TextFieldTest, EditsAsAKeyboardDoes) {
    const auto typed = [](const char* s) { return InputEvent{TextTyped{s}}; };
    const InputEvent back = EditKeyDown{EditKey::Backspace};
    // Backspace takes out what a reader sees as one character, however many code points it has:
    // four flag letters are two flags, and one press leaves the first. The byte limit never splits
    // a character: "abcdé" is 6 bytes, so with a limit of 5 the whole é is dropped and 4 bytes
    // remain.
    const std::vector<EditCase> cases = {
        {"plain", {typed("Ana")}, 48, "Ana"},
        {"accent out whole", {typed("José"), back}, 48, "Jos"},
        {"skin tone with its hand", {typed("ok👍🏽"), back}, 48, "ok"},
        {"joined family at once", {typed("a👩‍👩‍👧"), back}, 48, "a"},
        {"combining mark with its letter", {typed("ne\u0301"), back}, 48, "n"},
        {"flags by pairs", {typed("🇪🇸🇩🇪"), back}, 48, "🇪🇸"},
        {"keycap", {typed("1\u20E3x"), back, back}, 48, ""},
        {"Chinese", {typed("中文"), back}, 48, "中"},
        {"backspace on empty", {back, back, typed("b")}, 48, "b"},
        {"in pieces", {typed("Ma"), typed("ría")}, 48, "María"},
        {"limit between characters", {typed("abcdé")}, 5, "abcd"},
        {"limit holds after deleting", {typed("abcdef"), back, typed("xy")}, 5, "abcdx"},
        {"controls and line breaks left out", {typed("a\tb\nc\x7f\u0085d")}, 48, "abcd"},
        {"malformed bytes left out", {typed("a\xC3(b\xFF\xC0\xAF\xED\xA0\x80")}, 48, "a(b"},
        {"cut multi-byte tail left out", {typed("x\xE4\xB8")}, 48, "x"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one field, so each starts from empty text, its own limit and a renewed
        // focus.
        field.setText("");
        field.maxBytes = c.maxBytes;
        field.focus();
        frame(c.keys);
        EXPECT_EQ(field.text(), c.expected);
    }
}

TEST_F(TextFieldTest, TapFocusesAndShowsTheKeyboardByTheField) {
    EXPECT_FALSE(field.focused());
    tap({300, 160});
    ASSERT_TRUE(field.focused());
    ASSERT_TRUE(keyboard.shown);
    EXPECT_FLOAT_EQ(keyboard.areas.back().x, 100);
    EXPECT_FLOAT_EQ(keyboard.areas.back().w, 400);
    frame({TextTyped{"Eva"}});
    EXPECT_EQ(field.text(), "Eva");
    EXPECT_EQ(changes, 1);
}

TEST_F(TextFieldTest, ReturnSubmitsAndLeavesTheFocus) {
    field.focus();
    frame({TextTyped{"Li"}, EditKeyDown{EditKey::Return}, TextTyped{"lost"}});
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(keyboard.shown);
    // What comes after Return has no field to go to.
    EXPECT_EQ(field.text(), "Li");
}

TEST_F(TextFieldTest, BackKeyLeavesTheFieldBeforeItReachesTheGame) {
    auto& counter = canvas.addComponent<BackCounter>();
    field.focus();
    // The press takes the focus away, yet its release comes a frame later, when the field is no
    // longer focused. That release still has to be kept from the counter.
    frame({BackDown{}});
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(keyboard.shown);
    frame({BackUp{}});
    EXPECT_EQ(counter.releases, 0) << "the press that closed the keyboard closes nothing else";
    frame({BackDown{}});
    frame({BackUp{}});
    EXPECT_EQ(counter.releases, 1);
    // A quick press and release within one frame is taken whole too.
    field.focus();
    frame({BackDown{}, BackUp{}});
    // An empty frame shows that the release was not merely put off until later.
    frame({});
    EXPECT_EQ(counter.releases, 1);
    EXPECT_FALSE(field.focused());
}

TEST_F(TextFieldTest, PressElsewhereOrHidingLeavesTheFocus) {
    field.focus();
    tap({900, 1500});
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(keyboard.shown);
    field.focus();
    object.setActive(false);
    t.step();
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(keyboard.shown);
    // Typing with nothing focused goes nowhere.
    object.setActive(true);
    frame({TextTyped{"x"}});
    EXPECT_EQ(field.text(), "");
}

TEST_F(TextFieldTest, PlaceholderCompositionAndCaret) {
    auto* view = field.textView.get();
    EXPECT_EQ(view->text, "Name");
    EXPECT_EQ(view->color, field.placeholderColor);
    EXPECT_FALSE(field.caret->activeSelf());
    field.focus();
    frame({TextTyped{"Zo"}, TextComposing{"ë"}});
    EXPECT_EQ(view->text, "Zoë");
    EXPECT_EQ(view->color, field.textColor);
    EXPECT_EQ(field.text(), "Zo") << "a composition is not yet text";
    EXPECT_TRUE(field.caret->activeSelf());
    // An input method ends a composition by clearing it and then typing the result; both in one
    // frame must not give the letter twice.
    frame({TextComposing{""}, TextTyped{"ë"}});
    EXPECT_EQ(field.text(), "Zoë");
    EXPECT_EQ(field.composition(), "");
    // The caret blinks while nothing is typed.
    t.advance(field.blinkSeconds + 0.05);
    EXPECT_FALSE(field.caret->activeSelf());
    // An edit brings the caret back at once, even in the hidden part of its blink.
    frame({EditKeyDown{EditKey::Backspace}});
    EXPECT_TRUE(field.caret->activeSelf());
}

TEST_F(TextFieldTest, LongTextSlidesToKeepItsEndInSight) {
    struct Case {
        float text;
        bool focused;
        float textX;
        float caretX;
    };
    // A 400-wide box with 24 of padding leaves 352 for the text.
    for (const Case& c : {Case{100, true, 24, 124}, Case{352, true, 24, 376},
                          Case{500, true, 24 - 148, 376}, Case{500, false, 24, 524}}) {
        // Focused text wider than 352 moves left by the excess: 500 - 352 = 148, so it starts at
        // 24 - 148 = -124 and the caret stays at 376. Unfocused text shows its start, so the caret
        // position falls outside the box, at 24 + 500 = 524.
        const auto s = TextField::slide(c.text, 400, 24, c.focused);
        EXPECT_FLOAT_EQ(s.textX, c.textX);
        EXPECT_FLOAT_EQ(s.caretX, c.caretX);
    }
    field.focus();
    frame({TextTyped{std::string(30, 'w')}});
    const auto& rect = field.textView->gameObject().rect();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 24 - (600 - 352));
    // Thirty characters of 20 make 600, so the view starts at -224. To keep its middle at 200 it
    // has to be 848 wide.
    EXPECT_GE(rect.sizeDelta.x, 600);
    // However far it slid, the view's middle is the box's.
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x + rect.sizeDelta.x / 2, 200);
}

TEST_F(TextFieldTest, LargerTextForReadingSlidesByTheSizeItIsDrawnAt) {
    engine::ui::Readability larger;
    larger.textScale = 1.5f;
    ui.setReadability(larger);
    field.focus();
    // Twelve characters: 240 at the text's own size, 360 as drawn, more than the 352 of room.
    frame({TextTyped{std::string(12, 'w')}});
    const auto& rect = field.textView->gameObject().rect();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 24 - (360 - 352));
    // The drawn text ends at 24 - 8 + 360 = 376, and the caret is expected 6 beyond that.
    EXPECT_FLOAT_EQ(field.caret->rect().anchoredPosition.x, 24 - 8 + 360 + 6);
}

TEST_F(TextFieldTest, TypingBeyondAFramesShareWaitsForTheNextFrame) {
    field.maxBytes = 100000;
    field.focus();
    // One chunk fits in a frame's share, but two exceed it by at least one byte. The second is
    // held back whole, not split, and arrives on the next step without new input. The raised
    // maxBytes keeps the field's own limit out of it.
    const std::string chunk(Input::kMostTypedBytesPerFrame / 2 + 1, 'a');
    frame({TextTyped{chunk}, TextTyped{chunk}});
    EXPECT_EQ(field.text().size(), chunk.size());
    t.step();
    EXPECT_EQ(field.text().size(), 2 * chunk.size());
}

} // namespace
