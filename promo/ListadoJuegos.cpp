/*
 * Builds the games catalogue once, then filters it by showing and hiding the same buttons. awake
 * counts the games, start builds the buttons by writing each game into a template and copying
 * that, and a filter request hides the buttons, then runs the method that shows the wanted ones by
 * name after a delay. The filters walk botonesEnPantalla, filled at the end of the build, so the
 * build has to come first. After a change of visibility the panel is sized again from the active
 * buttons.
 */
#include "promo/ListadoJuegos.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "promo/ConfiguraPanel.hpp"
#include "promo/ModificadorBoton.hpp"
#include "promo/TaggedButtons.hpp"
#include "promo/UiParts.hpp"

namespace promo {

using parts::setSprite;
using parts::setText;

namespace {

const ConfiguraPanel* sourceList(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->getComponent<ConfiguraPanel>() : nullptr;
}

ModificadorBoton* partsOf(const engine::Ref<engine::GameObject>& button) {
    engine::GameObject* o = button.get();
    return o ? o->getComponent<ModificadorBoton>() : nullptr;
}

} // namespace

// The filter requests pass some of these names to invoke as strings, so a renamed operation must
// change in both places.
void ListadoJuegos::declareOperations(engine::OperationTable& table) {
    table.add("MostrandoTodo", &ListadoJuegos::MostrandoTodo);
    table.add("MostrandoGratis", &ListadoJuegos::MostrandoGratis);
    table.add("MostrandoPago", &ListadoJuegos::MostrandoPago);
    table.add("MostrandoNinguno", &ListadoJuegos::MostrandoNinguno);
    table.add("TodoBotones", &ListadoJuegos::TodoBotones);
    table.add("GratisBotones", &ListadoJuegos::GratisBotones);
    table.add("PagoBotones", &ListadoJuegos::PagoBotones);
    table.add("Ninguno", &ListadoJuegos::Ninguno);
}

// The table follows the numbering of TIPO_CATEGORIA, so CARTAS, 4, gives the fifth entry,
// TextoCatCartas. The range check covers a number cast to the enum from outside it. The pointer
// leads into this component's own field.
std::string* ListadoJuegos::genreLabel(Item::TIPO_CATEGORIA genre) {
    std::string* labels[Item::kCategorias] = {
        &TextoCatAccion,     &TextoCatArcade,     &TextoCatAventura,     &TextoCatCarreras,
        &TextoCatCartas,     &TextoCatCasino,     &TextoCatCasual,       &TextoCatDeportes,
        &TextoCatEducativos, &TextoCatEstrategia, &TextoCatJuegosDeMesa, &TextoCatJuegosDeRol,
        &TextoCatMusica,     &TextoCatPalabras,   &TextoCatPreguntas,    &TextoCatPuzles,
        &TextoCatSimulacion};
    const auto index = static_cast<std::int32_t>(genre);
    return index >= 0 && index < Item::kCategorias ? labels[index] : nullptr;
}

void ListadoJuegos::awake() {
    engine::showIfAlive(objetoCargando, false);
    for (const auto& object : prefabsListaApp) {
        if (const ConfiguraPanel* list = sourceList(object)) {
            numeroBotonesTotales += static_cast<std::int32_t>(list->itemList.size());
        }
    }
}

void ListadoJuegos::start() {
    // Must run before the filter: Ninguno, inside MostrandoTodo, hides what botonesEnPantalla
    // holds.
    CreaListaCompletaDeBotones();
    MostrandoTodo();
}

void ListadoJuegos::CreaListaCompletaDeBotones() {
    listaAplicacionesActivas.assign(static_cast<std::size_t>(std::max(numeroBotonesTotales, 0)),
                                    {});
    std::size_t position = 0;
    for (const auto& object : prefabsListaApp) {
        engine::GameObject* listObject = object.get();
        auto* list = listObject ? listObject->getComponent<ConfiguraPanel>() : nullptr;
        if (!list) {
            continue;
        }
        for (Item& item : list->itemList) {
            // position advances even when the game is left out, so slots match the order of the
            // sources: of three games with the second lacking a template, slots 0 and 2 are filled
            // and 1 stays empty.
            buildButton(*list, item, position++);
        }
    }
    botonesEnPantalla = tagged::find(engine(), ModificadorBoton::kTag);
    // From here on the total means buttons found, no longer games counted by awake.
    numeroBotonesTotales = static_cast<std::int32_t>(botonesEnPantalla.size());
    numeroBotonesPago = 0;
    numeroBotonesGratis = 0;
    for (const auto& button : botonesEnPantalla) {
        if (const ModificadorBoton* parts = partsOf(button)) {
            ++(parts->esPago ? numeroBotonesPago : numeroBotonesGratis);
        }
    }
    ConfiguraPanelContent();
    Barajando();
}

// Writes the game into the template itself, then copies it: a copy keeps what the template held.
void ListadoJuegos::buildButton(const ConfiguraPanel& list, Item& item, std::size_t position) {
    // The list's own template wins; without one the game keeps the template it came with.
    if (list.botonApp) {
        item.botonPrefab = list.botonApp;
    }
    ModificadorBoton* parts = partsOf(item.botonPrefab);
    if (!parts) {
        engine().log().warning("ListadoJuegos: the game \"" + item.titulo +
                               "\" has no button template with its parts; it is left out");
        return;
    }
    if (!item.titulo.empty()) {
        setText(parts->tituloPrefab, item.titulo);
    }
    if (!item.icono.empty()) {
        setSprite(parts->iconoPrefab, item.icono);
    }
    if (parts->bannerPrefab) {
        setSprite(parts->bannerPrefab, item.bannerApp.empty() ? item.icono : item.bannerApp);
    }
    parts->rating = item.valoracion;
    // The source list decides, not item.pago; esPago then drives the counts and both price
    // filters.
    const bool paid = list.AplicacionesDe == ConfiguraPanel::SISTEMA_PAGO_LISTA::APP_PAGO;
    item.pagoA = paid ? textoDePago : TextoGratis;
    if (engine::ui::Text* label = parts->sistemaPago.get()) {
        label->color = paid ? colorTextoPago : colorTextoGratis;
        label->text = item.pagoA;
    }
    parts->esPago = paid;
    // With no icon from the list for this age, the one already in the item is used.
    if (const std::string* icon = list.iconFor(item.pegi)) {
        item.iconoPegi = *icon;
    }
    if (!item.iconoPegi.empty()) {
        setSprite(parts->iconoPegiPrefab, item.iconoPegi);
    }
    if (const std::string* genre = genreLabel(item.cateBoton)) {
        item.textoCategoria = *genre;
    }
    if (!esDeGooglePlayStore) {
        parts->enlaceAppPrefab = item.enlaceApp;
    }
    setText(parts->categoriaPrefab, item.textoCategoria);
    if (position < listaAplicacionesActivas.size()) {
        listaAplicacionesActivas[position] = item.botonPrefab;
    }
    // Must come last, since later writes to the template would miss this copy. No tag is set here,
    // so the template has to bring it for tagged::find.
    engine().instantiate(parts->gameObject(), &gameObject());
}

void ListadoJuegos::ConfiguraPanelContent() {
    tagged::placeContent(gameObject(), posicionY);
    CambiandoInteriorBotones();
}

// Counts active buttons alone, so it has to run after a filter has changed what is shown.
void ListadoJuegos::CambiandoInteriorBotones() {
    valorContentPanel = tagged::sizeContent(
        gameObject(), tagged::countActive(engine(), ModificadorBoton::kTag), numeroColumnasContent);
}

void ListadoJuegos::Barajando() {
    tagged::shuffle(botonesEnPantalla, tagged::countActive(engine(), ModificadorBoton::kTag),
                    numeroBotonesTotales, engine().random());
}

void ListadoJuegos::MostrandoPorValoracion() {
    engine::showIfAlive(objetoCargando, false);
    const tagged::Buttons buttons = tagged::find(engine(), ModificadorBoton::kTag);
    for (int i = 0; i < kRatingSteps; ++i) {
        // As 32-bit floats: 4.4f is exactly 44 / 10 there, 4.45f is no tenth at all.
        const float tenth = static_cast<float>(i) / 10.0f;
        for (const auto& button : buttons) {
            const ModificadorBoton* parts = partsOf(button);
            if (parts && parts->rating == tenth) {
                button->setAsFirstSibling();
            }
        }
    }
    // These numbers follow the search order from 0; the filters overwrite them right after through
    // MostrandoNumeroDeOrden.
    int number = 0;
    for (const auto& button : buttons) {
        if (const ModificadorBoton* parts = partsOf(button)) {
            setText(parts->posicionPrefab, std::to_string(number++));
        }
    }
    ConfiguraPanelContent();
}

void ListadoJuegos::MostrandoNumeroDeOrden() {
    for (const auto& button : tagged::find(engine(), ModificadorBoton::kTag)) {
        if (const ModificadorBoton* parts = partsOf(button)) {
            setText(parts->posicionPrefab, std::to_string(button->siblingIndex() + 1));
        }
    }
}

void ListadoJuegos::Ninguno() {
    engine::showIfAlive(objetoCargando, true);
    for (const auto& button : botonesEnPantalla) {
        engine::showIfAlive(button, false);
    }
    ConfiguraPanelContent();
}

void ListadoJuegos::TodoBotones() {
    engine::showIfAlive(objetoCargando, false);
    for (const auto& button : botonesEnPantalla) {
        engine::showIfAlive(button, true);
    }
    // The rating pass runs after the shuffle, so its order wins for the ratings it moves.
    Barajando();
    MostrandoPorValoracion();
    MostrandoNumeroDeOrden();
}

// A button without its parts keeps its current visibility. The panel is sized inside
// MostrandoPorValoracion, which therefore comes after the loop.
void ListadoJuegos::showWhere(bool paid) {
    engine::showIfAlive(objetoCargando, false);
    for (const auto& button : botonesEnPantalla) {
        if (const ModificadorBoton* parts = partsOf(button)) {
            engine::showIfAlive(button, parts->esPago == paid);
        }
    }
    MostrandoPorValoracion();
    MostrandoNumeroDeOrden();
}

void ListadoJuegos::PagoBotones() {
    showWhere(true);
}

void ListadoJuegos::GratisBotones() {
    showWhere(false);
}

void ListadoJuegos::MostrandoTodo() {
    Ninguno();
    invoke("TodoBotones", kFilterDelaySeconds);
}

void ListadoJuegos::MostrandoPago() {
    Ninguno();
    invoke("PagoBotones", kFilterDelaySeconds);
}

void ListadoJuegos::MostrandoGratis() {
    Ninguno();
    invoke("GratisBotones", kFilterDelaySeconds);
}

void ListadoJuegos::MostrandoNinguno() {
    Ninguno();
    invoke("Ninguno", kFilterDelaySeconds);
}

} // namespace promo
