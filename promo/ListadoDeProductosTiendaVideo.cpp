/*
 * Builds product buttons in two phases: awake counts the products of the source lists, and start
 * writes each into its list's template, copies that under this object and hands over to
 * link_list::finish. The count from awake sizes the slot list first and is then replaced by the
 * number of tagged buttons found.
 */
#include "promo/ListadoDeProductosTiendaVideo.hpp"

#include "promo/LinkListBuild.hpp"
#include "promo/ModificadorBotonEnlaces.hpp"
#include "promo/configuraPanelTutorialesCompra.hpp"

namespace promo {

void ListadoDeProductosTiendaVideo::awake() {
    for (const auto& object : prefabsListaProducto) {
        engine::GameObject* o = object.get();
        if (auto* list = o ? o->getComponent<configuraPanelTutorialesCompra>() : nullptr) {
            numeroBotonesTotales1 += static_cast<std::int32_t>(list->itemListTienda.size());
        }
    }
}

void ListadoDeProductosTiendaVideo::start() {
    // Clamped at 0 because a negative count cast to size_t would ask for a huge vector.
    listaBotonesEnlacesActivas1.assign(static_cast<std::size_t>(std::max(numeroBotonesTotales1, 0)),
                                       {});
    std::size_t position = 0;
    for (const auto& object : prefabsListaProducto) {
        engine::GameObject* o = object.get();
        auto* list = o ? o->getComponent<configuraPanelTutorialesCompra>() : nullptr;
        if (!list) {
            continue;
        }
        for (ItemTiendaVideos& product : list->itemListTienda) {
            product.botonPrefabTienda = list->botonTiendaEnlace;
            ModificadorBotonEnlaces* parts =
                link_list::partsOf(&gameObject(), product.botonPrefabTienda);
            if (!parts) {
                // position stays put for a skipped product: if a first list of 3 has no template
                // and a second of 2 has one, slots 0 and 1 are filled and 2 to 4 stay empty.
                continue;
            }
            link_list::setText(*parts, product.tituloProducto, product.explicacionProducto);
            parts->enlaceAmazon = product.enlaceTiendaLink;
            parts->enlaceYoutube = product.enlaceYoutubeLink;
            link_list::setIcon(*parts, product.iconoProducto);
            if (position < listaBotonesEnlacesActivas1.size()) {
                // Holds the shared template, not the copy made below.
                listaBotonesEnlacesActivas1[position] = product.botonPrefabTienda;
            }
            ++position;
            link_list::copyUnder(gameObject(), *parts);
        }
    }
    link_list::Built built =
        link_list::finish(gameObject(), {posicionY, numeroColumnasContent1, barajarBotones});
    botonesEnPantallaProductos = std::move(built.buttons);
    numeroBotonesTotales1 = built.count;
    valorContentPanel = built.contentHeight;
}

} // namespace promo
