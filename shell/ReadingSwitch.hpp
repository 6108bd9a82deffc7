#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace shell {

// A control for one of the reading settings shared by the games (larger text, high contrast):
// a tap takes the next value, stores it and applies it to the canvas at once. While the setting
// is off `offLook` shows; `value` says the text size ("×1.25").
class ReadingSwitch : public engine::ComponentOf<ReadingSwitch> {
public:
    enum class Setting { TextSize, Contrast };
    Setting setting = Setting::TextSize;
    engine::Ref<engine::GameObject> offLook;
    engine::Ref<engine::ui::Text> value;

    static void declareOperations(engine::OperationTable& table);
    void start() override;
    void Conmuta();

    // "×1.25", "×1.5", or "" when off.
    static std::string sizeLabel(int step);

private:
    void show();
};

} // namespace shell
