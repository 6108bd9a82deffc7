#pragma once

#include "engine/Component.hpp"
#include "engine/ui/AnimationClip.hpp"

#include <memory>

namespace engine::ui {
class Animation;
}

namespace shell {

// A popup that is shown and hidden in place (not copied), with an entrance and an exit clip
// played on its animation component, and a backdrop that comes and goes with it.
class PopupZorvik : public engine::ComponentOf<PopupZorvik> {
public:
    // The names the two clips get on the popup's animation component.
    static constexpr const char* kEntrance = "animacionEntrada";
    static constexpr const char* kExit = "animacionSalida";

    engine::Ref<engine::GameObject> objetoPopup;
    engine::Ref<engine::GameObject> objetoNull;
    std::shared_ptr<const engine::ui::AnimationClip> animacionEntrada;
    std::shared_ptr<const engine::ui::AnimationClip> animacionSalida;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;

    void PopupEntra();
    void PopupSale();
    void PopupDesaparece();

private:
    engine::ui::Animation* animation() const;
};

} // namespace shell
