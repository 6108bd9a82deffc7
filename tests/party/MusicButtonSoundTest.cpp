/*
 * Checks that a button clicks through an audio source on another object, which it reaches by way
 * of the game controller. A recording device takes the place of real output, registered in the
 * fixture's constructor before a test creates its objects. The tests differ in whether the
 * controller or the button is made first, since the button has to cope with either order.
 */
#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "party/ControlaJuego.hpp"
#include "shell/BuscaPadreSonidos.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::GameObject;

// A category button's click sound goes to the game controller's general sounds source.
class MusicButtonSoundTest : public testkit::EngineTest {
protected:
    // Shared with the engine's services, so the tests can read back what was played.
    std::shared_ptr<engine::audio::RecordingAudioDevice> audio =
        std::make_shared<engine::audio::RecordingAudioDevice>();
    GameObject* sounds = nullptr;

    MusicButtonSoundTest() { engine().services().set<engine::audio::AudioDevice>(audio); }

    void makeGameController() {
        sounds = &engine().createObject("SonidosGenerales");
        sounds->addComponent<engine::audio::AudioSource>().playOnAwake = false;
        GameObject& holder = engine().createObject("ControlaJuego");
        holder.setTag("CONTROLA_JUEGO");
        auto& game = holder.addComponent<party::ControlaJuego>();
        game.objetoSonidos = sounds;
        game.setEnabled(false); // only its fields are read here: no catalogue to build
    }

    shell::BuscaPadreSonidos& button() {
        engine::Engine::BuildScope scope(engine());
        auto& b = engine().createObject("BotonCategoria").addComponent<shell::BuscaPadreSonidos>();
        // The samples are all zero and so silent; the tests look at the recorded calls, not at
        // sound.
        b.sonidoBotonMaster = engine::audio::AudioClip::fromPcm(
            "click", std::vector<std::int16_t>(100), 1, 1000, engine().log());
        return b;
    }
};

TEST_F(MusicButtonSoundTest, TheClickPlaysOnTheGameControllersSoundsAndOutlivesTheButton) {
    makeGameController();
    shell::BuscaPadreSonidos& b = button();
    EXPECT_EQ(b.objetoSonidosGenerales.get(), sounds);
    b.SonarSonidoPadre();
    // Destroyed before the next frame: a source on the button itself would go with it and cut the
    // click off.
    engine().destroy(b.gameObject());
    t.step();
    EXPECT_EQ(audio->lines().front(), "oneshot click 1.00");
    EXPECT_EQ(audio->liveCount(), 1u) << "still sounding";
}

TEST_F(MusicButtonSoundTest, AButtonMadeBeforeTheGameControllerFindsItAtItsFirstClick) {
    shell::BuscaPadreSonidos& b = button();
    // With no controller to be found, the click is dropped without a recorded line, and the failed
    // search must not stop a later click from searching again.
    b.SonarSonidoPadre();
    EXPECT_TRUE(audio->lines().empty());
    makeGameController();
    b.SonarSonidoPadre();
    EXPECT_EQ(audio->lines().size(), 1u);
}

} // namespace
