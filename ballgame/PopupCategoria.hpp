#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace ballgame {

// The press of a ball-game category button: the unlock popup while locked, then the play popup
// or straight to the category's scene.
class PopupCategoria : public engine::ComponentOf<PopupCategoria> {
public:
    bool AbreEscenaAlDesbloquear = false;
    std::int32_t indice = 0; // 0 unlock popup, 1 play popup
    engine::Ref<engine::GameObject> popupPrefab1;
    engine::Ref<engine::GameObject> popupPrefab2;
    // Null: the object named "Canvas".
    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::GameObject> prefabInitial1;
    engine::Ref<engine::GameObject> prefabInitial2;

    static void declareOperations(engine::OperationTable& table);
    void start() override;
    virtual void OpenPopup();

    // The copy made by the latest opening (null once it is gone).
    const engine::Ref<engine::GameObject>& lastPopup() const { return lastPopup_; }

private:
    void open(const engine::Ref<engine::GameObject>& popupTemplate);

    engine::Ref<engine::GameObject> lastPopup_;
};

} // namespace ballgame
