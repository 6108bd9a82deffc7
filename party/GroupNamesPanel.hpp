#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextField.hpp"
#include "party/GroupNameRules.hpp"
#include "party/Localised.hpp"

#include <string>
#include <vector>

namespace party {

// The names screen of a group round: two to eight name rows, kept from the last group, a switch
// for showing names in the results, and Start, which saves the names and hands over to the
// group's category pick. While it shows, the back key is its own: the back-key controller of the
// menu is idle, and back leads to the main menu (a field with the keyboard up takes the first
// press). A screen shown after it takes the back key the same way.
class GroupNamesPanel : public engine::ComponentOf<GroupNamesPanel> {
public:
    static constexpr const char* kObjectName = "PanelGrupoNombres";
    // The group's category pick, when the scene has one.
    static constexpr const char* kNextPanel = "PanelGrupoCategorias";
    // 1: the results name who said what; 0 (the default): only how many.
    static constexpr const char* kShowNamesKey = "GRUPO_MOSTRAR_NOMBRES";

    static void declareOperations(engine::OperationTable& table);

    struct Fila {
        engine::Ref<engine::GameObject> fila;
        engine::Ref<engine::ui::TextField> campo;
        engine::Ref<engine::GameObject> quitar;
        // Shown while the row repeats an earlier name.
        engine::Ref<engine::GameObject> marcaRepetido;
    };
    // Every row there may be, in order; the first `jugadoresMostrados()` show.
    std::vector<Fila> filas;
    // Takes the place of the first hidden row.
    engine::Ref<engine::GameObject> botonAgregar;
    // The view the rows scroll in: an added row and the add button are scrolled into it.
    engine::Ref<engine::ui::ScrollRect> desplazamiento;
    engine::Ref<engine::GameObject> botonEmpezar;
    engine::Ref<engine::GameObject> avisoFaltan;
    engine::Ref<engine::GameObject> avisoRepetido;
    engine::Ref<engine::GameObject> nombresVisibles;
    engine::Ref<engine::GameObject> nombresOcultos;
    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::GameObject> controladorAtras;
    engine::audio::ClipPtr sonidoAtras;
    // What an empty row says, in the stored language.
    Localised textoMarcador;
    float segundosSalida = 0.45f;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // From the menu: the panel slides in as the menu slides out.
    void Abre();
    void AgregaJugador();
    void QuitaJugador(std::size_t fila);
    void ConmutaMostrarNombres();
    void Empieza();
    void Atras();
    void Oculta();

    std::size_t jugadoresMostrados() const { return mostrados_; }
    std::vector<std::string> entradas() const;
    GroupNameRules::Verdict revisa();

private:
    void muestra(const std::vector<std::string>& nombres);
    void siguienteCampo(std::size_t fila);
    void vuelveAlMenu();

    std::size_t mostrados_ = 0;
    bool saliendo_ = false;
};

} // namespace party
