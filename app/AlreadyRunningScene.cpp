/*
 * Stretches a backdrop over a canvas, puts a centred notice card on it and ends the run through a
 * delayed call. The card's text follows the device language held in the engine's services, so that
 * service has to be set before the scene is built; without it an empty language code is used.
 */
#include "app/AlreadyRunningScene.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/Idiomas.hpp"
#include "platform/DeviceInfo.hpp"
#include "shell/SystemNotice.hpp"

namespace app {

namespace {

constexpr double kShownSeconds = 4;

class QuitAfter : public engine::ComponentOf<QuitAfter> {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("Quit", &QuitAfter::quit);
    }
    // The name has to match the one added in declareOperations(), since the delayed call finds its
    // method by it.
    void start() override { invoke("Quit", kShownSeconds); }

private:
    void quit() { engine().quit(); }
};

} // namespace

void buildAlreadyRunningScene(engine::Engine& engine) {
    engine::GameObject& canvas = engine::ui::createCanvas(engine, "Canvas");
    engine::GameObject& background = engine::ui::createUiObject(engine, "Background", canvas);
    engine::ui::stretch(background);
    background.addComponent<engine::ui::Image>(engine::Color::hex(0x1B1140));
    const auto* device = engine.services().get<platform::DeviceInfo>();
    const int language = party::idiomas::forDeviceLanguage(device ? device->language : "");
    engine::GameObject& card = shell::SystemNotice::card(
        engine, canvas,
        shell::SystemNoticeTexts::text(shell::SystemNoticeTexts::Kind::AlreadyRunning, language));
    engine::ui::shape(card).at({0.5f, 0.5f}, {0, 0}, {960, 330});
    canvas.addComponent<QuitAfter>();
}

} // namespace app
