#pragma once

#include "engine/input/TextEntryDevice.hpp"

namespace engine::render {
class Renderer;
}

namespace app {

// Text entry through SDL: on Android, starting it shows the soft keyboard and stopping it hides
// the keyboard; on a desktop it turns the keyboard's text events on and off and places the input
// method's window by the field.
class SdlTextEntry final : public engine::input::TextEntryDevice {
public:
    explicit SdlTextEntry(const engine::render::Renderer& renderer);
    void beginTextEntry(const engine::render::RectF& area) override;
    void endTextEntry() override;

private:
    const engine::render::Renderer& renderer_;
};

} // namespace app
