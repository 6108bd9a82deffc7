#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "services/TIPO_ESTADO_BOTON.hpp"

#include <string>

namespace services {

// Unlocks, for good, the button that asked for a rewarded video: the ad manager hands it the
// reward; it stores 1 under the button's key at once, and a second later plays its sound and
// makes the button act again. The button is reached through BotonDesbloqueable, implemented by
// the category button (EstadoCategoriaBloq) and the filter button (EstadoBotonFiltro).
class ActivaDesbloqueo : public engine::ComponentOf<ActivaDesbloqueo> {
public:
    engine::audio::ClipPtr SonidoDesbloqueo;
    TIPO_ESTADO_BOTON tipoDeEstadoBoton = TIPO_ESTADO_BOTON::ESTADO_CATEG_BLOQ;
    std::string keyCategoria;
    engine::Ref<engine::GameObject> botonFiltroActualizar;

    static void declareOperations(engine::OperationTable& table);

    void ActivaRegaloRecompensa();
    void NombreKeyDesbloqueo(const std::string& keyDesbloqueo);
    void ActivandoDesbloqueo();
    void RecompensandoElVideoVisto();
    // Hides the object once the unlock sound has played out.
    void OcultaDesbloqueo();
};

} // namespace services
