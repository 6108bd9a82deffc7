/*
 * Cancels the intro's pending invokes before opening the menu, so none runs later.
 */
#include "party/IntroShortcut.hpp"

#include "party/IntroGame.hpp"

namespace party {

void IntroShortcut::start() {
    if (auto* intro = getComponent<IntroGame>()) {
        intro->cancelInvoke();
        intro->CargaMenuPrincipal();
    }
}

} // namespace party
