/*
 * Builds link buttons from source lists of type ConfiguraPanelEnlaces: awake adds up their
 * entries, start fills and copies the list's template for each entry, and link_list::finish
 * collects, places and sizes the result. numeroBotonesTotales1 first holds the entry count that
 * sizes the slots, then the number of tagged buttons.
 */
#include "promo/ListadosDeEnlaces.hpp"

#include "promo/ConfiguraPanelEnlaces.hpp"
#include "promo/LinkListBuild.hpp"
#include "promo/ModificadorBotonEnlaces.hpp"

namespace promo {

void ListadosDeEnlaces::awake() {
    for (const auto& object : prefabsListasMasJuegosBoton) {
        engine::GameObject* o = object.get();
        if (auto* list = o ? o->getComponent<ConfiguraPanelEnlaces>() : nullptr) {
            numeroBotonesTotales1 += static_cast<std::int32_t>(list->itemListEnlaces.size());
        }
    }
}

void ListadosDeEnlaces::start() {
    listaBotonesEnlacesActivas1.assign(static_cast<std::size_t>(std::max(numeroBotonesTotales1, 0)),
                                       {});
    std::size_t position = 0;
    for (const auto& object : prefabsListasMasJuegosBoton) {
        engine::GameObject* o = object.get();
        auto* list = o ? o->getComponent<ConfiguraPanelEnlaces>() : nullptr;
        if (!list) {
            continue;
        }
        for (ItemEnlaces& entry : list->itemListEnlaces) {
            // Replaces any template the entry had, so a list's entries share one object and its
            // parts must be rewritten for each copy.
            entry.botonPrefabEnlaces = list->botonAppEnlace;
            ModificadorBotonEnlaces* parts =
                link_list::partsOf(&gameObject(), entry.botonPrefabEnlaces);
            if (!parts) {
                continue;
            }
            link_list::setText(*parts, entry.tituloJuegoEnlace, entry.explicacion);
            parts->enlaceAppPrefabEnlaces = entry.enlaceAppLink;
            // For plain links the template's own package id passes into the copy.
            if (sonAplicaciones) {
                parts->bundleIdPackage = entry.idPackageApp;
            }
            link_list::setIcon(*parts, entry.iconoAppEnlace);
            if (position < listaBotonesEnlacesActivas1.size()) {
                listaBotonesEnlacesActivas1[position] = entry.botonPrefabEnlaces;
            }
            // With lists of 2 and 4 entries where the second has no template, position ends at 2
            // and slots 2 to 5 stay empty.
            ++position;
            link_list::copyUnder(gameObject(), *parts);
        }
    }
    link_list::Built built =
        link_list::finish(gameObject(), {posicionY, numeroColumnasContent1, barajarBotones});
    botonesEnPantallaEnlaces = std::move(built.buttons);
    numeroBotonesTotales1 = built.count;
    valorContentPanel = built.contentHeight;
}

} // namespace promo
