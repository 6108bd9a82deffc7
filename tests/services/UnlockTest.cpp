/*
 * Follows a reward from a watched video to an unlocked button. The fixture builds one object with
 * an audio source and ActivaDesbloqueo, gives it to the ad manager as its reward object, and
 * records the sounds. A test creates a button, which writes its key and object into that shared
 * unlock component, then watches or closes a video and checks the stored preference, the button's
 * counters, the recorded sound lines and whether the unlock object is active. Storing happens at
 * once, while the sound and the button come about a second later, so the tests move time by hand.
 */
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "services/BotonDesbloqueable.hpp"
#include "services/IndicadorActivado.hpp"
#include "tests/services/AdsFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace unlocktest {

// Stand-ins for the two kinds of lockable button.
template <class Self, services::TIPO_ESTADO_BOTON Kind>
class LockableButton : public engine::ComponentOf<Self>, public services::BotonDesbloqueable {
public:
    void estableceEstadoBoton(std::int32_t estado) override { estadoBoton = estado; }
    void ArrancaBotonAccion() override { ++actions; }
    // Fixed by the template argument, so a mismatch is tested by changing tipoDeEstadoBoton on the
    // unlock and not the button.
    services::TIPO_ESTADO_BOTON tipoEstadoBoton() const override { return Kind; }
    std::int32_t estadoBoton = 0;
    int actions = 0;
};
class EstadoCategoriaBloq
    : public LockableButton<EstadoCategoriaBloq, services::TIPO_ESTADO_BOTON::ESTADO_CATEG_BLOQ> {};
class EstadoBotonFiltro
    : public LockableButton<EstadoBotonFiltro, services::TIPO_ESTADO_BOTON::ESTADO_FILTRO> {};

class BotonActivado : public engine::ComponentOf<BotonActivado>,
                      public services::IndicadorActivado {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("IndicaBotonActivado", &BotonActivado::IndicaBotonActivado);
    }
    void IndicaBotonActivado() override { ++indicated; }
    int indicated = 0;
};

using services::ActivaDesbloqueo;
using services::TIPO_ESTADO_BOTON;

class UnlockTest : public adstest::AdsFixture {
protected:
    // Length of the clip built in the constructor: 22050 mono samples at 44100 per second last 0.5
    // s. Change both together, or the hiding checks look at the wrong moment.
    static constexpr double kSoundSeconds = 0.5;

    UnlockTest() {
        engine().services().set<engine::audio::AudioDevice>(audio);
        engine::GameObject& object = engine().createObject("Desbloqueo");
        object.addComponent<engine::audio::AudioSource>().playOnAwake = false;
        unlock = &object.addComponent<ActivaDesbloqueo>();
        unlock->SonidoDesbloqueo = engine::audio::AudioClip::fromPcm(
            "unlock", std::vector<std::int16_t>(22050), 1, 44100, engine().log());
        // The reward reaches the unlock component through this reference.
        manager([&](services::AdmobZorvik& m) { m.objetoActivaRecompensa = object; });
        started();
    }

    // The last call wins: after two calls the next reward serves the second key and object. The
    // kind on the unlock is left alone, so a test for another kind of button sets
    // tipoDeEstadoBoton itself.
    template <class Button>
    Button& button(const std::string& key) {
        engine::GameObject& object = engine().createObject("Boton " + key);
        Button& b = object.addComponent<Button>();
        // What a locked button does when pressed.
        unlock->keyCategoria = key;
        unlock->botonFiltroActualizar = object;
        return b;
    }

    // The two frames let the finished video's reward take effect; the tests count their seconds
    // from here.
    void watchVideo() {
        AdmobZorvik().ShowRewardVideoVirtual();
        lastRewarded().watchToEnd();
        frames(2);
    }

    static services::AdmobZorvik& AdmobZorvik() { return *services::AdmobZorvik::instance; }

    // The whole line has to match, including the closing 1.00. The recording is not cleared, so
    // the count adds up over a test.
    std::size_t unlockSounds() const {
        auto lines = audio->lines();
        return static_cast<std::size_t>(
            std::count(lines.begin(), lines.end(), "oneshot unlock 1.00"));
    }
    bool soundStopped() const {
        auto lines = audio->lines();
        return std::find(lines.begin(), lines.end(), "stop unlock") != lines.end();
    }

    std::shared_ptr<engine::audio::RecordingAudioDevice> audio =
        std::make_shared<engine::audio::RecordingAudioDevice>();
    ActivaDesbloqueo* unlock = nullptr;
};

TEST_F(UnlockTest, TheKeyIsStoredRightAfterTheRewardAndTheSoundAndButtonFollowASecondLater) {
    auto& category = button<EstadoCategoriaBloq>("CAT_MIEDOS");
    watchVideo();
    EXPECT_EQ(engine().prefs().getInt("CAT_MIEDOS", 0), 1);
    EXPECT_EQ(unlockSounds(), 0u);
    EXPECT_EQ(category.actions, 0);

    // The two waits bracket the delay: nothing at 0.9 s, everything at 0.9 + 0.15 = 1.05 s.
    seconds(0.9);
    EXPECT_EQ(category.actions, 0);
    seconds(0.15);
    EXPECT_EQ(unlockSounds(), 1u);
    EXPECT_EQ(category.estadoBoton, 1);
    EXPECT_EQ(category.actions, 1);
}

TEST_F(UnlockTest, TheUnlockObjectHidesOnlyOnceItsSoundHasPlayed) {
    button<EstadoCategoriaBloq>("CAT_MIEDOS");
    watchVideo();
    seconds(1.05);
    ASSERT_EQ(unlockSounds(), 1u);
    // The half-second sound has only just begun and the object owns its source, so it must still
    // be active. The later wait of 0.55 s takes the clock to about 1.6 s, past the end of the
    // sound.
    EXPECT_TRUE(unlock->gameObject().activeSelf());
    EXPECT_FALSE(soundStopped());
    seconds(kSoundSeconds + 0.05);
    EXPECT_FALSE(unlock->gameObject().activeSelf());
}

TEST_F(UnlockTest, ASecondRewardForAnUnlockedButtonChangesNothing) {
    auto& category = button<EstadoCategoriaBloq>("CAT_MIEDOS");
    watchVideo();
    // Two seconds cover the one-second delay and the half-second sound, so the first unlock is
    // over before the next video starts.
    seconds(2);
    watchVideo();
    seconds(2);
    EXPECT_EQ(unlockSounds(), 1u);
    EXPECT_EQ(category.actions, 1);
}

TEST_F(UnlockTest, TheNextUnlockStillPlaysItsSoundAndUpdatesItsButton) {
    button<EstadoCategoriaBloq>("CAT_MIEDOS");
    watchVideo();
    seconds(2);
    // The second unlock therefore starts from an inactive object, and the reward has to work on it
    // all the same.
    ASSERT_FALSE(unlock->gameObject().activeSelf());

    auto& second = button<EstadoCategoriaBloq>("CAT_SALUD");
    watchVideo();
    EXPECT_EQ(engine().prefs().getInt("CAT_SALUD", 0), 1);
    seconds(1.05);
    EXPECT_EQ(unlockSounds(), 2u);
    // Its own source plays it, so the object is back on.
    EXPECT_TRUE(unlock->gameObject().activeSelf());
    EXPECT_EQ(second.estadoBoton, 1);
    EXPECT_EQ(second.actions, 1);
    seconds(kSoundSeconds + 0.05);
    EXPECT_FALSE(unlock->gameObject().activeSelf());
}

TEST_F(UnlockTest, AFilterButtonIsUnlockedAndMarkedActive) {
    // The update needs this kind to agree with the one the button reports.
    unlock->tipoDeEstadoBoton = TIPO_ESTADO_BOTON::ESTADO_FILTRO;
    auto& filter = button<EstadoBotonFiltro>("FILTRO_PUZZLE");
    // The indicator sits on the button's own object, which is all the unlock is given to find it
    // by.
    auto& indicator = filter.gameObject().addComponent<BotonActivado>();
    watchVideo();
    seconds(1.05);
    EXPECT_EQ(filter.estadoBoton, 1);
    EXPECT_EQ(filter.actions, 1);
    EXPECT_EQ(indicator.indicated, 1);
}

TEST_F(UnlockTest, AButtonOfAnotherKindThanTheUnlockServesIsStoredButNotUpdated) {
    // Neither value is the kind a category button reports. Each pass uses its own key, for example
    // "CAT_7" for the second, so a preference stored by the first pass cannot satisfy the second.
    for (auto kind : {TIPO_ESTADO_BOTON::ESTADO_FILTRO, static_cast<TIPO_ESTADO_BOTON>(7)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        unlock->tipoDeEstadoBoton = kind;
        const std::string key = "CAT_" + std::to_string(static_cast<int>(kind));
        auto& category = button<EstadoCategoriaBloq>(key);
        watchVideo();
        seconds(1.05);
        EXPECT_EQ(engine().prefs().getInt(key, 0), 1);
        EXPECT_EQ(category.actions, 0);
        EXPECT_EQ(category.estadoBoton, 0);
    }
}

TEST_F(UnlockTest, AClosedVideoUnlocksNothing) {
    auto& category = button<EstadoCategoriaBloq>("CAT_MIEDOS");
    AdmobZorvik().ShowRewardVideoVirtual();
    lastRewarded().close();
    frames(2);
    // Waiting past the one-second delay means a late update would be noticed too.
    seconds(1.5);
    // Checks that there is no entry at all; reading with a default of 0 could not tell a stored 0
    // from a missing key.
    EXPECT_FALSE(engine().prefs().has("CAT_MIEDOS"));
    EXPECT_EQ(category.actions, 0);
}

TEST_F(UnlockTest, NombreKeyDesbloqueoSetsTheKeyToUnlock) {
    unlock->NombreKeyDesbloqueo("CAT_TIESOS");
    // Called without a video, a button object or a stepped frame: storing the key depends on none
    // of them.
    unlock->ActivaRegaloRecompensa();
    EXPECT_EQ(engine().prefs().getInt("CAT_TIESOS", 0), 1);
}

} // namespace unlocktest
