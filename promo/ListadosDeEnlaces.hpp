#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <vector>

namespace promo {

// A list of link buttons, one per entry of its source lists, with an app's package id when the
// entries are apps; optionally shuffled.
class ListadosDeEnlaces : public engine::ComponentOf<ListadosDeEnlaces> {
public:
    bool sonAplicaciones = false;
    bool barajarBotones = false;
    float posicionY = 0;
    std::vector<engine::Ref<engine::GameObject>> prefabsListasMasJuegosBoton;
    std::int32_t numeroColumnasContent1 = 1;
    std::vector<engine::Ref<engine::GameObject>> listaBotonesEnlacesActivas1;
    std::vector<engine::Ref<engine::GameObject>> botonesEnPantallaEnlaces;
    std::int32_t numeroBotonesTotalesApp = 0;
    std::int32_t numeroBotonesPago1 = 0;
    std::int32_t numeroBotonesGratis1 = 0;
    std::int32_t numeroBotonesTotales1 = 0;
    float valorContentPanel = 0;

    void awake() override;
    void start() override;
};

} // namespace promo
