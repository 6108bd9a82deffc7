/*
 * Runs the screen where a group types its names, from opening to the hand-over or the way back to
 * the menu. Each change to the rows goes through muestra, which lays out the rows again and ends
 * in revisa; typing calls revisa directly, so the marks, notices and Start button follow the text.
 * The field mostrados_ says how many rows count, and the texts themselves live in the fields.
 * Leaving for the menu takes two steps: vuelveAlMenu sets saliendo_ and starts the slide, and
 * Oculta hides the panel after a delay unless Abre has cleared the flag meanwhile.
 */
#include "party/GroupNamesPanel.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "party/GroupPlayers.hpp"
#include "party/GroupRound.hpp"
#include "party/Idiomas.hpp"
#include "party/ObjectParts.hpp"

#include <algorithm>

namespace party {

namespace {

// Hidden objects count too: the next screen waits inactive until it is shown.
engine::GameObject* findAnywhere(engine::GameObject& object, std::string_view name) {
    // The object itself is tested before its children, and the search goes depth first, so the
    // first match in that order wins when names repeat.
    if (object.name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (engine::GameObject* found = findAnywhere(object.child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void slide(const engine::Ref<engine::GameObject>& screen, const char* state) {
    if (auto* animator = parts::of<engine::ui::Animator>(screen)) {
        animator->play(state);
    }
}

} // namespace

void GroupNamesPanel::declareOperations(engine::OperationTable& table) {
    table.add("Abre", &GroupNamesPanel::Abre);
    table.add("AgregaJugador", &GroupNamesPanel::AgregaJugador);
    table.add("ConmutaMostrarNombres", &GroupNamesPanel::ConmutaMostrarNombres);
    table.add("Empieza", &GroupNamesPanel::Empieza);
    table.add("Atras", &GroupNamesPanel::Atras);
    table.add("Oculta", &GroupNamesPanel::Oculta);
}

// Runs each time the panel becomes active, so the texts and the switch are read again from the
// stored values. The field handlers are set before muestra fills the rows.
void GroupNamesPanel::onEnable() {
    saliendo_ = false;
    parts::setShown(controladorAtras, false);
    const auto idioma = static_cast<std::size_t>(idiomas::stored(engine().prefs()));
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (engine::ui::TextField* field = filas[i].campo.get()) {
            // A stored language outside the list falls back to entry 0. A negative one does too,
            // since the cast to an unsigned type makes it very large.
            field->placeholder = textoMarcador[idioma < textoMarcador.size() ? idioma : 0];
            field->maxBytes = GroupPlayers::kMaxNameBytes;
            field->onChange = {[this] { revisa(); }};
            field->onSubmit = {[this, i] { siguienteCampo(i); }};
        }
    }
    muestra(GroupPlayers::load(engine().prefs()));
    const bool visibles = engine().prefs().getInt(kShowNamesKey, 0) == 1;
    parts::setShown(nombresVisibles, visibles);
    parts::setShown(nombresOcultos, !visibles);
}

void GroupNamesPanel::onDisable() {
    parts::setShown(controladorAtras, true);
}

void GroupNamesPanel::update() {
    auto* input = engine().services().get<engine::input::Input>();
    // Once the panel is on its way out the press is left alone, so the exit is not started a
    // second time.
    if (input && input->backReleasedThisFrame() && !saliendo_) {
        input->consumeBack();
        Atras();
    }
}

void GroupNamesPanel::Abre() {
    slide(menu, "Close");
    // A hide still pending from a recent exit would otherwise close the panel that is being
    // opened.
    cancelInvoke("Oculta");
    saliendo_ = false;
    // While it is still sliding out the panel is active, so setActive would change nothing and
    // onEnable would not run; the slide back in is played by hand, and the typed names stay.
    if (gameObject().activeSelf()) {
        slide(engine::Ref<engine::GameObject>(gameObject()), "Open");
    } else {
        gameObject().setActive(true);
    }
}

void GroupNamesPanel::muestra(const std::vector<std::string>& nombres) {
    const std::size_t most = std::min(filas.size(), GroupRound::kMaxPlayers);
    // With eight rows, no names show two rows, five show five and ten show eight. The inner min
    // keeps the lower bound from passing the upper one when there are fewer rows than the minimum,
    // as std::clamp requires.
    mostrados_ = std::clamp(nombres.size(), std::min(GroupRound::kMinPlayers, most), most);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (engine::ui::TextField* field = filas[i].campo.get()) {
            field->setText(i < nombres.size() ? nombres[i] : "");
        }
        parts::setShown(filas[i].fila, i < mostrados_);
        // With two rows left no row can be removed, so the remove buttons go away on all of them
        // at once.
        parts::setShown(filas[i].quitar, mostrados_ > GroupRound::kMinPlayers);
    }
    if (engine::GameObject* add = botonAgregar.get()) {
        add->setActive(mostrados_ < most);
        // With three rows shown the button sits where the fourth row would be. When the last row
        // is in use there is no place to take, and the button is already hidden.
        if (mostrados_ < filas.size() && filas[mostrados_].fila) {
            add->rect().anchoredPosition = filas[mostrados_].fila->rect().anchoredPosition;
        }
    }
    revisa();
}

std::vector<std::string> GroupNamesPanel::entradas() const {
    std::vector<std::string> out;
    // Empty rows are included, so that index i here is also row i; revisa relies on this to mark
    // the rows that verdict.repeated names.
    for (std::size_t i = 0; i < mostrados_ && i < filas.size(); ++i) {
        const engine::ui::TextField* field = filas[i].campo.get();
        out.push_back(field ? field->text() : std::string());
    }
    return out;
}

GroupNameRules::Verdict GroupNamesPanel::revisa() {
    GroupNameRules::Verdict verdict = GroupNameRules::check(entradas());
    // Goes through all the rows, hidden ones too, so a mark left on a row that has since been
    // removed is cleared.
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const bool repeated = std::find(verdict.repeated.begin(), verdict.repeated.end(), i) !=
                              verdict.repeated.end();
        parts::setShown(filas[i].marcaRepetido, repeated);
    }
    if (auto* start = parts::of<engine::ui::Button>(botonEmpezar)) {
        start->interactable = verdict.problem == GroupNameRules::Problem::None;
    }
    parts::setShown(avisoFaltan, verdict.problem == GroupNameRules::Problem::TooFew);
    parts::setShown(avisoRepetido, verdict.problem == GroupNameRules::Problem::Duplicate);
    return verdict;
}

void GroupNamesPanel::AgregaJugador() {
    // The same limit as in muestra, so the list with one more entry always gets a row of its own.
    if (mostrados_ >= std::min(filas.size(), GroupRound::kMaxPlayers)) {
        return;
    }
    std::vector<std::string> nombres = entradas();
    nombres.emplace_back();
    muestra(nombres);
    // Since muestra has just counted the new row, mostrados_ - 1 is its index.
    if (engine::ui::TextField* field = filas[mostrados_ - 1].campo.get()) {
        field->focus();
    }
    // The row is revealed last, so its call has the final say on the scroll position if the two
    // don't fit together.
    if (engine::ui::ScrollRect* view = desplazamiento.get()) {
        const engine::GameObject* add = botonAgregar.get();
        const engine::GameObject* row = filas[mostrados_ - 1].fila.get();
        // The new row, and the add button under it while there is room for more.
        for (const engine::GameObject* shown : {add && add->activeSelf() ? add : nullptr, row}) {
            if (shown) {
                view->reveal(*shown);
            }
        }
    }
}

void GroupNamesPanel::QuitaJugador(std::size_t fila) {
    if (mostrados_ <= GroupRound::kMinPlayers || fila >= mostrados_) {
        return;
    }
    std::vector<std::string> nombres = entradas();
    // The rows below move up; empty ones keep their places.
    nombres.erase(nombres.begin() + static_cast<std::ptrdiff_t>(fila));
    muestra(nombres);
}

void GroupNamesPanel::siguienteCampo(std::size_t fila) {
    if (fila + 1 < mostrados_) {
        if (engine::ui::TextField* next = filas[fila + 1].campo.get()) {
            next->focus();
        }
    }
}

void GroupNamesPanel::ConmutaMostrarNombres() {
    // Any stored value other than 1 counts as hidden, so the first press turns the names on.
    const bool visibles = engine().prefs().getInt(kShowNamesKey, 0) != 1;
    engine().prefs().setInt(kShowNamesKey, visibles ? 1 : 0);
    parts::setShown(nombresVisibles, visibles);
    parts::setShown(nombresOcultos, !visibles);
}

void GroupNamesPanel::Empieza() {
    // The entries are checked again here, so the start does not depend on the button's state being
    // up to date.
    const GroupNameRules::Verdict verdict = revisa();
    if (verdict.problem != GroupNameRules::Problem::None) {
        return;
    }
    // Saved before the next panel is shown, because the round reads its players back from the
    // stored names.
    const std::vector<std::string> kept = GroupPlayers::save(engine().prefs(), verdict.names);
    engine().log().info("group round: " + std::to_string(kept.size()) + " players");
    engine::GameObject* next = nullptr;
    for (std::size_t i = 0; i < engine().rootCount() && !next; ++i) {
        next = findAnywhere(engine().root(i), kNextPanel);
    }
    if (!next) {
        engine().log().info("group round: no category pick in this scene, back to the menu");
        vuelveAlMenu();
        return;
    }
    next->setActive(true);
    // Hiding the panel runs onDisable, which shows the menu's back-key controller again.
    gameObject().setActive(false);
}

void GroupNamesPanel::Atras() {
    engine::GameObject* sound = engine().findWithTag("Sound");
    auto* source = sound ? sound->getComponent<engine::audio::AudioSource>() : nullptr;
    if (source && sonidoAtras) {
        source->playOneShot(sonidoAtras);
    }
    vuelveAlMenu();
}

void GroupNamesPanel::vuelveAlMenu() {
    // Set before anything else, so that update ignores the back key during the slide and Oculta
    // knows the exit still stands.
    saliendo_ = true;
    for (const Fila& fila : filas) {
        if (engine::ui::TextField* field = fila.campo.get()) {
            field->blur();
        }
    }
    slide(engine::Ref<engine::GameObject>(gameObject()), "Close");
    slide(menu, "Open");
    // The panel must stay active while it slides; hiding it at once would cut the animation. The
    // name is the one registered in declareOperations.
    invoke("Oculta", segundosSalida);
}

void GroupNamesPanel::Oculta() {
    // If Abre came in between, the flag is clear and the panel stays.
    if (saliendo_) {
        gameObject().setActive(false);
    }
}

} // namespace party
