/*
 * Shows a question's Yes and No shares as two bars under a cover that shrinks away.
 * ActualizaMarcadores reads the shares from the preferences, ActualizaKeys colours and fills the
 * bars a moment later, and update then wipes the cover until DesactivandoEfectos stops it. The
 * steps are chained by delayed calls and share activandoFill, which is true only during the wipe.
 */
#include "party/ActualizaEstadisticas.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "party/ModificadorPregunta.hpp"
#include "party/ObjectParts.hpp"

#include <algorithm>

namespace party {

namespace {

using ImagePart = engine::Ref<engine::GameObject>;

engine::ui::Image* imageOf(const ImagePart& object) {
    return parts::of<engine::ui::Image>(object);
}

// Clamps to the 0 to 1 range, so a stored share of 150 gives a full bar; an object without an
// Image is passed over.
void setFill(const engine::Ref<engine::GameObject>& object, float amount) {
    if (auto* image = imageOf(object)) {
        image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
    }
}

void setColour(const engine::Ref<engine::GameObject>& object, engine::Color colour) {
    if (auto* image = imageOf(object)) {
        image->color = colour;
    }
}

} // namespace

void ActualizaEstadisticas::declareOperations(engine::OperationTable& table) {
    table.add("ActualizaMarcadores", &ActualizaEstadisticas::ActualizaMarcadores);
    table.add("ActualizaKeys", &ActualizaEstadisticas::ActualizaKeys);
    table.add("DesactivandoEfectos", &ActualizaEstadisticas::DesactivandoEfectos);
}

void ActualizaEstadisticas::start() {
    // The cover starts full and the bars empty, so nothing shows before the shares are in.
    setFill(fillDescubre, 1);
    setFill(fillSi, 0);
    setFill(fillNo, 0);
}

void ActualizaEstadisticas::ActualizaMarcadores() {
    const ModificadorPregunta* panel =
        panelActivo ? panelActivo->getComponent<ModificadorPregunta>() : nullptr;
    if (!panel) {
        // The frame sits inside its question panel; without the reference, that one is meant.
        panel = gameObject().getComponentInParent<ModificadorPregunta>();
    }
    if (!panel) {
        engine().log().warning("ActualizaEstadisticas: no question panel to read the shares of");
        valorSiNuevo = 0;
        valorNoNuevo = 0;
    } else {
        const engine::Prefs& prefs = engine().prefs();
        // An empty key or one never stored counts as 0.
        valorSiNuevo = panel->keyValorSi.empty() ? 0 : prefs.getInt(panel->keyValorSi, 0);
        valorNoNuevo = panel->KeyValorNo.empty() ? 0 : prefs.getInt(panel->KeyValorNo, 0);
    }
    // coincide is not read until ActualizaKeys runs, so the outcome may still be set during these
    // 0.3 seconds.
    invoke("ActualizaKeys", 0.3);
}

void ActualizaEstadisticas::ActualizaKeys() {
    // The colours follow the answer that agrees, not the one pressed: a Yes that matches and a No
    // that differs both give the Yes bar the matching colour.
    switch (coincide) {
    case TIPO_COINCIDENCIA::PULSADO_SI_COINCIDE:
    case TIPO_COINCIDENCIA::PULSADO_NO_NO_COINCIDE:
        setColour(fillSi, colorSiCoincide);
        setColour(fillNo, colorNoCoincide);
        break;
    case TIPO_COINCIDENCIA::PULSADO_SI_NO_COINCIDE:
    case TIPO_COINCIDENCIA::PULSADO_NO_SI_COINCIDE:
        setColour(fillSi, colorNoCoincide);
        setColour(fillNo, colorSiCoincide);
        break;
    }
    // Shares are whole percentages: 65 becomes a fill of 0.65.
    valorFillSi = static_cast<float>(valorSiNuevo) / 100.0f;
    valorFillNo = static_cast<float>(valorNoNuevo) / 100.0f;
    setFill(fillSi, valorFillSi);
    setFill(fillNo, valorFillNo);
    activandoFill = true;
    invoke("DesactivandoEfectos", SegundosEfecto);
}

void ActualizaEstadisticas::update() {
    if (!activandoFill) {
        return;
    }
    if (auto* cover = imageOf(fillDescubre)) {
        // Each frame takes off its part of the duration: with SegundosEfecto at 2, a frame of 0.02
        // seconds removes 0.01, so a full cover is gone after about 2 seconds, when
        // DesactivandoEfectos is due.
        float step = SegundosEfecto > 0
                         ? static_cast<float>(engine().time().deltaTime) / SegundosEfecto
                         : 1.0f; // no duration: the cover goes at once
        cover->fillAmount = std::clamp(cover->fillAmount - step, 0.0f, 1.0f);
    }
    engine().log().info("filllllll");
}

void ActualizaEstadisticas::DesactivandoEfectos() {
    activandoFill = false;
}

} // namespace party
