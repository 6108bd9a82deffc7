#include "engine/ui/TextField.hpp"

#include "engine/Engine.hpp"
#include "engine/Limits.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/TextEditing.hpp"
#include "engine/ui/TextFocus.hpp"
#include "engine/ui/TextMeasure.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

TextFocus* focusOf(Engine& engine) {
    auto* ui = engine.services().get<UiSystem>();
    return ui ? &ui->textFocus() : nullptr;
}

// Without fonts at hand: a typical width of a character of the Latin fonts.
constexpr float kEstimatedCharWidth = 0.55f;

void runAll(const std::vector<std::function<void()>>& handlers) {
    const auto copy = handlers;
    for (const auto& handler : copy) {
        if (handler) {
            handler();
        }
    }
}

} // namespace

void TextField::setText(std::string_view text) {
    bool cut = false;
    text_ = editing::appended({}, text, maxBytes, cut);
    composition_.clear();
}

bool TextField::focused() const {
    TextFocus* focus = focusOf(engine());
    return focus && focus->focused() == this;
}

void TextField::focus() {
    if (TextFocus* focus = focusOf(engine())) {
        focus->focus(*this);
    }
}

void TextField::blur() {
    TextFocus* focus = focusOf(engine());
    if (focus && focus->focused() == this) {
        focus->blur();
    }
}

bool TextField::type(std::string_view utf8) {
    bool cut = false;
    std::string next = editing::appended(text_, utf8, maxBytes, cut);
    composition_.clear();
    if (next == text_) {
        return false;
    }
    text_ = std::move(next);
    changed();
    return true;
}

bool TextField::backspace() {
    if (text_.empty()) {
        return false;
    }
    text_.resize(editing::lastCharacterStart(text_));
    changed();
    return true;
}

void TextField::compose(std::string_view utf8) {
    const std::string clean = editing::printable(utf8);
    composition_ = clean.substr(0, limits::cutBytes(clean, maxBytes));
    blinkFrom_ = engine().time().unscaledTime;
}

void TextField::submit() {
    // First: a handler may hand the focus to another field.
    if (blurOnSubmit) {
        blur();
    }
    runAll(onSubmit);
}

void TextField::changed() {
    blinkFrom_ = engine().time().unscaledTime;
    runAll(onChange);
}

void TextField::onDisable() {
    blur();
}

void TextField::update() {
    refresh();
}

TextField::Slide TextField::slide(float textWidth, float boxWidth, float padding, bool focused) {
    const float room = std::max(boxWidth - 2 * padding, 0.0f);
    Slide s;
    // While typing, the end stays in sight; otherwise a long text shows its start.
    s.textX = focused && textWidth > room ? padding - (textWidth - room) : padding;
    s.caretX = s.textX + textWidth;
    return s;
}

float TextField::shownSize(const Text& view) const {
    // Larger text for reading comfort is applied as the canvas draws; the field slides by it.
    const auto* ui = engine().services().get<UiSystem>();
    return view.fontSize * (ui ? ui->readability().textScale : 1.0f);
}

float TextField::measure(const std::string& shown, const Text& view) {
    const float size = shownSize(view);
    if (shown == measured_ && size == measuredSize_) {
        return measuredWidth_;
    }
    float width = 0;
    if (auto* fonts = engine().services().get<TextMeasure>()) {
        width = fonts->width(shown, size, view.bold);
    } else {
        width = static_cast<float>(limits::countChars(shown)) * size * kEstimatedCharWidth;
    }
    measured_ = shown;
    measuredSize_ = size;
    measuredWidth_ = width;
    return width;
}

void TextField::refresh() {
    Text* view = textView.get();
    if (!view) {
        return;
    }
    const bool hasFocus = focused();
    const double now = engine().time().unscaledTime;
    if (hasFocus && !hadFocus_) {
        blinkFrom_ = now;
    }
    hadFocus_ = hasFocus;
    const std::string shown = text_ + composition_;
    view->text = shown.empty() ? placeholder : shown;
    view->color = shown.empty() ? placeholderColor : textColor;
    view->alignment = TextAlignment::MiddleLeft;
    view->wrap = false;
    view->bestFit = false;

    const std::optional<Placement> box = placementOf(gameObject());
    const float boxWidth = box ? box->localSize.x : 0;
    const float width = shown.empty() ? 0 : measure(shown, *view);
    const Slide s = slide(width, boxWidth, padding, hasFocus);
    RectTransform& rect = view->gameObject().rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 0.5f};
    // Wider than the text by a margin, so that the fonts at the screen's size never wrap it.
    const float placeholderWidth = shown.empty() ? measure(placeholder, *view) : 0;
    const float size = shownSize(*view);
    // Its middle stays over the box, so that what reads the colour under a text's middle (the
    // high-contrast palette) finds the box, however far a long text has slid.
    const float reach = std::max({width, placeholderWidth, boxWidth}) + size;
    rect.sizeDelta = {std::max(reach, boxWidth - 2 * std::min(s.textX, 0.0f)), 0};
    rect.anchoredPosition = {s.textX, 0};

    if (GameObject* mark = caret.get()) {
        const bool on =
            hasFocus && (blinkSeconds <= 0 ||
                         static_cast<long>(std::floor((now - blinkFrom_) / blinkSeconds)) % 2 == 0);
        RectTransform& at = mark->rect();
        at.anchorMin = at.anchorMax = {0, 0.5f};
        at.pivot = {0, 0.5f};
        at.sizeDelta = {std::max(3.0f, size * 0.08f), size * 1.2f};
        at.anchoredPosition = {s.caretX + std::max(4.0f, size * 0.1f), 0};
        if (mark->activeSelf() != on) {
            mark->setActive(on);
        }
    }
}

} // namespace engine::ui
