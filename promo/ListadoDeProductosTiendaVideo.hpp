#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <vector>

namespace promo {

// A list of product buttons, each with a video link and a shop link; optionally shuffled. Its
// buttons share the link lists' tag.
class ListadoDeProductosTiendaVideo : public engine::ComponentOf<ListadoDeProductosTiendaVideo> {
public:
    bool sonAplicaciones = false;
    bool barajarBotones = false;
    float posicionY = 0;
    std::vector<engine::Ref<engine::GameObject>> prefabsListaProducto;
    std::int32_t numeroColumnasContent1 = 1;
    std::vector<engine::Ref<engine::GameObject>> listaBotonesEnlacesActivas1;
    std::vector<engine::Ref<engine::GameObject>> botonesEnPantallaProductos;
    std::int32_t numeroBotonesTotalesApp = 0;
    std::int32_t numeroBotonesTotales1 = 0;
    float valorContentPanel = 0;

    void awake() override;
    void start() override;
};

} // namespace promo
