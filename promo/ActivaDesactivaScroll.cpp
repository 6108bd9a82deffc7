/*
 * Switches between three views through show(), which receives one true flag and two false ones.
 * start() selects the view of all games, and the registered operations change it later.
 */
#include "promo/ActivaDesactivaScroll.hpp"

namespace promo {

void ActivaDesactivaScroll::declareOperations(engine::OperationTable& table) {
    table.add("ActivaAplicacionesAll", &ActivaDesactivaScroll::ActivaAplicacionesAll);
    table.add("ActivaAplicacionesFree", &ActivaDesactivaScroll::ActivaAplicacionesFree);
    table.add("ActivaAplicacionesPaid", &ActivaDesactivaScroll::ActivaAplicacionesPaid);
}

// Sets all three views on every call, so the previous choice need not be remembered.
void ActivaDesactivaScroll::show(bool all, bool free, bool paid) {
    engine::showIfAlive(scrollAll, all);
    engine::showIfAlive(scrollFree, free);
    engine::showIfAlive(scrollPaid, paid);
}

void ActivaDesactivaScroll::start() {
    ActivaAplicacionesAll();
}

void ActivaDesactivaScroll::ActivaAplicacionesAll() {
    show(true, false, false);
}

void ActivaDesactivaScroll::ActivaAplicacionesFree() {
    show(false, true, false);
}

void ActivaDesactivaScroll::ActivaAplicacionesPaid() {
    show(false, false, true);
}

} // namespace promo
