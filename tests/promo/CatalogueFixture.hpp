/*
 * Builds the scene that the catalogue tests run on: a canvas with a switched-off group of
 * templates, a loading indicator, and a content panel carrying the grid and the catalogue. The
 * order of calls matters. The constructor makes the template and the indicator, sourceList() adds
 * games as often as a test wants, and build() then creates the catalogue from the lists gathered
 * so far. After that, order(), positions() and height() read the result back from the content
 * panel.
 */
#pragma once

#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "promo/ConfiguraPanel.hpp"
#include "promo/ListadoJuegos.hpp"
#include "promo/ModificadorBoton.hpp"
#include "tests/services/AdsFixture.hpp"

#include <string>
#include <vector>

namespace cataloguetest {

using engine::GameObject;
using promo::ConfiguraPanel;
using promo::Item;
using promo::ListadoJuegos;
using promo::ModificadorBoton;

// The defaults let a test that cares only about order give just a title and a rating.
struct Game {
    std::string title;
    float rating = 0;
    Item::TIPO_CATEGORIA genre = Item::TIPO_CATEGORIA::PUZLES;
    Item::EDAD pegi = Item::EDAD::PEGI_3;
};

// A catalogue on a content panel with a one-column grid of 200 + 20 rows, a hidden button
// template with every part, and source lists added by the test before it is built.
class CatalogueFixture : public adstest::AdsFixture {
protected:
    // Has to equal cellSize.y plus spacing.y in build(), since the tests work out expected heights
    // as multiples of it.
    static constexpr float kRow = 220;

    CatalogueFixture()
        : ui(engine::ui::installUi(engine())),
          canvas(engine::ui::createCanvas(engine(), "Canvas")) {
        templates = &engine::ui::createUiObject(engine(), "Templates", canvas);
        // Only the parent is switched off. The template's own active flag is left alone, so hiding
        // it does not mark the button itself as hidden.
        templates->setActive(false);
        buttonTemplate = &makeTemplate();
        loading = &engine::ui::createUiObject(engine(), "Loading", canvas);
    }

    GameObject& makeTemplate() {
        GameObject& b = engine::ui::createUiObject(engine(), "GameButton", *templates);
        b.setTag(ModificadorBoton::kTag);
        auto& parts = b.addComponent<ModificadorBoton>();
        // Each part is made as a child of the button, so it belongs to what is copied when the
        // button is.
        auto text = [&](const char* name) {
            return engine::Ref<engine::ui::Text>(
                engine::ui::createUiObject(engine(), name, b).addComponent<engine::ui::Text>());
        };
        auto image = [&](const char* name) {
            return engine::Ref<engine::ui::Image>(
                engine::ui::createUiObject(engine(), name, b).addComponent<engine::ui::Image>());
        };
        parts.tituloPrefab = text("Title");
        parts.iconoPrefab = image("Icon");
        parts.bannerPrefab = image("Banner");
        parts.categoriaPrefab = text("Genre");
        parts.iconoPegiPrefab = image("Age");
        parts.valoracionPrefab = text("Rating");
        parts.sistemaPago = text("Price");
        parts.posicionPrefab = text("Position");
        return b;
    }

    // Must be called before build(), because a list added later is not passed to the catalogue.
    // The returned component lets a test change its items first, for example to give one a genre
    // outside the known range.
    ConfiguraPanel& sourceList(bool paid, const std::vector<Game>& games) {
        GameObject& o = engine().createObject(paid ? "PaidList" : "FreeList", templates);
        auto& list = o.addComponent<ConfiguraPanel>();
        list.AplicacionesDe = paid ? ConfiguraPanel::SISTEMA_PAGO_LISTA::APP_PAGO
                                   : ConfiguraPanel::SISTEMA_PAGO_LISTA::APP_GRATIS;
        // All lists share this one template, so after building it holds the values of the last
        // game written into it.
        list.botonApp = *buttonTemplate;
        list.iconoPegi_3 = "age3";
        list.iconoPegi_7 = "age7";
        list.iconoPegi_12 = "age12";
        list.iconoPegi_16 = "age16";
        list.iconoPegi_18 = "age18";
        for (const Game& g : games) {
            Item item;
            item.titulo = g.title;
            item.enlaceApp = "https://example.org/" + g.title;
            // Link and icon come from the title, so "Alpha" gets "icon_Alpha" and a test can
            // predict them. The banner is left unset, which makes the button fall back on the
            // icon.
            item.icono = "icon_" + g.title;
            item.cateBoton = g.genre;
            item.pegi = g.pegi;
            item.valoracion = g.rating;
            list.itemList.push_back(item);
        }
        // Remembered in the order of the calls, which is also the order in which build() hands the
        // lists to the catalogue.
        lists.push_back(&o);
        return list;
    }

    // The catalogue, built and its first frame run; its first "show all" is still pending.
    ListadoJuegos& build(int columns = 1) {
        {
            // The catalogue's settings and source lists are all filled in before this scope
            // closes, and only then does the first step run. Keep any new setting inside it.
            engine::Engine::BuildScope scope(engine());
            content = &engine::ui::createUiObject(engine(), "Content", canvas);
            // Stretched across the parent's width but fixed to its top edge, with the pivot at the
            // top, so a change in height moves only the bottom edge.
            engine::ui::shape(*content).anchors({0, 1}, {1, 1}).pivot({0.5f, 1});
            auto& grid = content->addComponent<engine::ui::GridLayoutGroup>();
            grid.cellSize = {300, 200};
            grid.spacing = {10, 20};
            grid.columns = columns;
            catalogue = &content->addComponent<ListadoJuegos>();
            catalogue->objetoCargando = *loading;
            catalogue->posicionY = -40;
            // The grid uses the column count to lay out the buttons and the catalogue uses it to
            // divide the height, so both get the same value.
            catalogue->numeroColumnasContent = columns;
            catalogue->TextoGratis = "Free";
            catalogue->colorTextoGratis = engine::Color::hex(0x16A34A);
            catalogue->textoDePago = "Paid";
            catalogue->colorTextoPago = engine::Color::hex(0xC026D3);
            catalogue->TextoCatPuzles = "Puzzles";
            catalogue->TextoCatCartas = "Cards";
            for (GameObject* list : lists) {
                catalogue->prefabsListaApp.emplace_back(*list);
            }
        }
        t.step();
        return *catalogue;
    }

    // The built buttons in child order: their titles, and "-" for hidden ones.
    std::vector<std::string> order(bool withHidden = false) const {
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            GameObject& b = content->child(i);
            auto* parts = b.getComponent<ModificadorBoton>();
            if (!parts) {
                continue;
            }
            if (b.activeSelf()) {
                titles.push_back(parts->tituloPrefab->text);
            } else if (withHidden) {
                titles.push_back("-");
            }
        }
        return titles;
    }

    // Reads the number written on each shown button in child order, so entry i belongs to the
    // title at entry i of order() when that is called without hidden buttons.
    std::vector<std::string> positions() const {
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            GameObject& b = content->child(i);
            if (auto* parts = b.getComponent<ModificadorBoton>(); parts && b.activeSelf()) {
                numbers.push_back(parts->posicionPrefab->text);
            }
        }
        return numbers;
    }

    // Both vertical anchors are 1, so sizeDelta.y is the height itself and not a difference from
    // the parent's height.
    float height() const { return content->rect().sizeDelta.y; }

    // Declared before canvas because members are initialised in this order, and the UI is to be
    // installed before the canvas is created.
    engine::ui::UiSystem& ui;
    GameObject& canvas;
    GameObject* templates = nullptr;
    GameObject* buttonTemplate = nullptr;
    GameObject* loading = nullptr;
    // This and catalogue stay null until build() has run; order(), positions() and height()
    // dereference content without a check.
    GameObject* content = nullptr;
    ListadoJuegos* catalogue = nullptr;
    std::vector<GameObject*> lists;
};

} // namespace cataloguetest
