/*
 * Drives the glows as a small state machine advanced once per update. empezarBrillos starts a
 * routine that, after a short wait, switches on the first glow's flags; update then raises and
 * lowers that glow's alpha and hands over to the next. When the third has dimmed, the state is
 * reset and the objects are shuffled, and nothing runs until empezarBrillos is called again.
 */
#include "ballgame/controladorResplandorInicial.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/CanvasGroup.hpp"

#include <utility>

namespace ballgame {

// Gives pointers into the public fields, so writing through a copied Glow changes the component
// itself.
std::array<controladorResplandorInicial::Glow, 3> controladorResplandorInicial::glows() {
    return {{{&valorAlfa1, &comenzarS1, &subirS1},
             {&valorAlfa2, &comenzarS2, &subirS2},
             {&valorAlfa3, &comenzarS3, &subirS3}}};
}

void controladorResplandorInicial::awake() {
    resetearValoresBrillos();
}

void controladorResplandorInicial::resetearValoresBrillos() {
    for (Glow glow : glows()) {
        *glow.alpha = kRestingAlpha;
        *glow.running = false;
        *glow.rising = false;
    }
    // Shuffles in place: each slot swaps with itself or a later one, so the next round lights the
    // objects in a new order.
    engine::Random& random = engine().random();
    int n = static_cast<int>(resplandores.size());
    for (int i = 0; i < n; ++i) {
        std::swap(resplandores[static_cast<std::size_t>(i)],
                  resplandores[static_cast<std::size_t>(random.range(i, n))]);
    }
}

void controladorResplandorInicial::empezarBrillos() {
    int r = engine().random().range(0, static_cast<int>(resplandores.size()));
    switch (r) {
    case 0:
        startRoutine(secuencia1());
        break;
    case 1:
        startRoutine(secuencia2());
        break;
    case 2:
        startRoutine(secuencia3());
        break;
    default:
        break;
    }
}

// The three sequences run the same routine; the order of the glows comes from the shuffle alone.
engine::Routine controladorResplandorInicial::secuencia1() {
    return startFirstGlow();
}
engine::Routine controladorResplandorInicial::secuencia2() {
    return startFirstGlow();
}
engine::Routine controladorResplandorInicial::secuencia3() {
    return startFirstGlow();
}

engine::Routine controladorResplandorInicial::startFirstGlow() {
    co_await engine::seconds(0.01);
    if (resplandores.empty()) {
        co_return;
    }
    if (engine::GameObject* first = resplandores[0].get()) {
        first->setActive(true);
    }
    comenzarS1 = true;
    subirS1 = true;
}

// An index past the list is ignored, so with fewer than three objects the state still runs through
// all its steps.
void controladorResplandorInicial::show(std::size_t index, float alpha) {
    if (index >= resplandores.size()) {
        return;
    }
    if (engine::GameObject* glow = resplandores[index].get()) {
        if (auto* group = glow->getComponent<engine::ui::CanvasGroup>()) {
            group->alpha = alpha;
        }
    }
}

void controladorResplandorInicial::update() {
    auto all = glows();
    for (std::size_t n = 0; n < all.size(); ++n) {
        Glow glow = all[n];
        if (!*glow.running) {
            continue;
        }
        // From 0.01 a glow needs 20 steps of 0.05 to pass 1. The frame that reaches the top also
        // takes the first step down, to about 0.96, and 20 more frames bring it to zero or below.
        if (*glow.rising) {
            *glow.alpha += kStep;
            show(n, *glow.alpha);
            if (*glow.alpha < 1) {
                continue;
            }
            *glow.rising = false;
        }
        *glow.alpha -= kStep;
        show(n, *glow.alpha);
        if (*glow.alpha > 0) {
            continue;
        }
        *glow.running = false;
        if (n + 1 == all.size()) {
            resetearValoresBrillos();
            return;
        }
        // The next glow's flags are set while the loop is still running, so it takes its first
        // step in this same frame.
        if (n + 1 < resplandores.size()) {
            if (engine::GameObject* next = resplandores[n + 1].get()) {
                next->setActive(true);
            }
        }
        *all[n + 1].running = true;
        *all[n + 1].rising = true;
    }
}

} // namespace ballgame
