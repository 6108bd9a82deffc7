/*
 * Conmuta changes one reading setting through platform::reading, then show redraws the control
 * from the stored preferences. The control keeps no on/off state of its own, so start can use the
 * same redraw.
 */
#include "shell/ReadingSwitch.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/OperationTable.hpp"
#include "engine/Prefs.hpp"
#include "platform/ReadingSettings.hpp"

namespace shell {

namespace reading = platform::reading;

void ReadingSwitch::declareOperations(engine::OperationTable& table) {
    table.add("Conmuta", &ReadingSwitch::Conmuta);
}

void ReadingSwitch::start() {
    show();
}

void ReadingSwitch::Conmuta() {
    if (setting == Setting::TextSize) {
        reading::nextTextStep(engine());
    } else {
        reading::toggleContrast(engine());
    }
    show();
}

std::string ReadingSwitch::sizeLabel(int step) {
    switch (step) {
    case 1:
        return "\u00D71.25";
    case 2:
        return "\u00D71.5";
    // Step 0 and unknown steps give an empty label.
    default:
        return "";
    }
}

void ReadingSwitch::show() {
    const engine::Prefs& prefs = engine().prefs();
    const bool on =
        setting == Setting::TextSize ? reading::textStep(prefs) != 0 : reading::highContrast(prefs);
    // For text size, step 0 shows offLook and steps 1 and 2 hide it.
    engine::showIfAlive(offLook, !on);
    if (engine::ui::Text* text = value.get()) {
        text->text = sizeLabel(reading::textStep(prefs));
    }
}

} // namespace shell
