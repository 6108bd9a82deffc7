#pragma once

#include "engine/Component.hpp"
#include "services/ClaveCompartida.hpp"
#include "shell/PoliticaInicio.hpp"

#include <string>
#include <vector>

namespace party {

// The first seconds of the party scene on "ControladorIntro": the logo for 5 s, then the
// language panel while the privacy policy is not accepted, else the loading screen, and then the
// main menu. Until the policy is accepted the gated menu objects stay hidden and the policy
// opener is shown instead. Shares the policy key with the ad manager and the back key.
class IntroGame : public engine::ComponentOf<IntroGame>,
                  public shell::PoliticaInicio,
                  public services::ClaveCompartida {
public:
    static constexpr const char* kObjectName = "ControladorIntro";
    // Used when the scene leaves the key empty; the ad manager and the back key fall back on it
    // too, so all three agree.
    static constexpr const char* kDefaultPolicyKey = "POLITIC NEW";

    std::vector<engine::Ref<engine::GameObject>> objetosOcultaPol;
    std::vector<engine::Ref<engine::GameObject>> objetosIntro;
    std::vector<engine::Ref<engine::GameObject>> objetosMenu;
    engine::Ref<engine::GameObject> objetoIdiomasPrimeraVez;
    engine::Ref<engine::GameObject> objetoCargandoInicial;
    engine::Ref<engine::GameObject> objetoLogoIntroInicial;
    float segundosApareceMenu = 2;
    bool publiAlPrincipio = false;
    engine::Ref<engine::GameObject> objetoAbrePolitica;
    std::string keyPoliticInicio = kDefaultPolicyKey;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;

    // Invoked by name; the last two are also the ways out of the language panel.
    void CargaIdiomasPrimeraVez();
    void CargandoElementosMenuPrincipal();
    void CargaMenuPrincipal();
    // Called by the back key once the policy is accepted.
    void CargaElementosBloq() override;

    std::string claveCompartida() const override;

private:
    // The stored policy: 0 not accepted, 1 accepted; anything else stops the sequence.
    int policy() const;
};

} // namespace party
