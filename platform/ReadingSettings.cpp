/*
 * Reads the two stored numbers, turns them into a text scale and a contrast flag, and gives both
 * to the UI system. The two functions that change a setting write it first and then call apply,
 * which reads it back from the preferences, so that order matters.
 */
#include "platform/ReadingSettings.hpp"

#include "engine/Prefs.hpp"
#include "engine/ui/UiSystem.hpp"

namespace platform::reading {

float textScaleFor(int step) {
    switch (step) {
    case 1:
        return 1.25f;
    case 2:
        return 1.5f;
    default:
        return 1;
    }
}

int textStep(const engine::Prefs& prefs) {
    const int step = prefs.getInt(kTextKey, 0);
    return step >= 0 && step < kTextSteps ? step : 0;
}

bool highContrast(const engine::Prefs& prefs) {
    return prefs.getInt(kContrastKey, 0) == 1;
}

void apply(engine::Engine& engine) {
    auto* ui = engine.services().get<engine::ui::UiSystem>();
    if (!ui) {
        return;
    }
    // Starts from the current readability so that whatever else it holds is kept.
    engine::ui::Readability readability = ui->readability();
    readability.textScale = textScaleFor(textStep(engine.prefs()));
    readability.highContrast = highContrast(engine.prefs());
    ui->setReadability(readability);
}

int nextTextStep(engine::Engine& engine) {
    // Wraps round: (2 + 1) % 3 is 0 again. A stored 7 reads as 0, so the next step is 1.
    const int step = (textStep(engine.prefs()) + 1) % kTextSteps;
    engine.prefs().setInt(kTextKey, step);
    engine.log().info("larger text " + std::to_string(step));
    apply(engine);
    return step;
}

bool toggleContrast(engine::Engine& engine) {
    const bool on = !highContrast(engine.prefs());
    engine.prefs().setInt(kContrastKey, on ? 1 : 0);
    engine.log().info(std::string("high contrast ") + (on ? "on" : "off"));
    apply(engine);
    return on;
}

} // namespace platform::reading
