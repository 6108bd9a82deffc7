/*
 * Checks how coins are earned, spent and shown, with the stored preferences as the one place where
 * the total lives. Each test writes "Monedas", builds the button, popup or label it needs, calls
 * the handler a press would call and reads the preferences back. Several tests change the stored
 * total while a popup is open, because purchases and prizes must work on the current value and not
 * on one remembered from the opening. Components that read their fields on waking are mostly added
 * to inactive objects, which are activated once the fields are set.
 */
#include "ballgame/ActualizaMonedas.hpp"
#include "ballgame/CategoriaEstado.hpp"
#include "ballgame/CompraEscena.hpp"
#include "ballgame/CompruebaBloqueo.hpp"
#include "ballgame/ConformarCompra.hpp"
#include "ballgame/EstadisticasCategoria.hpp"
#include "ballgame/PopupCategoria.hpp"
#include "ballgame/RegalaMonedas.hpp"
#include "ballgame/VerVideo.hpp"
#include "ballgame/magics.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "shell/Popup.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ballgame;

class CoinsTest : public testkit::EngineTest {
protected:
    engine::Prefs& prefs() { return engine().prefs(); }
    // The default of -1 keeps a missing total apart from a total of zero.
    int coins() { return prefs().getInt("Monedas", -1); }

    // The template is inactive and stays so; the popups a test uses are active copies of it.
    engine::GameObject& popupTemplate(const std::string& name) {
        auto& popup = engine().createObject(name);
        popup.addComponent<shell::Popup>();
        popup.setActive(false);
        return popup;
    }

    // A locked category button with its looks, its press and an unlock popup that buys it.
    struct Category {
        engine::GameObject* button;
        engine::GameObject* locked;
        engine::GameObject* unlocked;
        engine::GameObject* unlockTemplate;
        engine::GameObject* playTemplate;
    };
    // Returns pointers to objects the engine owns. The lock under the key is not written here, so
    // a test that wants an unlocked category must store 1 first.
    Category category(const std::string& key, int price) {
        engine().createObject("Canvas").addComponent<engine::ui::Canvas>();
        Category c{};
        c.button = &engine().createObject("Boton");
        c.button->setActive(false); // awakes once its fields are set
        c.locked = &engine().createObject("Bloqueada", c.button);
        c.unlocked = &engine().createObject("Desbloqueada", c.button);
        auto& estado = c.button->addComponent<CategoriaEstado>();
        estado.keyCategoria = key;
        estado.objetoCategoriaBloqueada = *c.locked;
        estado.objetoCategoriaDesbloqueada = *c.unlocked;
        c.unlockTemplate = &popupTemplate("PopupDesbloqueo");
        auto& buy = c.unlockTemplate->addComponent<CompraEscena>();
        buy.botonCategoria = *c.button;
        buy.objetoPopupDesblo = *c.unlockTemplate; // remapped to the copy's own object
        buy.keyEscena = key;
        buy.precioEscena = price;
        c.playTemplate = &popupTemplate("PopupJugar");
        auto& press = c.button->addComponent<PopupCategoria>();
        // The first prefab is the one opened while the category is locked, the second the one
        // opened after it has been bought.
        press.popupPrefab1 = *c.unlockTemplate;
        press.popupPrefab2 = *c.playTemplate;
        c.button->setActive(true);
        t.step();
        return c;
    }
    // Call it only while the category is locked: the play popup has no CompraEscena, and the
    // lookup is dereferenced unchecked. The result belongs to the opened copy, not to the
    // template, so it is valid only as long as that popup lives.
    CompraEscena& openUnlockPopup(Category& c) {
        auto* press = c.button->getComponent<PopupCategoria>();
        press->OpenPopup();
        t.step();
        return *press->lastPopup()->getComponent<CompraEscena>();
    }
};

TEST_F(CoinsTest, BuyingACategoryChargesOnceUnlocksItAndOpensThePlayPopup) {
    prefs().setInt("Monedas", 500);
    Category c = category("CAT_ANIMALES", 300);
    EXPECT_EQ(prefs().getInt("CAT_ANIMALES", -1), 0); // a missing lock is stored as locked
    EXPECT_TRUE(c.locked->activeSelf());
    EXPECT_FALSE(c.unlocked->activeSelf());

    CompraEscena& buy = openUnlockPopup(c);
    buy.ComprarEscena();
    buy.ComprarEscena(); // the second press of a double tap
    // The charge and the unlock are stored at the same moment.
    EXPECT_EQ(coins(), 200);
    // Checked before any step: the unlock must not wait for the popup to close, or the coins could
    // be gone while the category is still locked.
    EXPECT_EQ(prefs().getInt("CAT_ANIMALES", -1), 1);
    EXPECT_TRUE(t.logHas("he llegado antes de cambiar valores"));

    t.step(2); // "Cierra" after the (empty) sound
    EXPECT_EQ(coins(), 200);
    EXPECT_FALSE(c.locked->activeSelf());
    EXPECT_TRUE(c.unlocked->activeSelf());
    auto* press = c.button->getComponent<PopupCategoria>();
    // The button now points to its second prefab, and the last popup it opened is a copy of the
    // play popup, without another press.
    EXPECT_EQ(press->indice, 1);
    ASSERT_TRUE(press->lastPopup());
    EXPECT_EQ(press->lastPopup()->name(), "PopupJugar(Clone)");
}

TEST_F(CoinsTest, TooFewCoinsBuyNothing) {
    // One coin below the price is the nearest total that must be refused; neither the coins nor
    // the lock may change.
    prefs().setInt("Monedas", 299);
    Category c = category("CAT_ANIMALES", 300);
    openUnlockPopup(c).ComprarEscena();
    t.step(3);
    EXPECT_EQ(coins(), 299);
    EXPECT_EQ(prefs().getInt("CAT_ANIMALES", -1), 0);
    EXPECT_TRUE(c.locked->activeSelf());
}

TEST_F(CoinsTest, APurchaseChargesTheTotalAsItIsNotAsItWasWhenThePopupOpened) {
    prefs().setInt("Monedas", 500);
    Category c = category("CAT_ANIMALES", 300);
    CompraEscena& buy = openUnlockPopup(c);
    prefs().setInt("Monedas", 800); // a level won meanwhile
    buy.ComprarEscena();
    // 800 - 300 = 500. Charging from the 500 seen at the opening would leave 200 and lose the
    // coins won meanwhile.
    EXPECT_EQ(coins(), 500);
}

class PackTest : public CoinsTest {
protected:
    // Builds an active pack popup directly, with no button or template. The object is inactive
    // while its price and amounts are set, so the component wakes with the final values.
    ConformarCompra& pack(int price) {
        auto& popup = engine().createObject("PopupPoderes");
        popup.setActive(false);
        popup.addComponent<shell::Popup>();
        auto& buy = popup.addComponent<ConformarCompra>();
        buy.precioProductoComprar = price;
        buy.cantidadImanesComprar = 2;
        buy.cantidadRelojesComprar = 3;
        buy.cantidadAlasComprar = 4;
        popup.setActive(true);
        t.step();
        return buy;
    }
};

TEST_F(PackTest, APackAddsItsPowerUpsOnceForItsPrice) {
    prefs().setInt("Monedas", 1000);
    prefs().setInt(magics::kMagnetKey, 1);
    prefs().setInt(magics::kHourglassKey, 1);
    prefs().setInt(magics::kWingsKey, 1);
    ConformarCompra& buy = pack(400);
    buy.ComprarPoderes();
    // The second press must do nothing although 600 coins would still pay for it: another charge
    // would leave 200, and another grant would raise the magnets from 3 to 5.
    buy.ComprarPoderes();
    EXPECT_EQ(coins(), 600);
    // Each power-up starts at 1 and gains its own amount: 1 + 2 magnets, 1 + 3 hourglasses and 1 +
    // 4 wings.
    EXPECT_EQ(prefs().getInt(magics::kMagnetKey, 0), 3);
    EXPECT_EQ(prefs().getInt(magics::kHourglassKey, 0), 4);
    EXPECT_EQ(prefs().getInt(magics::kWingsKey, 0), 5);
}

TEST_F(PackTest, CoinsWonWhileThePackPopupIsOpenAreKept) {
    prefs().setInt("Monedas", 1000);
    ConformarCompra& buy = pack(400);
    prefs().setInt("Monedas", 1500);
    buy.ComprarPoderes();
    // 1500 - 400 = 1100; a total remembered from the opening would give 600.
    EXPECT_EQ(coins(), 1100);
}

TEST_F(PackTest, TooFewCoinsBuyNoPack) {
    prefs().setInt("Monedas", 399);
    pack(400).ComprarPoderes();
    EXPECT_EQ(coins(), 399);
    // The magnet key was never stored, so reading back the default of -1 proves that a refused
    // purchase does not even write a zero.
    EXPECT_EQ(prefs().getInt(magics::kMagnetKey, -1), -1);
}

TEST_F(CoinsTest, AVideoPrizeAddsToTheTotalAsItIsWhenTheVideoEnds) {
    prefs().setInt("Monedas", 100);
    auto& popup = engine().createObject("PopupVideo");
    popup.setActive(false);
    popup.addComponent<shell::Popup>();
    auto& video = popup.addComponent<VerVideo>();
    video.premioMonedasVideo = 50;
    popup.setActive(true);
    t.step();
    prefs().setInt("Monedas", 160); // spent or won elsewhere while the popup stayed open
    video.AcumulaPorVideo();
    EXPECT_TRUE(video.vistoVideo);
    // 160 + 50 = 210, where the total from the opening would give 150. The prize is stored at
    // once, before the steps that clear vistoVideo.
    EXPECT_EQ(coins(), 210);
    t.step(2);
    EXPECT_FALSE(video.vistoVideo);
}

TEST_F(CoinsTest, AGiftIsGrantedAtEveryEnabling) {
    prefs().setInt("Monedas", 10);
    auto& holder = engine().createObject("Regalo");
    auto& shown = engine().createObject("Antes").addComponent<engine::ui::Text>();
    // The holder is already active here, yet the fields set on the next two lines are still used,
    // because the gift is granted during the steps that follow.
    auto& gift = holder.addComponent<RegalaMonedas>();
    gift.monedasRegalarVideo = 25;
    gift.monedasAntesRegalo = shown;
    t.step(3);
    EXPECT_EQ(coins(), 35);
    // The label shows the total before the gift: 10 while 35 is stored, then 35 while 60 is
    // stored.
    EXPECT_EQ(shown.text, "10");
    holder.setActive(false);
    t.step();
    // Enabling the same object again grants a second gift, so whatever toggles the holder also
    // pays out coins.
    holder.setActive(true);
    t.step(2);
    EXPECT_EQ(coins(), 60);
    EXPECT_EQ(shown.text, "35");
}

TEST_F(CoinsTest, TheCoinCounterFollowsTheStoredTotal) {
    prefs().setInt("Monedas", 7);
    auto& text = engine().createObject("Monedas").addComponent<engine::ui::Text>();
    text.gameObject().addComponent<ActualizaMonedas>();
    t.step();
    EXPECT_EQ(text.text, "7");
    // Nothing tells the counter about the new total; one step has to be enough for it to pick up
    // the stored value.
    prefs().setInt("Monedas", 1234);
    t.step();
    EXPECT_EQ(text.text, "1234");
}

TEST_F(CoinsTest, StatisticsShowLevelsOfNineStarsOfTwentySevenAndTheHighScore) {
    prefs().setInt("NivelesAnimales", 5);
    prefs().setInt("EstrellasAnimales", 14);
    prefs().setInt("HighScoreAnimales", 12345);
    auto& panel = engine().createObject("Estadisticas");
    panel.setActive(false);
    auto& levels = engine().createObject("Niveles").addComponent<engine::ui::Image>();
    auto& stars = engine().createObject("Estrellas").addComponent<engine::ui::Image>();
    auto& best = engine().createObject("Best").addComponent<engine::ui::Text>();
    auto& stats = panel.addComponent<EstadisticasCategoria>();
    stats.keyCompletadoNiveles = "NivelesAnimales";
    stats.keyCompletadoEstrellas = "EstrellasAnimales";
    stats.keyHighScoreCatTotal = "HighScoreAnimales";
    stats.objetoRellenoNiveles = levels;
    stats.objetoRellenoEstrellas = stars;
    stats.objetoHighScoreNivel = best;
    // Activation alone fills the panel: the checks follow without a step, so the three keys and
    // three targets must be set before this line.
    panel.setActive(true);
    // Five of nine levels fill about 0.56 of the bar, and 14 of 27 stars about 0.52 of theirs.
    EXPECT_FLOAT_EQ(levels.fillAmount, 5.0f / 9.0f);
    EXPECT_FLOAT_EQ(stars.fillAmount, 14.0f / 27.0f);
    EXPECT_EQ(best.text, "12345");
}

TEST_F(CoinsTest, TheLockIndicatorAppliesItsLookOncePerEnabling) {
    prefs().setInt("CAT_X", 1);
    auto& holder = engine().createObject("Indicador");
    auto& locked = engine().createObject("Bloq", &holder);
    auto& unlocked = engine().createObject("Desbloq", &holder);
    holder.setActive(false);
    auto& check = holder.addComponent<CompruebaBloqueo>();
    check.keyCategoria = "CAT_X";
    check.padreBloqueado = locked;
    check.padreDesbloqueado = unlocked;
    holder.setActive(true);
    // The log line stands for one application of the look. Three steps must give a single line,
    // and the second enabling below brings the count to two.
    t.step(3);
    EXPECT_FALSE(locked.activeSelf());
    EXPECT_TRUE(unlocked.activeSelf());
    EXPECT_EQ(t.logCount("CATEGORIA CAT_X ESTÁ DESBLOQUEADA"), 1u);
    holder.setActive(false);
    holder.setActive(true);
    t.step(2);
    EXPECT_EQ(t.logCount("CATEGORIA CAT_X ESTÁ DESBLOQUEADA"), 2u);
}

} // namespace
