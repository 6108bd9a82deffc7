/*
 * Runs the opening sequence as a chain of timed calls by name, branching on the stored policy
 * value. Awake sets which objects are visible, start shows the logo and schedules either the
 * language panel or the loading screen, and the loading screen in turn schedules the main menu.
 * The policy is read again at each branch, so an acceptance made along the way takes effect at the
 * next step.
 */
#include "party/IntroGame.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "party/LogoShownAt.hpp"
#include "party/ObjectParts.hpp"
#include "services/AdmobZorvik.hpp"

#include <algorithm>

namespace party {

namespace {

constexpr double kLogoSeconds = 5.0;
constexpr int kPolicyPending = 0;
constexpr int kPolicyAccepted = 1;

using Objects = std::vector<engine::Ref<engine::GameObject>>;

void setAllShown(const Objects& objects, bool shown) {
    for (const auto& object : objects) {
        parts::setShown(object, shown);
    }
}

} // namespace

void IntroGame::declareOperations(engine::OperationTable& table) {
    table.add("CargaIdiomasPrimeraVez", &IntroGame::CargaIdiomasPrimeraVez);
    table.add("CargandoElementosMenuPrincipal", &IntroGame::CargandoElementosMenuPrincipal);
    table.add("CargaMenuPrincipal", &IntroGame::CargaMenuPrincipal);
    table.add("CargaElementosBloq", &IntroGame::CargaElementosBloq);
}

// Every read and write of the policy here goes through this key, so the fallback applies to all of
// them alike.
std::string IntroGame::claveCompartida() const {
    return keyPoliticInicio.empty() ? kDefaultPolicyKey : keyPoliticInicio;
}

int IntroGame::policy() const {
    return engine().prefs().getInt(claveCompartida(), kPolicyPending);
}

void IntroGame::awake() {
    if (keyPoliticInicio.empty()) {
        engine().log().warning(std::string("IntroGame: keyPoliticInicio is empty; using '") +
                               kDefaultPolicyKey + "'");
    }
    for (const auto* screen : {&objetoLogoIntroInicial, &objetoCargandoInicial,
                               &objetoIdiomasPrimeraVez, &objetoAbrePolitica}) {
        parts::setShown(*screen, false);
    }
    engine::Prefs& prefs = engine().prefs();
    // Writes the pending value only when the key is absent, so an earlier acceptance survives.
    if (!prefs.has(claveCompartida())) {
        prefs.setInt(claveCompartida(), kPolicyPending);
    }
    const int accepted = policy();
    if (accepted == kPolicyPending) {
        setAllShown(objetosOcultaPol, false);
    } else if (accepted == kPolicyAccepted) {
        setAllShown(objetosOcultaPol, true);
    }
    // The menu list is hidden last: an object that is both gated and in the menu stays hidden
    // during the intro even when the policy is accepted.
    setAllShown(objetosIntro, true);
    setAllShown(objetosMenu, false);
}

void IntroGame::start() {
    parts::setShown(objetoIdiomasPrimeraVez, false);
    parts::setShown(objetoCargandoInicial, false);
    parts::setShown(objetoLogoIntroInicial, true);
    // A logo already up since the boot scene has been seen for part of its time.
    double logoLeft = kLogoSeconds;
    // If the logo appeared at 2.0 s and the time is now 5.5 s, 1.5 s remain. The clamp gives 0
    // once five seconds have passed, and never more than the full five.
    if (const auto* shown = parts::of<LogoShownAt>(objetoLogoIntroInicial)) {
        logoLeft =
            std::clamp(kLogoSeconds - (engine().time().time - shown->since), 0.0, kLogoSeconds);
    }
    // Any value other than 0 or 1 schedules nothing, and the logo stays up.
    const int accepted = policy();
    if (accepted == kPolicyPending) {
        invoke("CargaIdiomasPrimeraVez", logoLeft);
    } else if (accepted == kPolicyAccepted) {
        invoke("CargandoElementosMenuPrincipal", logoLeft);
    }
}

void IntroGame::CargaIdiomasPrimeraVez() {
    parts::setShown(objetoLogoIntroInicial, false);
    parts::setShown(objetoIdiomasPrimeraVez, true);
    parts::setShown(objetoCargandoInicial, false);
}

// Reached from the logo's timer or from the language panel, so it hides both before showing the
// loading screen. The menu follows after segundosApareceMenu, 2 seconds by default.
void IntroGame::CargandoElementosMenuPrincipal() {
    parts::setShown(objetoLogoIntroInicial, false);
    parts::setShown(objetoIdiomasPrimeraVez, false);
    parts::setShown(objetoCargandoInicial, true);
    // A second tap on the language panel's way out must not bring the menu (and its
    // interstitial) twice.
    if (!isInvoking("CargaMenuPrincipal")) {
        invoke("CargaMenuPrincipal", segundosApareceMenu);
    }
}

void IntroGame::CargaMenuPrincipal() {
    setAllShown(objetosIntro, false);
    setAllShown(objetosMenu, true);
    if (publiAlPrincipio) {
        if (services::AdmobZorvik* ads = services::AdmobZorvik::instance.get()) {
            ads->ShowInterstitialVirtual();
        }
    }
    // Must come after the menu list is shown: while the policy is pending, a gated object that is
    // also in that list has to end up hidden.
    const int accepted = policy();
    if (accepted == kPolicyPending) {
        parts::setShown(objetoAbrePolitica, true);
        setAllShown(objetosOcultaPol, false);
    } else if (accepted == kPolicyAccepted) {
        parts::setShown(objetoAbrePolitica, false);
        setAllShown(objetosOcultaPol, true);
    }
}

void IntroGame::CargaElementosBloq() {
    // Checked again here, so a call made before acceptance reveals nothing.
    if (policy() == kPolicyAccepted) {
        setAllShown(objetosOcultaPol, true);
    }
}

} // namespace party
