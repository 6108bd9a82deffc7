/*
 * Registers the services the canvas runs on and hooks up the input stage.
 */
#include "engine/ui/UiSetup.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/InputStage.hpp"
#include "engine/ui/Gui.hpp"

#include <memory>

namespace engine::ui {

UiSystem& installUi(Engine& engine) {
    Services& services = engine.services();
    if (!services.get<input::Input>()) {
        services.set(std::make_shared<input::Input>());
    }
    auto ui = std::make_shared<UiSystem>(engine);
    // One UiSystem serves under both handler types and its own, so all three share state; the last
    // registration may therefore move the pointer.
    services.set<input::PointerHandler>(ui);
    services.set<input::KeyboardHandler>(ui);
    services.set(std::make_shared<Gui>(engine));
    engine.stages().input = &services.set(std::make_shared<input::InputStage>());
    return services.set(std::move(ui));
}

} // namespace engine::ui
