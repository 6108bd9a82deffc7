/*
 * Runs ActivaRecompensa and abreMensajeVideo in a test engine against small components that count
 * calls or supply a key. The first two tests put an opener and ActivaRecompensa on one object,
 * step frames, and read the counters to see what was closed and opened. The last calls the message
 * component directly and reads the log, with the stored preference deciding whether the category
 * still counts as locked.
 */
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "services/ActivaRecompensa.hpp"
#include "services/ClaveCompartida.hpp"
#include "services/PopupAbrible.hpp"
#include "services/PopupCerrable.hpp"
#include "services/abreMensajeVideo.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace unlockpopups {

// Stand-ins for the shell's live popup and popup opener: they count their operations.
class Popup : public engine::ComponentOf<Popup>, public services::PopupCerrable {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("Close", &Popup::Close);
    }
    void Close() override { ++closes; }
    int closes = 0;
};

class PopupOpener : public engine::ComponentOf<PopupOpener>, public services::PopupAbrible {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("OpenPopup", &PopupOpener::OpenPopup);
    }
    void OpenPopup() override { ++opens; }
    int opens = 0;
};

class CategoriaEstado : public engine::ComponentOf<CategoriaEstado>,
                        public services::ClaveCompartida {
public:
    std::string claveCompartida() const override { return keyCategoria; }
    std::string keyCategoria = "NIVEL_2";
};

class UnlockPopupsTest : public testkit::EngineTest {};

TEST_F(UnlockPopupsTest, ActivaRecompensaSwapsThePopupsOncePerEnabling) {
    engine::GameObject& tmpl = engine().createObject("PanelVideo");
    // The template carries no Popup and is off; the count rises on the object with the "(Clone)"
    // suffix, so the swap has to reach the live copy by way of the template.
    tmpl.setActive(false);
    auto& live = engine().createObject("PanelVideo(Clone)").addComponent<Popup>();

    engine::GameObject& object = engine().createObject("Recompensa");
    auto& opener = object.addComponent<PopupOpener>();
    auto& swap = object.addComponent<services::ActivaRecompensa>();
    swap.popUpCierra = tmpl;
    // Three frames still give one close and one open, so the work is done per enabling and not per
    // frame.
    t.step(3);
    EXPECT_EQ(live.closes, 1);
    EXPECT_EQ(opener.opens, 1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(swap.estadoRecompensa);

    // The swap switched its own object off, so turning it on starts a second run and both counters
    // go from 1 to 2.
    object.setActive(true);
    t.step(3);
    EXPECT_EQ(live.closes, 2);
    EXPECT_EQ(opener.opens, 2);
}

TEST_F(UnlockPopupsTest, ActivaRecompensaWithoutALivePopupStillOpensItsOwn) {
    engine::GameObject& object = engine().createObject("Recompensa");
    auto& opener = object.addComponent<PopupOpener>();
    object.addComponent<services::ActivaRecompensa>();
    t.step(2);
    EXPECT_EQ(opener.opens, 1);
}

TEST_F(UnlockPopupsTest, AbreMensajeVideoSaysSoOnlyWhileTheCategoryIsLocked) {
    engine::GameObject& object = engine().createObject("Mensaje");
    // Added before the message component, which is expected to hold this key straight after
    // addComponent, with no frame stepped.
    object.addComponent<CategoriaEstado>();
    auto& message = object.addComponent<services::abreMensajeVideo>();
    EXPECT_EQ(message.estadoDeLaCategoriaR, "NIVEL_2");
    message.AbriendoMnesaje();
    EXPECT_EQ(t.logCount("Hemos Llegado"), 1u);
    engine().prefs().setInt("NIVEL_2", 1);
    message.AbriendoMnesaje();
    EXPECT_EQ(t.logCount("Hemos Llegado"), 1u);
}

} // namespace unlockpopups
