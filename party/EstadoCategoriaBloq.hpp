#pragma once

#include "engine/Component.hpp"
#include "services/BotonDesbloqueable.hpp"

#include <cstdint>
#include <string>

namespace party {

// Which screen a button belongs to.
enum class BOTON_ES : std::int32_t { B_CATEGORIA = 0, B_INICIO = 1 };

// The lock state of a category button, its look, and what a press opens: the unlock panel while
// the category is locked, a fresh copy of the category's game panel once it is unlocked.
class EstadoCategoriaBloq : public engine::ComponentOf<EstadoCategoriaBloq>,
                            public services::BotonDesbloqueable {
public:
    // Look requests; kLookApplied once shown.
    static constexpr std::int32_t kShowLocked = 0;
    static constexpr std::int32_t kShowUnlocked = 1;
    static constexpr std::int32_t kLookApplied = 3;

    engine::Ref<engine::GameObject> contJu;
    engine::Ref<engine::GameObject> BotAt;
    BOTON_ES tipoBot = BOTON_ES::B_CATEGORIA;
    std::string keyCategoriaBoton;
    std::int32_t estadoBoton = kShowLocked;
    engine::Ref<engine::GameObject> objetoCatBloqueada;
    engine::Ref<engine::GameObject> objetoCatDesbloqueada;
    engine::Ref<engine::GameObject> objetoDesbloquea;
    bool esteBotonNoRecompensa = false;
    engine::Ref<engine::GameObject> objetoAdmobZorvikVideo;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void update() override;

    void ArrancaBotonAccion() override;
    void ActualizaApariencia();

    void estableceEstadoBoton(std::int32_t estado) override { estadoBoton = estado; }
    services::TIPO_ESTADO_BOTON tipoEstadoBoton() const override {
        return services::TIPO_ESTADO_BOTON::ESTADO_CATEG_BLOQ;
    }

private:
    void openUnlockPanel();
    void openGamePanel();
};

} // namespace party
