/*
 * Builds one canvas that shows pictures, fills, text, buttons, a scrolling grid and a popup, with
 * sound. Small helpers make the panels, labels and buttons, and one function per section places
 * them by fixed offsets. Two components hold the behaviour: one counts taps, the other opens and
 * closes copies of a hidden popup template. Listeners and the tween hold Ref handles and test them
 * before use, so they do nothing once their target is gone. The sound object comes before the
 * button row, which takes its audio source, and the template is handed over last.
 */
#include "app/GalleryScene.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

#include <array>

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

const Color kBackground = Color::hex(0x2B1B5A);
const Color kCard = Color::hex(0x3D2A7A);
const Color kAccent = Color::hex(0xFFC83D);
const Color kPink = Color::hex(0xFF5C8A);
const Color kTeal = Color::hex(0x2EC4B6);
const Color kInk = Color::hex(0xFFFFFF);

// Counts the taps of the gallery's button in its label.
class TapCounter : public engine::ComponentOf<TapCounter> {
public:
    // Set by buildButtonRow() after the component is added; until then tapped() counts without
    // showing anything.
    engine::Ref<Text> label;
    int taps = 0;
    void tapped() {
        ++taps;
        if (label) {
            label->text = "Tapped " + std::to_string(taps) + (taps == 1 ? " time" : " times");
        }
    }
};

// Opens a copy of the hidden popup template and closes it with its animation.
class PopupDemo : public engine::ComponentOf<PopupDemo> {
public:
    // This and the next two fields are filled in by buildGalleryScene(). open() does nothing while
    // the template or the canvas is unset.
    engine::Ref<GameObject> popupTemplate;
    engine::Ref<GameObject> canvas;
    engine::audio::ClipPtr openSound;

    // Keeps at most one copy open: while openCopy_ refers to a live object, further calls return
    // at once.
    void open() {
        if (!popupTemplate || !canvas || openCopy_) {
            return;
        }
        GameObject& copy = engine().instantiate(*popupTemplate, canvas.get());
        copy.setName("GalleryPopup");
        // The template is inactive and so is a fresh copy of it; without this call the popup would
        // not be seen.
        copy.setActive(true);
        openCopy_ = copy;
        // The source sits on the same object as this component. Without one the popup opens
        // silently.
        if (auto* source = getComponent<engine::audio::AudioSource>()) {
            source->playOneShot(openSound);
        }
        // The path follows the names given in buildPopupTemplate(): the panel "Card" and the
        // button "CloseButton" in it. If one is renamed there, the button is not found here and
        // gets no listener.
        if (GameObject* close = copy.findChild("Card/CloseButton")) {
            close->getComponent<Button>()->addListener([this] { closeOpen(); });
        }
    }
    // Starts the closing animation and leaves the destruction to a delayed call, since destroying
    // the copy here would cut the animation off.
    void closeOpen() {
        GameObject* copy = openCopy_.get();
        if (!copy) {
            return;
        }
        copy->getComponent<Animator>()->setBool("Open", false);
        closing_ = *copy;
        // Cleared at once rather than after the animation, so a second press on the same close
        // button finds nothing to close.
        openCopy_ = nullptr;
        invoke("RemoveClosed", 0.5);
    }
    void removeClosed() {
        // The object may already be gone when the delayed call arrives, so the handle is tested
        // first.
        if (closing_) {
            engine().destroy(*closing_);
        }
    }
    static void declareOperations(engine::OperationTable& table) {
        table.add("RemoveClosed", &PopupDemo::removeClosed);
    }

private:
    engine::Ref<GameObject> openCopy_;
    // Holds the copy between the start of its closing animation and its destruction.
    engine::Ref<GameObject> closing_;
};

GameObject& panel(engine::Engine& e, const std::string& name, GameObject& parent, Color color,
                  float radius = 36) {
    GameObject& o = createUiObject(e, name, parent);
    auto& image = o.addComponent<Image>(color);
    image.cornerRadius = radius;
    return o;
}

// Returns the text component rather than its object, so callers can adjust the style directly and
// reach the object through gameObject() for placement.
Text& label(engine::Engine& e, const std::string& name, GameObject& parent, const std::string& text,
            float size, Color color = kInk) {
    GameObject& o = createUiObject(e, name, parent);
    auto& t = o.addComponent<Text>(text, size);
    t.color = color;
    // Labels lie on top of buttons and cells; leaving them out of hit testing lets a tap reach the
    // control underneath.
    t.raycastTarget = false;
    return t;
}

// The caption's object is named after the button plus "Label". buildButtonRow() relies on this
// when it looks up "GalleryButtonLabel".
GameObject& button(engine::Engine& e, const std::string& name, GameObject& parent,
                   const std::string& caption, Color color) {
    GameObject& b = panel(e, name, parent, color, 60);
    auto& btn = b.addComponent<Button>();
    btn.scaleOnPress = true;
    Text& text = label(e, name + "Label", b, caption, 46, Color::hex(0x2B1B5A));
    text.bold = true;
    // The caption fills the whole button, so it follows whatever size the caller gives the button
    // afterwards.
    stretch(text.gameObject());
    return b;
}

void buildPictures(engine::Engine& e, GameObject& canvas) {
    GameObject& row = createUiObject(e, "Pictures", canvas);
    shape(row).topBand(230, 210);
    const std::array<const char*, 5> icons = {"🎲", "💋", "👻", "🌴", "⭐"};
    // Tiles are 180 wide and start 200 apart, which leaves gaps of 20. With the pivot on the left
    // edge, the fifth one starts at 60 + 200 * 4 = 860 and ends at 1040.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        GameObject& tile = panel(e, "Tile" + std::to_string(i), row, i % 2 ? kPink : kTeal, 40);
        shape(tile)
            .at({0, 0.5f}, {60 + 200.0f * static_cast<float>(i), 0}, {180, 180})
            .pivot({0, 0.5f});
        Text& icon = label(e, "Icon" + std::to_string(i), tile, icons[i], 110);
        stretch(icon.gameObject());
    }
    GameObject& bars = createUiObject(e, "Fills", canvas);
    shape(bars).topBand(170, 450);
    GameObject& track = panel(e, "BarTrack", bars, kCard, 30);
    shape(track).at({0, 0.5f}, {60, 0}, {560, 60}).pivot({0, 0.5f});
    GameObject& bar = createUiObject(e, "Bar", track);
    stretch(bar);
    // The fill is a child stretched over its track, so the track shows through where the fill
    // stops: 0.65 of 560 is a bar 364 long.
    bar.addComponent<Image>(kAccent)
        .setFilled(engine::render::FillMethod::Horizontal, 0.65f, 0)
        .cornerRadius = 30;
    GameObject& column = panel(e, "Column", bars, kCard, 20);
    shape(column).at({0, 0.5f}, {660, 0}, {70, 150}).pivot({0, 0.5f});
    GameObject& columnFill = createUiObject(e, "ColumnFill", column);
    stretch(columnFill);
    columnFill.addComponent<Image>(kPink).setFilled(engine::render::FillMethod::Vertical, 0.4f, 0);
    // Track and dial are siblings with the same place and size, the track made first so that it
    // lies below. A corner radius of 75 on a square of 150 makes each a circle.
    GameObject& dialTrack = panel(e, "DialTrack", bars, kCard, 75);
    shape(dialTrack).at({0, 0.5f}, {800, 0}, {150, 150}).pivot({0, 0.5f});
    GameObject& dial = createUiObject(e, "Dial", bars);
    shape(dial).at({0, 0.5f}, {800, 0}, {150, 150}).pivot({0, 0.5f});
    auto& dialImage = dial.addComponent<Image>(kTeal);
    dialImage.setFilled(engine::render::FillMethod::Radial360, 0.3f, 2).cornerRadius = 75;
    // The tween's callback keeps this handle instead of a reference, as the image may be destroyed
    // while the tween still exists.
    engine::Ref<Image> dialRef(dialImage);
    // Sweeps the dial's fill between 0 and 1, three seconds each way, so the 0.3 set above is only
    // its starting state.
    engine::tween::install(e)
        .value(dial, 0, 1, 3.0,
               [dialRef](float v) {
                   if (dialRef) {
                       dialRef->fillAmount = v;
                   }
               })
        .loops(-1, engine::tween::LoopType::Yoyo);
}

void buildLanguages(engine::Engine& e, GameObject& canvas) {
    GameObject& card = panel(e, "Languages", canvas, kCard, 40);
    shape(card).at({0.5f, 1}, {0, -650}, {980, 560}).pivot({0.5f, 1});
    const std::array<const char*, 7> lines = {"¿Alguna vez has bailado bajo la lluvia?",
                                              "Have you ever danced in the rain?",
                                              "As-tu déjà dansé sous la pluie ?",
                                              "Hast du schon einmal im Regen getanzt?",
                                              "你有没有在雨中跳过舞？",
                                              "Hai mai ballato sotto la pioggia?",
                                              "Você já dançou na chuva?"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The rows are 70 high and start 74 apart. The seventh begins 30 + 74 * 6 = 474 below the
        // top of the card and ends at 544, just inside its height of 560; an eighth would not fit.
        Text& t = label(e, "Language" + std::to_string(i), card, lines[i], 40);
        t.alignment = TextAlignment::MiddleLeft;
        // Sentences differ in length between languages, so a long one may shrink from size 40,
        // down to 24, to stay within its row.
        t.bestFit = true;
        t.minSize = 24;
        shape(t.gameObject())
            .at({0, 1}, {40, -30 - 74.0f * static_cast<float>(i)}, {900, 70})
            .pivot({0, 1});
    }
}

// Expects the popup component's object to have its audio source already, because the handle to it
// is taken here and not at the time of a tap.
void buildButtonRow(engine::Engine& e, GameObject& canvas, PopupDemo& popups) {
    GameObject& tap = button(e, "GalleryButton", canvas, "Tap me", kAccent);
    shape(tap).at({0.25f, 1}, {0, -1250}, {440, 130}).pivot({0.5f, 1});
    auto& counter = tap.addComponent<TapCounter>();
    // Both lookups are dereferenced without a test: button() has just made this child, under this
    // name and with a text on it.
    counter.label = *tap.findChild("GalleryButtonLabel")->getComponent<Text>();
    engine::Ref<TapCounter> counterRef(counter);
    engine::Ref<engine::audio::AudioSource> sound(
        popups.getComponent<engine::audio::AudioSource>());
    // Loaded once while the scene is built and kept by the listener, so a tap only has to play it.
    auto click = engine::audio::AudioClip::load(e, "click");
    tap.getComponent<Button>()->addListener([counterRef, sound, click] {
        if (counterRef) {
            counterRef->tapped();
        }
        if (sound) {
            sound->playOneShot(click);
        }
    });
    GameObject& open = button(e, "OpenPopup", canvas, "Open popup", kTeal);
    shape(open).at({0.75f, 1}, {0, -1250}, {440, 130}).pivot({0.5f, 1});
    engine::Ref<PopupDemo> popupRef(popups);
    // Goes through a handle and calls open() at tap time, so it does not matter that the popup
    // template is still unset when this listener is added.
    open.getComponent<Button>()->addListener([popupRef] {
        if (popupRef) {
            popupRef->open();
        }
    });
}

// The visible panel masks a taller content object that the scroll component moves. Thirty cells in
// three columns make ten rows: 10 * 150 + 9 * 25 + 2 * 27 = 1779 units of content behind a window
// of 440.
void buildScrollGrid(engine::Engine& e, GameObject& canvas, Text& picked) {
    GameObject& view = panel(e, "GalleryScroll", canvas, kCard, 40);
    shape(view).at({0.5f, 0}, {0, 60}, {980, 440}).pivot({0.5f, 0});
    view.addComponent<Mask>();
    GameObject& content = createUiObject(e, "GalleryGrid", view);
    // Anchored along the top edge with the pivot there too, so the content is as wide as the view
    // and grows downwards. Its height of 0 is a placeholder that fitHeight replaces.
    shape(content).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 0).position(0, 0);
    auto& grid = content.addComponent<GridLayoutGroup>();
    // Three cells take 3 * 290 + 2 * 25 + 2 * 27 = 974 units, which just fits the view's width of
    // 980. A wider cell or gap needs a new sum.
    grid.cellSize = {290, 150};
    grid.spacing = {25, 25};
    grid.padding = {27, 27, 27, 27};
    grid.columns = 3;
    grid.fitHeight = true;
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.content = content;
    const std::array<const char*, 6> icons = {"🍕", "🎸", "🚀", "🐙", "🎈", "🍩"};
    const std::array<Color, 3> colors = {kPink, kTeal, kAccent};
    for (int i = 0; i < 30; ++i) {
        GameObject& cell = panel(e, "Cell" + std::to_string(i + 1), content,
                                 colors[static_cast<std::size_t>(i % 3)], 28);
        engine::Ref<Text> pickedRef(picked);
        // The index is captured by value, so each cell keeps its own number after the loop has
        // moved on.
        cell.addComponent<Button>().addListener([pickedRef, i] {
            if (pickedRef) {
                pickedRef->text = "Picked " + std::to_string(i + 1);
            }
        });
        Text& number = label(e, "Number", cell, std::to_string(i + 1), 56, Color::hex(0x2B1B5A));
        number.bold = true;
        // The insets divide the cell's width of 290: the number gets 20 to 140 and the icon below
        // gets 140 to 280, so the two do not overlap.
        shape(number.gameObject()).stretch({20, 0, 150, 0});
        Text& icon = label(e, "Icon", cell, icons[static_cast<std::size_t>(i % 6)], 80);
        shape(icon.gameObject()).stretch({140, 0, 10, 0});
    }
}

// Builds the object that PopupDemo copies. The names and the nesting matter, because the copy's
// close button is found by its path.
GameObject& buildPopupTemplate(engine::Engine& e, GameObject& canvas) {
    GameObject& popup = createUiObject(e, "PopupTemplate", canvas);
    stretch(popup);
    // Kept inactive for good: only copies are switched on, so the template itself does not appear
    // over the gallery.
    popup.setActive(false);
    popup.addComponent<CanvasGroup>();
    // Belongs on the popup's root, where closeOpen() fetches it to set "Open" to false.
    popup.addComponent<Animator>(popupController());
    // Made before the card so that it darkens the gallery but not the card.
    GameObject& dim = createUiObject(e, "Dim", popup);
    stretch(dim);
    dim.addComponent<Image>(Color{0, 0, 0, 0.55f});
    GameObject& card = panel(e, "Card", popup, Color::hex(0xFFF6E5), 48);
    shape(card).size(820, 620);
    Text& title = label(e, "PopupTitle", card, "A popup", 70, kBackground);
    title.bold = true;
    shape(title.gameObject()).at({0.5f, 1}, {0, -70}, {700, 100}).pivot({0.5f, 1});
    Text& body = label(e, "PopupText", card,
                       "It opens and closes with its own animation, over a darkened screen.", 40,
                       kBackground);
    shape(body.gameObject()).at({0.5f, 0.5f}, {0, 20}, {700, 220});
    GameObject& close = button(e, "CloseButton", card, "Close", kPink);
    shape(close).at({0.5f, 0}, {0, 60}, {400, 120}).pivot({0.5f, 0});
    return popup;
}

} // namespace

void buildGalleryScene(engine::Engine& e) {
    GameObject& canvas = createCanvas(e, "Canvas");
    GameObject& background = createUiObject(e, "Background", canvas);
    stretch(background);
    background.addComponent<Image>(kBackground);

    Text& title = label(e, "Title", canvas, "Gallery", 96, kAccent);
    title.bold = true;
    shape(title.gameObject()).topBand(130, 30);
    Text& picked = label(e, "GalleryPicked", canvas, "Pick a cell below", 36, Color::hex(0xC9B8FF));
    shape(picked.gameObject()).topBand(50, 150);

    // One object carries both the looping music and the popup component, so the popup and click
    // sounds play as one-shots on the same source.
    GameObject& sound = createUiObject(e, "GallerySound", canvas);
    auto& music = sound.addComponent<engine::audio::AudioSource>();
    music.clip = engine::audio::AudioClip::load(e, "music_menu");
    music.loop = true;
    music.volume = 0.6f;
    auto& popups = sound.addComponent<PopupDemo>();
    popups.canvas = canvas;
    popups.openSound = engine::audio::AudioClip::load(e, "panel_open");

    buildPictures(e, canvas);
    buildLanguages(e, canvas);
    buildButtonRow(e, canvas, popups);
    // Receives the label made near the top, which each cell's listener rewrites when the cell is
    // picked.
    buildScrollGrid(e, canvas, picked);
    popups.popupTemplate = buildPopupTemplate(e, canvas);
}

} // namespace app
