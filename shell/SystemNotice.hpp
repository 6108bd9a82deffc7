#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "shell/SystemNoticeTexts.hpp"

#include <optional>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::ui {
class Text;
}

namespace shell {

// Tells the player once, on screen and in the stored language, when progress cannot be saved:
// the disk is full (said again only after saving has worked in between) or the data folder can
// only be read. Lives on a canvas of its own over every scene.
class SystemNotice : public engine::ComponentOf<SystemNotice> {
public:
    static constexpr double kShownSeconds = 6;

    static void declareOperations(engine::OperationTable& table);
    // The notice canvas, kept across scene changes.
    static SystemNotice& create(engine::Engine& engine);
    // A card with `text` on `parent`, for notices of their own (the second instance).
    static engine::GameObject& card(engine::Engine& engine, engine::GameObject& parent,
                                    const std::string& text);

    void update() override;

    // How far down the screen (canvas units from its top) the notice shown now reaches, as last
    // laid out; nothing while none shows.
    static std::optional<float> shownDownTo(const engine::Engine& engine);

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Text> label;

private:
    void show(SystemNoticeTexts::Kind kind);
    void hide();

    bool diskFullShown_ = false;
    bool notSavedShown_ = false;
};

} // namespace shell
