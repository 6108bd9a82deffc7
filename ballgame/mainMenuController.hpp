#pragma once

#include "engine/Component.hpp"

#include <functional>
#include <string>

namespace ballgame {

// The ball game's main menu: invisible buttons over the drawn menu. Opening a panel stops them
// until the panel has gone again.
class mainMenuController : public engine::ComponentOf<mainMenuController> {
public:
    using Object = engine::Ref<engine::GameObject>;
    static constexpr double kPlayDelay = 0.75;

    Object panelSettings;
    Object panelRanking;
    Object panelShopping;
    Object botonSalir;
    Object botonSorpresa;
    Object botonReto;
    Object botonSetting;
    Object botonJugar;
    Object cuadroTienda;
    Object cuadroPoderes;
    Object cuadroPremios;
    Object cuadroRanking;
    bool botonesMenuActivos = true;

    // Where play leads.
    std::string escenaJugar = "scene1Prueba";
    // What the buttons with no panel of their own lead to; set by the scene (none: no action).
    std::function<void()> accionSalir;
    std::function<void()> accionSorpresa;
    std::function<void()> accionPoderes;
    std::function<void()> accionPremios;

    static void declareOperations(engine::OperationTable& table);
    void onGui() override;

    // A popup over the menu stops the menu's and the panels' buttons until a moment after it
    // has gone, so that the tap that closes it does not press what lies under it.
    void abrePopup() { ++popupsAbiertos_; }
    void cierraPopup() { invoke("ReactivaBotones", kPopupRelease); }
    void ReactivaBotones();
    bool hayPopup() const { return popupsAbiertos_ > 0; }
    static constexpr double kPopupRelease = 0.25;

    void retrasoAntesJugar();
    // The press of each menu button, whichever form of the menu saw it.
    void pulsaJugar();
    void pulsaTienda();
    void pulsaPoderes();
    void pulsaPremios();
    void pulsaRanking();
    void pulsaSalir();
    void pulsaSorpresa();
    void pulsaSetting();

    bool cargandoJuego() const { return cargando_; }

    // The press effect of a drawn button.
    static void animaBoton(const Object& button);

private:
    engine::Routine jugar();
    void abrePanel(const Object& button, const Object& panel);
    bool cargando_ = false;
    int popupsAbiertos_ = 0;
};

} // namespace ballgame
