#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Canvas.hpp"
#include "services/PopupAbrible.hpp"

#include <cstdint>

namespace shell {

// Opens fresh copies of a popup template on the interface canvas, each with its own darkening
// background. Holds a normal, a winning and a losing template; `indice` picks one.
class PopupOpener : public engine::ComponentOf<PopupOpener>, public services::PopupAbrible {
public:
    bool seAbreAlInicio = false;
    float popupInicioTiempoAparece = 0;
    // 1: winning template, 2: losing template, anything else: the normal one.
    std::int32_t indice = 0;
    // Replaced for good by the winning or losing template once `indice` selects it.
    engine::Ref<engine::GameObject> popupPrefab;
    engine::Ref<engine::GameObject> popupPrefabWin;
    engine::Ref<engine::GameObject> popupLose;
    // Null: the canvas of the object named "Canvas".
    engine::Ref<engine::ui::Canvas> m_canvas;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void OpenPopup() override;

    // The copy made by the latest OpenPopup (null once it is gone).
    const engine::Ref<engine::GameObject>& lastPopup() const { return lastPopup_; }

private:
    void selectTemplate();
    engine::ui::Canvas* resolveCanvas();

    engine::Ref<engine::GameObject> lastPopup_;
};

} // namespace shell
