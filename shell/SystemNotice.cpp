/*
 * Polls the saving state of the preferences on each update and shows a card when saving fails.
 * create() builds the canvas, the card and the component; update() picks the kind of message,
 * show() fills in the text and starts a timer, and the timer calls hide() by the name "Hide". Two
 * flags remember what has been said, so a state that lasts many frames is announced once. Other
 * code can ask shownDownTo() how far the card reaches.
 */
#include "shell/SystemNotice.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextFlow.hpp"

namespace shell {

namespace {

constexpr int kSortingOrder = 1000;
constexpr float kTop = 14;
constexpr float kHeight = 230;
// The stored language index, shared by the games.
constexpr const char* kLanguageKey = "IDIOMA";

} // namespace

void SystemNotice::declareOperations(engine::OperationTable& table) {
    table.add("Hide", &SystemNotice::hide);
}

engine::GameObject& SystemNotice::card(engine::Engine& engine, engine::GameObject& parent,
                                       const std::string& text) {
    engine::GameObject& card = engine::ui::createUiObject(engine, "SystemNoticeCard", parent);
    // Over the header, where every screen keeps its title: the question and the controls of a
    // round below it stay in sight while the notice shows.
    engine::ui::shape(card).at({0.5f, 1}, {0, -kTop}, {1040, kHeight});
    auto& background = card.addComponent<engine::ui::Image>(engine::Color::hex(0x2B1B5A));
    background.cornerRadius = 40;
    background.raycastTarget = false;
    // Larger text grows the card downwards instead of shrinking the words back.
    card.addComponent<engine::ui::TextFlow>();
    engine::GameObject& words = engine::ui::createUiObject(engine, "SystemNoticeText", card);
    engine::ui::stretch(words, {40, 18, 40, 18});
    auto& label = words.addComponent<engine::ui::Text>(text, 44);
    label.color = engine::Color::white();
    label.bestFit = true;
    // The words may be fitted down from 44, but not below 24.
    label.minSize = 24;
    label.raycastTarget = false;
    return card;
}

SystemNotice& SystemNotice::create(engine::Engine& engine) {
    engine::GameObject& canvas = engine::ui::createCanvas(engine, "SystemNotice", kSortingOrder);
    engine.dontDestroyOnLoad(canvas);
    engine::GameObject& panel = card(engine, canvas, "");
    // Hidden until show() has a text for it.
    panel.setActive(false);
    auto& notice = canvas.addComponent<SystemNotice>();
    notice.panel = engine::Ref<engine::GameObject>(&panel);
    // The name must be the one card() gives its text object, since the result is dereferenced
    // directly.
    notice.label = engine::Ref<engine::ui::Text>(
        panel.findChild("SystemNoticeText")->getComponent<engine::ui::Text>());
    return notice;
}

std::optional<float> SystemNotice::shownDownTo(const engine::Engine& engine) {
    // The component sits on the canvas object itself, so the root objects are searched and not
    // their children.
    for (std::size_t i = 0; i < engine.rootCount(); ++i) {
        const auto* notice = engine.root(i).getComponent<SystemNotice>();
        const engine::GameObject* card = notice ? notice->panel.get() : nullptr;
        if (card && card->activeInHierarchy()) {
            if (const auto placed = engine::ui::placementOf(*card)) {
                const engine::render::RectF r = placed->canvasRect();
                // With a top edge at 14 and a height of 230 this gives 244.
                return r.y + r.h;
            }
        }
    }
    return std::nullopt;
}

void SystemNotice::update() {
    switch (engine().prefs().saving()) {
    case engine::Prefs::Saving::Retrying:
        if (!diskFullShown_) {
            diskFullShown_ = true;
            show(SystemNoticeTexts::Kind::DiskFull);
        }
        break;
    case engine::Prefs::Saving::ReadOnly:
    case engine::Prefs::Saving::MemoryOnly:
        // Both states share one flag, which is not cleared when saving works again, so this
        // message comes once for each SystemNotice.
        if (!notSavedShown_) {
            notSavedShown_ = true;
            show(SystemNoticeTexts::Kind::NotSaved);
        }
        break;
    case engine::Prefs::Saving::Saved:
        // A later failure is news again.
        diskFullShown_ = false;
        break;
    }
}

void SystemNotice::show(SystemNoticeTexts::Kind kind) {
    if (!panel || !label) {
        return;
    }
    label->text = SystemNoticeTexts::text(kind, engine().prefs().getInt(kLanguageKey, 0));
    panel->setActive(true);
    // Gives a second notice its full time when it follows while the first still shows.
    cancelInvoke("Hide");
    invoke("Hide", kShownSeconds);
}

void SystemNotice::hide() {
    if (panel) {
        panel->setActive(false);
    }
}

} // namespace shell
