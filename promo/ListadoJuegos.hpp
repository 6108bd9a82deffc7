#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "promo/Item.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace promo {

class ConfiguraPanel;

// The games catalogue: builds one button per game of its source lists into the content panel it
// sits on, orders them by rating, numbers them, and shows all of them, the free or the paid ones.
// Every filter shows the loading indicator for a second first.
class ListadoJuegos : public engine::ComponentOf<ListadoJuegos> {
public:
    enum class FILTRAR_POR : std::int32_t {
        TODOS = 0,
        PAGO = 1,
        GRATIS = 2,
        VALORACION = 3,
        EDAD = 4
    };
    static constexpr double kFilterDelaySeconds = 1;
    // The rating pass moves every exact tenth from 0.0 to 5.0.
    static constexpr int kRatingSteps = 51;

    bool esDeGooglePlayStore = false;
    engine::Ref<engine::GameObject> objetoCargando;
    float posicionY = 0;
    std::vector<engine::Ref<engine::GameObject>> prefabsListaApp;
    std::int32_t numeroColumnasContent = 1;
    std::vector<engine::Ref<engine::GameObject>> packageName;
    std::int32_t filtrado = 0;
    std::int32_t estadoFiltro = 0;
    std::vector<engine::Ref<engine::GameObject>> listaAplicacionesActivas;
    std::vector<engine::Ref<engine::GameObject>> botonesEnPantalla;
    std::string textoDePago;
    engine::Color colorTextoPago = engine::Color::white();
    std::string TextoGratis;
    engine::Color colorTextoGratis = engine::Color::white();
    std::string TextoCatAccion, TextoCatArcade, TextoCatAventura, TextoCatCarreras, TextoCatCartas,
        TextoCatCasino, TextoCatCasual, TextoCatDeportes, TextoCatEducativos, TextoCatEstrategia,
        TextoCatJuegosDeMesa, TextoCatJuegosDeRol, TextoCatMusica, TextoCatPalabras,
        TextoCatPreguntas, TextoCatPuzles, TextoCatSimulacion;
    std::int32_t numeroBotonesPago = 0;
    std::int32_t numeroBotonesGratis = 0;
    std::int32_t numeroBotonesTotales = 0;
    float valorContentPanel = 0;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;

    void MostrandoTodo();
    void MostrandoGratis();
    void MostrandoPago();
    void MostrandoNinguno();
    void TodoBotones();
    void GratisBotones();
    void PagoBotones();
    void Ninguno();
    void CreaListaCompletaDeBotones();
    void Barajando();
    void MostrandoPorValoracion();
    void MostrandoNumeroDeOrden();
    void ConfiguraPanelContent();
    void CambiandoInteriorBotones();

    // The genre label field for a genre; null outside the genres.
    std::string* genreLabel(Item::TIPO_CATEGORIA genre);

private:
    void buildButton(const ConfiguraPanel& list, Item& item, std::size_t position);
    void showWhere(bool paid);
};

} // namespace promo
