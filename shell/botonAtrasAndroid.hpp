#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "services/AtrasVirtual.hpp"

#include <string>

namespace shell {

// The party scene's back key: closes the popup on top (three levels of them), asks before
// leaving at the top level, and quits from the first-start privacy policy until it is accepted.
// Other components press back virtually so that the same closing runs without the key.
class botonAtrasAndroid : public engine::ComponentOf<botonAtrasAndroid>,
                          public services::AtrasVirtual {
public:
    engine::Ref<engine::GameObject> admobZorvik;
    engine::Ref<engine::GameObject> botonAtras;
    bool botonAtrasActivado = false;
    bool botonVirtualActivado = false;
    bool esBotonSalir = false;
    bool esBotonPoliticaInicio = false;
    bool esBotonAceptarPolitica = false;
    bool cerrarPopupActivoPrimario = false;
    engine::Ref<engine::GameObject> popupActivoPrimario;
    bool cerrarPopupActivoSecundario = false;
    engine::Ref<engine::GameObject> popupActivoSegundario;
    bool cerrarPopupActivoTerciario = false;
    engine::Ref<engine::GameObject> popupActivoTerciario;
    std::string keyInicio;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void update() override;

    void ActivaBotonVirtualAtras() override;
    void ActivaNuevoBotonSalir();
    void AceptaPoliticaInicio();
    void AbrePopUpSalirSolo();
    void SalirSinContinuar();
    void SonidoAtrasGeneral();

    // The exit confirmation was opened in an earlier frame than this one, so this frame's back
    // release is a second press on it.
    bool confirmationOpenBeforeThisFrame() const;

    // The game controller's back sound (its audioAtrasEscape), handed over when the catalogue is
    // built: this library is linked below the party game and cannot read its classes.
    void setBackSound(engine::audio::ClipPtr clip);

private:
    void closeTopLevel();
    void closePrimary();
    void closeSecondary();
    void closeTertiary();
    void stopSpokenQuestion();
    void requestBanner();
    void allowAdvertising();

    long confirmationOpenedFrame_ = -1;
    engine::audio::ClipPtr backSound_;
};

} // namespace shell
