#pragma once

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "party/IntroGame.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <string>

namespace introtest {

using engine::GameObject;
using party::IntroGame;

// The party scene's start-up: the logo and loading screens inside the intro group (so that the
// menu's arrival takes them away), the language panel, the menu, a gated menu object and the
// policy opener, with IntroGame on "ControladorIntro".
class IntroTest : public testkit::EngineTest {
protected:
    static constexpr const char* kPolicyKey = "POLITICA_TEST";
    static constexpr float kLoading = 2.5f;

    GameObject* intro = nullptr;
    GameObject* logo = nullptr;
    GameObject* loading = nullptr;
    GameObject* languages = nullptr;
    GameObject* menu = nullptr;
    GameObject* gated = nullptr;
    GameObject* policyOpener = nullptr;
    IntroGame* game = nullptr;

    engine::Prefs& prefs() { return engine().prefs(); }

    // Fields of IntroGame are set before it wakes; the first frame runs here.
    template <class Configure>
    void build(Configure&& configure) {
        {
            engine::Engine::BuildScope scope(engine());
            intro = &engine().createObject("Intro");
            logo = &engine().createObject("Logo", intro);
            loading = &engine().createObject("Cargando", intro);
            languages = &engine().createObject("IdiomasPrimeraVez");
            menu = &engine().createObject("MenuPrincipal");
            gated = &engine().createObject("BotonesOcultos", menu);
            policyOpener = &engine().createObject("AbrePolitica", menu);
            GameObject& holder = engine().createObject(IntroGame::kObjectName);
            game = &holder.addComponent<IntroGame>();
            game->objetosOcultaPol = {gated};
            game->objetosIntro = {intro};
            game->objetosMenu = {menu};
            game->objetoIdiomasPrimeraVez = languages;
            game->objetoCargandoInicial = loading;
            game->objetoLogoIntroInicial = logo;
            game->segundosApareceMenu = kLoading;
            game->objetoAbrePolitica = policyOpener;
            game->keyPoliticInicio = kPolicyKey;
            configure(*game);
        }
        t.step();
    }
    void build() {
        build([](IntroGame&) {});
    }

    // Which of the screens is up, for readable expectations.
    std::string screen() const {
        std::string up;
        for (const GameObject* o : {logo, loading, languages, menu}) {
            if (o->activeInHierarchy()) {
                up += (up.empty() ? "" : "+") + o->name();
            }
        }
        return up.empty() ? "nothing" : up;
    }
};

} // namespace introtest
