/*
 * Builds lists of link and product buttons from template data and checks their texts, addresses,
 * counts and panel heights. Source lists sit under the templates object, and a builder on a
 * content panel copies the shared button template once for each entry. Both kinds of list give
 * their buttons the same tag and count by that tag across the scene, so the list built second also
 * counts the first one's buttons. The content height follows that count, not the panel's own
 * children.
 */
#include "promo/AbrirAppInstalada.hpp"
#include "promo/ConfiguraPanelEnlaces.hpp"
#include "promo/ListadoDeProductosTiendaVideo.hpp"
#include "promo/ListadosDeEnlaces.hpp"
#include "promo/ModificadorBotonEnlaces.hpp"
#include "promo/configuraPanelTutorialesCompra.hpp"
#include "tests/promo/CatalogueFixture.hpp"

#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

using promo::ModificadorBotonEnlaces;

class LinkListsTest : public CatalogueFixture {
protected:
    LinkListsTest() {
        linkTemplate = &engine::ui::createUiObject(engine(), "LinkButton", *templates);
        // Copies of this button are found and counted through the tag. The template has it too but
        // is not part of the counts: the first list built, with two links, counts exactly 2.
        linkTemplate->setTag(ModificadorBotonEnlaces::kTag);
        auto& parts = linkTemplate->addComponent<ModificadorBotonEnlaces>();
        parts.tituloPrefabEnlaces = engine::ui::createUiObject(engine(), "Title", *linkTemplate)
                                        .addComponent<engine::ui::Text>();
        parts.breveExplicacion = engine::ui::createUiObject(engine(), "Text", *linkTemplate)
                                     .addComponent<engine::ui::Text>();
        parts.iconoPrefabEnlaces = engine::ui::createUiObject(engine(), "Icon", *linkTemplate)
                                       .addComponent<engine::ui::Image>();
        // A recognisable value, so a test can tell whether the builder replaced the package or
        // left the template's own.
        parts.bundleIdPackage = "template.package";
    }

    GameObject& content(const std::string& name) {
        GameObject& o = engine::ui::createUiObject(engine(), name, canvas);
        auto& grid = o.addComponent<engine::ui::GridLayoutGroup>();
        // One row takes 150 for the cell plus 30 for the spacing, which is the 180 the height
        // checks multiply by.
        grid.cellSize = {900, 150};
        grid.spacing = {0, 30};
        return o;
    }

    // Must be called with a BuildScope open, as both callers do, since it opens none itself. The
    // numbered titles, addresses and packages let a button be matched to its entry whatever its
    // position.
    promo::ListadosDeEnlaces& links(int count, bool apps) {
        GameObject& source = engine().createObject("Links", templates);
        auto& list = source.addComponent<promo::ConfiguraPanelEnlaces>();
        list.botonAppEnlace = *linkTemplate;
        for (int i = 0; i < count; ++i) {
            list.itemListEnlaces.push_back({"Link " + std::to_string(i),
                                            "About it",
                                            "https://example.org/" + std::to_string(i),
                                            "icon",
                                            "org.example.app" + std::to_string(i),
                                            {},
                                            {}});
        }
        auto& builder = content("LinkList").addComponent<promo::ListadosDeEnlaces>();
        builder.sonAplicaciones = apps;
        builder.posicionY = -10;
        // The builder gets the source object, not the entries; they stay in the component on that
        // object.
        builder.prefabsListasMasJuegosBoton.emplace_back(source);
        return builder;
    }

    promo::ListadoDeProductosTiendaVideo& products(int count) {
        GameObject& source = engine().createObject("Products", templates);
        auto& list = source.addComponent<promo::configuraPanelTutorialesCompra>();
        list.botonTiendaEnlace = *linkTemplate;
        for (int i = 0; i < count; ++i) {
            list.itemListTienda.push_back({"Product " + std::to_string(i),
                                           "What it is",
                                           "https://video.example/" + std::to_string(i),
                                           "https://shop.example/" + std::to_string(i),
                                           "box",
                                           {}});
        }
        auto& builder = content("ProductList").addComponent<promo::ListadoDeProductosTiendaVideo>();
        // Shuffling is switched on here, so tests must look products up by title and not by index.
        builder.barajarBotones = true;
        builder.prefabsListaProducto.emplace_back(source);
        return builder;
    }

    GameObject* linkTemplate = nullptr;
};

TEST_F(LinkListsTest, TwoListsInOneSceneCountEachOthersButtonsThroughTheSharedTag) {
    // Declared outside the block because the scope has to close before the step, while the checks
    // after it still need both builders.
    promo::ListadosDeEnlaces* l = nullptr;
    promo::ListadoDeProductosTiendaVideo* p = nullptr;
    {
        engine::Engine::BuildScope scope(engine());
        l = &links(2, false);
        p = &products(3);
    }
    EXPECT_EQ(l->numeroBotonesTotales1, 2) << "counted from its own lists when created";
    t.step();
    EXPECT_EQ(l->gameObject().childCount(), 2u);
    EXPECT_EQ(p->gameObject().childCount(), 3u);
    EXPECT_EQ(l->numeroBotonesTotales1, 2) << "built first, it found only its own";
    EXPECT_EQ(p->numeroBotonesTotales1, 5) << "built second, it found both lists' buttons";
    // Three product buttons alone would give 540. The five found by tag give 900, while the link
    // list, counted earlier, stays at 360.
    EXPECT_FLOAT_EQ(p->valorContentPanel, 5 * 180);
    EXPECT_FLOAT_EQ(l->valorContentPanel, 2 * 180);
    EXPECT_EQ(l->gameObject().rect().anchoredPosition.y, -10);

    // The product list's shuffle moved the link list's buttons too.
    for (std::size_t i = 0; i < l->gameObject().childCount(); ++i) {
        auto& link = *l->gameObject().child(i).getComponent<ModificadorBotonEnlaces>();
        // Dropping the five characters of "Link " leaves the entry's number. The expected address
        // is built from it, so the check holds in whatever order the buttons ended up.
        const std::string n = link.tituloPrefabEnlaces->text.substr(5);
        EXPECT_EQ(link.enlaceAppPrefabEnlaces, "https://example.org/" + n);
        EXPECT_EQ(link.bundleIdPackage, "template.package") << "not apps: the template's value";
    }
    // Without this flag the test would pass even if no button carried the title, because the
    // checks inside the loop would never run.
    bool sawProduct = false;
    for (std::size_t i = 0; i < p->gameObject().childCount(); ++i) {
        auto& product = *p->gameObject().child(i).getComponent<ModificadorBotonEnlaces>();
        if (product.tituloPrefabEnlaces->text == "Product 1") {
            sawProduct = true;
            EXPECT_EQ(product.enlaceAmazon, "https://shop.example/1");
            EXPECT_EQ(product.enlaceYoutube, "https://video.example/1");
            EXPECT_EQ(product.breveExplicacion->text, "What it is");
        }
    }
    EXPECT_TRUE(sawProduct);
}

TEST_F(LinkListsTest, AppLinksCarryTheirPackage) {
    {
        engine::Engine::BuildScope scope(engine());
        links(1, true);
    }
    t.step();
    // Looks up the panel by the name links() gave it; the source object is called "Links", so the
    // two cannot be confused.
    auto& link = *engine().find("LinkList")->child(0).getComponent<ModificadorBotonEnlaces>();
    // With sonAplicaciones set, the entry's package replaces "template.package"; the test above
    // shows the opposite case.
    EXPECT_EQ(link.bundleIdPackage, "org.example.app0");
}

TEST_F(LinkListsTest, LaunchingAnInstalledAppOnTheDesktopOnlySaysWhatItWouldOpen) {
    auto& launcher = engine().createObject("Launch").addComponent<promo::AbrirAppInstalada>();
    // No package is set here, so the name in the logged message comes from the component itself.
    // On the desktop the call ends in that message.
    launcher.OpenApp();
    EXPECT_TRUE(t.logHas("would open <App Package Name>"));
}

} // namespace
} // namespace cataloguetest
