/*
 * Drives the category buttons as a player would and checks what a press opens, how a button's look
 * follows its stored lock value, and how the back key moves between the category screen and the
 * menu. The category tests build buttons with a callback that edits the controller's data, write
 * lock values into the preferences, press, and then read the canvas children, the button states
 * and the recorded audio lines. Look changes show only after frames have run, so a step stands
 * between a request and its check. The filter tests at the end use bare objects and need no
 * catalog.
 */
#include "party/BotonActivado.hpp"
#include "party/ObjetosDesactivados.hpp"
#include "promo/EstadoBotonFiltro.hpp"
#include "tests/party/CatalogFixture.hpp"

#include <gmock/gmock.h>
#include <optional>

namespace catalogtest {
namespace {

using ::testing::Contains;
using ::testing::Not;

class CategoryButtonTest : public CatalogTest {
protected:
    // Made in SetUp, before buildButtons hands it to the categories. The lock test recognises it
    // in the audio log as "oneshot click 1.00".
    engine::audio::ClipPtr click;

    void SetUp() override {
        CatalogTest::SetUp();
        click = clip("click");
    }
    void buildButtons(int n = 3) {
        build(n, [&](ControlaJuego& c) {
            for (ItemCategoria& r : c.categoriaDatos) {
                r.sonidoBotonEspecial = click;
            }
        });
    }
    void press(std::size_t i) {
        button(i).getComponent<party::AccionBotonCat>()->AccionBotonCategoria();
    }
    // Counts the direct children of the canvas with exactly this name that are active and not
    // waiting to be destroyed, so a hidden template or a popup on its way out does not count as
    // open.
    int opened(const std::string& name) const {
        int n = 0;
        for (std::size_t i = 0; i < canvas->childCount(); ++i) {
            const GameObject& o = canvas->child(i);
            n += o.name() == name && o.activeSelf() && !o.destroyPending() ? 1 : 0;
        }
        return n;
    }
    static constexpr const char* kUnlockCopy = "DesbloqueaVideo(Clone)";
    // The whole name is compared, so both suffixes have to be there for a copy to be counted.
    static constexpr const char* kGameCopy = "JuegoCategoria(Clone)(Clone)";
};

struct LockCase {
    // No value means the test writes nothing before the press and leaves the key as building the
    // buttons left it.
    std::optional<int> stored;
    int unlockPanels;
    int gamePanels;
};

class CategoryLockTest : public CategoryButtonTest,
                         public ::testing::WithParamInterface<LockCase> {};

TEST_P(CategoryLockTest, APressOpensWhatTheLockStateAllows) {
    const LockCase c = GetParam();
    buildButtons();
    // Written after the buttons exist, so the press has to go by the value stored at that moment
    // and not by one remembered from the building.
    if (c.stored) {
        prefs().setInt(keyOf(1), *c.stored);
    }
    press(1);
    EXPECT_THAT(audio->lines(), Contains("oneshot click 1.00"));
    EXPECT_EQ(opened(kUnlockCopy), c.unlockPanels);
    EXPECT_EQ(opened(kGameCopy), c.gamePanels);
    // The index is 1 when the game panel opened and 0 otherwise, including the stored values 2 and
    // -1 that open nothing.
    EXPECT_EQ(button(1).getComponent<shell::PopupOpener>()->indice, c.gamePanels);
    // The back key now belongs to the back-key controller, whatever opened.
    EXPECT_FALSE(back().enabled());
    EXPECT_TRUE(backInCategory->activeSelf());
    EXPECT_FALSE(panel(1).activeSelf()) << "the template stays hidden";
}

// A missing value and 0 both lead to the unlock panel, and 1 leads to the game. The values 2 and
// -1 open neither, yet the click sound and the handing over of the back key are still expected.
INSTANTIATE_TEST_SUITE_P(States, CategoryLockTest,
                         ::testing::Values(LockCase{std::nullopt, 1, 0}, LockCase{0, 1, 0},
                                           LockCase{1, 0, 1}, LockCase{2, 0, 0},
                                           LockCase{-1, 0, 0}));

TEST_F(CategoryButtonTest, EveryPressOfAnUnlockedCategoryOpensAFreshCopy) {
    buildButtons();
    press(0); // starts unlocked
    auto& opener = *button(0).getComponent<shell::PopupOpener>();
    GameObject* first = opener.lastPopup().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getComponent<party::ControladorJuegoVerdades>()->KeyNumeroPreguntaActiva,
              "CAT0_PREG_ACTIVA");
    // Held, so that the copy's identity outlives it (its address may well be reused).
    const auto firstIdentity = first->anchor();
    // The first copy has to be gone before the second press, since the count at the end expects a
    // single open copy.
    engine().destroy(*first);
    t->step();
    press(0);
    GameObject* second = opener.lastPopup().get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->anchor(), firstIdentity);
    EXPECT_EQ(opened(kGameCopy), 1);
}

TEST_F(CategoryButtonTest, AMainMenuEntryLeavesTheBackKeyAlone) {
    // With this button kind the game panel opens all the same, but the back key controller stays
    // enabled and the category back object stays hidden, the reverse of what the lock test
    // expects.
    build(1,
          [](ControlaJuego& c) { c.categoriaDatos[0].elBotonEs = party::BOTON_DE::JUEGO_INICIO; });
    press(0);
    EXPECT_EQ(opened(kGameCopy), 1);
    EXPECT_TRUE(back().enabled());
    EXPECT_FALSE(backInCategory->activeSelf());
}

TEST_F(CategoryButtonTest, TheLookFollowsTheLockOnceTheButtonsAreShown) {
    prefs().setInt(keyOf(2), 1); // unlocked earlier by a video
    buildButtons(4);
    // Stored after building, so the buttons meet the unknown value only when the screen is shown.
    prefs().setInt(keyOf(3), 5); // a value no state has
    categories->setActive(true);
    t->step(2);
    // Category 0 starts unlocked, 1 has nothing stored by the test, and 2 was given a 1 before the
    // building.
    const bool unlocked[] = {true, false, true};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stateOf(i).objetoCatDesbloqueada->activeSelf(), unlocked[i]);
        EXPECT_EQ(stateOf(i).objetoCatBloqueada->activeSelf(), !unlocked[i]);
        EXPECT_EQ(stateOf(i).estadoBoton, party::EstadoCategoriaBloq::kLookApplied);
    }
    // The test never stores anything for category 0, so this 1 comes from setting up or showing
    // the buttons.
    EXPECT_EQ(prefs().getInt(keyOf(0)), 1);
    EXPECT_EQ(stateOf(3).estadoBoton, party::EstadoCategoriaBloq::kLookApplied)
        << "an unknown stored value keeps the look asked for at creation";
}

TEST_F(CategoryButtonTest, AVideoUnlockOpensTheGamePanelWithoutASecondPress) {
    buildButtons();
    categories->setActive(true);
    t->step(2);
    press(1);
    ASSERT_EQ(opened(kUnlockCopy), 1);
    EXPECT_TRUE(stateOf(1).objetoCatBloqueada->activeSelf());

    // What the rewarded unlock does once the reward is in.
    prefs().setInt(keyOf(1), 1);
    stateOf(1).estadoBoton = party::EstadoCategoriaBloq::kShowUnlocked;
    // Opens the game panel at once, with no press in between, while the change of look requested
    // just before is applied by the next frame.
    stateOf(1).ArrancaBotonAccion();
    EXPECT_EQ(opened(kGameCopy), 1);
    t->step();
    EXPECT_TRUE(stateOf(1).objetoCatDesbloqueada->activeSelf());
    EXPECT_FALSE(stateOf(1).objetoCatBloqueada->activeSelf());
}

TEST_F(CategoryButtonTest, ALookRequestMadeAfterAPressShowsWithinAFrame) {
    buildButtons();
    categories->setActive(true);
    t->step(2);
    // The stored lock value is not touched here: the request alone swaps the two look objects, and
    // the state then settles on kLookApplied.
    stateOf(1).estadoBoton = party::EstadoCategoriaBloq::kShowUnlocked;
    t->step();
    EXPECT_TRUE(stateOf(1).objetoCatDesbloqueada->activeSelf());
    EXPECT_EQ(stateOf(1).estadoBoton, party::EstadoCategoriaBloq::kLookApplied);
}

// Starts each test on the category screen with one category, a shared back sound and a menu back
// object that the controller under test hides and shows.
class CategoryBackKeyTest : public CategoryButtonTest {
protected:
    engine::audio::ClipPtr backSound;
    GameObject* menuBack = nullptr;
    GameObject* soundObject = nullptr;

    void SetUp() override {
        CategoryButtonTest::SetUp();
        backSound = clip("atras");
        build(1, [&](ControlaJuego& c) {
            c.audioAtrasEscape = backSound;
            soundObject = &engine().createObject("Sound");
            soundObject->setTag("Sound");
            // Keeps the source from playing by itself when it starts, which would add a sound no
            // test asked for.
            soundObject->addComponent<engine::audio::AudioSource>().playOnAwake = false;
            menuBack = &engine().createObject("AtrasMenu");
            back().botonesAtrasAndroid.push_back(menuBack);
        });
        controller->MostrandoCategorias();
        t->advance(1);
        // The opening of the screen may have left lines in the log; cleared here, it holds only
        // what the test itself causes.
        audio->clearEvents();
    }
    // Press and release each get a frame of their own, so the controller can see them one after
    // the other.
    void releaseBack() {
        auto& input = *engine().services().get<engine::input::Input>();
        input.push(engine::input::BackDown{});
        t->step();
        input.push(engine::input::BackUp{});
        t->step();
    }
    bool menuReturned() const {
        return menu->getComponent<engine::ui::Animator>()->isInState("Open");
    }
};

TEST_F(CategoryBackKeyTest, TheBackSoundIsTakenFromTheController) {
    EXPECT_EQ(back().sonidoAtrasAut, backSound);
}

TEST_F(CategoryBackKeyTest, ArmedBackKeyLeadsToTheMainMenu) {
    // Arming hides the menu's back object and sets the flag. The release then uses the flag up and
    // shows the object again.
    back().DesactivaAtrasCateg();
    EXPECT_FALSE(menuBack->activeSelf());
    EXPECT_TRUE(back().activandoAtrasCategori);
    releaseBack();
    EXPECT_THAT(audio->lines(), Contains("oneshot atras 1.00"));
    EXPECT_FALSE(back().activandoAtrasCategori);
    EXPECT_TRUE(menuBack->activeSelf());
    EXPECT_TRUE(categories->getComponent<engine::ui::Animator>()->isInState("Close"));
    EXPECT_FALSE(menuReturned());
    // The category screen closes at once but the menu opens only after a delay: it is not yet back
    // two frames after the press, and is back 0.55 later.
    t->advance(0.55);
    EXPECT_TRUE(menuReturned());
}

TEST_F(CategoryBackKeyTest, TheBackControlsOwnSoundWinsOverTheSharedOne) {
    GameObject& control = engine().createObject("AtrasCategorias");
    control.addComponent<engine::audio::AudioSource>(engine::audio::AudioSource{}).clip =
        clip("atras-propio");
    // With a control that has its own clip, the sound comes from that control's source as a "play"
    // line, and the shared one-shot must not be heard as well.
    back().botonAtrasCategori = &control;
    back().DesactivaAtrasCateg();
    releaseBack();
    EXPECT_THAT(audio->lines(), Contains(::testing::StartsWith("play atras-propio")));
    EXPECT_THAT(audio->lines(), Not(Contains("oneshot atras 1.00")));
}

TEST_F(CategoryBackKeyTest, UnarmedOrDisabledBackKeyDoesNothing) {
    // The first release comes before any arming. The second comes while armed but disabled, and
    // must leave the flag set, so the press is ignored and not used up.
    releaseBack();
    EXPECT_THAT(audio->lines(), Not(Contains("oneshot atras 1.00")));
    back().DesactivaAtrasCateg();
    back().setEnabled(false);
    releaseBack();
    t->advance(0.6);
    EXPECT_FALSE(menuReturned());
    EXPECT_TRUE(back().activandoAtrasCategori);
}

TEST_F(CategoryBackKeyTest, TheOnScreenBackControlAlwaysLeadsBack) {
    // Nothing was armed before this call: the on-screen control does not depend on the flag that
    // the back key needs.
    back().PulsaAtras();
    t->advance(0.6);
    EXPECT_TRUE(menuReturned());
    EXPECT_TRUE(menuBack->activeSelf());
}

class FilterIndicatorTest : public testkit::EngineTest {
protected:
    GameObject& object(const std::string& name) { return engine().createObject(name); }
};

TEST_F(FilterIndicatorTest, OnlyAnUnlockedFilterMovesTheIndicator) {
    for (std::optional<int> stored :
         {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}}) {
        // Shows -1 in the failure message for the round without a stored value.
        SCOPED_TRACE(stored.value_or(-1));
        GameObject& filter = object("Filtro");
        filter.addComponent<promo::EstadoBotonFiltro>().keyBotonFiltro = "FILTRO";
        auto& indicator = filter.addComponent<party::BotonActivado>();
        GameObject& other = object("OtroIndicador");
        GameObject& mine = object("MiIndicador");
        mine.setActive(false);
        indicator.otrosIndicadores = {&other};
        indicator.indicaBotonActivo = &mine;
        // The rounds share one set of preferences, so the value of the round before must go or the
        // "nothing stored" case would not be tested.
        engine().prefs().remove("FILTRO");
        if (stored) {
            engine().prefs().setInt("FILTRO", *stored);
        }
        indicator.IndicaBotonActivado();
        // An empty optional compares unequal to 1, so the missing value counts as locked, just
        // like 0.
        bool unlocked = stored == 1;
        EXPECT_EQ(other.activeSelf(), !unlocked);
        EXPECT_EQ(mine.activeSelf(), unlocked);
    }
}

TEST_F(FilterIndicatorTest, StartingIndicatorMarksButtonAndTitle) {
    engine().prefs().setInt("FILTRO", 1);
    GameObject& filter = object("Filtro");
    GameObject& otherTitle = object("OtroTitulo");
    GameObject& myTitle = object("MiTitulo");
    GameObject& myIndicator = object("MiIndicador");
    myTitle.setActive(false);
    myIndicator.setActive(false);
    {
        // The fields are filled inside the scope, before the first frame. IndicaBotonActivado is
        // not called here: the flag seActivaSoloPrincipio makes the component mark itself when it
        // starts.
        engine::Engine::BuildScope scope(engine());
        filter.addComponent<promo::EstadoBotonFiltro>().keyBotonFiltro = "FILTRO";
        auto& indicator = filter.addComponent<party::BotonActivado>();
        indicator.seActivaSoloPrincipio = true;
        // The null entry checks that gaps in the list are passed over.
        indicator.otrosTextosTitulos = {&otherTitle, nullptr};
        indicator.indicaTituloActivo = &myTitle;
        indicator.indicaBotonActivo = &myIndicator;
    }
    t.step();
    EXPECT_FALSE(otherTitle.activeSelf());
    EXPECT_TRUE(myTitle.activeSelf());
    EXPECT_TRUE(myIndicator.activeSelf());
}

TEST_F(FilterIndicatorTest, HiddenListIsHiddenWhenItFirstRuns) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    auto& hider = object("Ocultador").addComponent<party::ObjetosDesactivados>();
    // The gap sits in the middle on purpose: b is hidden only if the pass goes on after the null.
    // Nothing is hidden until the first frame runs.
    hider.objetosDesactivados = {&a, nullptr, &b};
    EXPECT_TRUE(a.activeSelf());
    t.step();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
}

} // namespace
} // namespace catalogtest
