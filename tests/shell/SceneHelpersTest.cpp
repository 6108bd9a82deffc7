/*
 * Drives small scene components through simulated time: scene changes with and without a music
 * fade, delayed and covered loads, an object that removes itself and an image that fades in. The
 * fixture registers a scene "next" that builds one object, NextScene, so finding that object
 * proves that the load ran. A test fills in the component's public fields before the first step,
 * calls its entry method if it needs one, and then moves the clock to just before and just after
 * the expected moment.
 */
#include "MusicFixture.hpp"
#include "engine/ui/Image.hpp"
#include "shell/Autodestruir.hpp"
#include "shell/CargaTransi.hpp"
#include "shell/CargarEscena.hpp"
#include "shell/VideoFade.hpp"
#include "shell/cambioEscena.hpp"
#include "shell/fadeMusica.hpp"

#include <gtest/gtest.h>

namespace musictest {
namespace {

// Scene changes and timed helpers, with a scene "next" to change to.
class SceneHelpersTest : public MusicFixture {
protected:
    SceneHelpersTest() {
        engine().registerScene("next", [](engine::Engine& e) { e.createObject("NextScene"); });
    }

    bool inNext() { return engine().find("NextScene") != nullptr; }

    // A playing background music whose fader brings it up to full volume within a second.
    GameObject& fadedMusic() {
        // The source's volume and the fader's subirMusica are left alone here, so the rise to full
        // volume rests on the fader's own default direction.
        GameObject& o = engine().createObject("MusicaFondo");
        auto& source = o.addComponent<AudioSource>();
        source.clip = clip("fondo");
        source.loop = true;
        auto& fader = o.addComponent<shell::fadeMusica>();
        fader.tiempoFade = 1;
        fader.volumenMaximo = 1;
        return o;
    }

    shell::cambioEscena& changer(bool withFade, GameObject* music) {
        auto& change = engine().createObject("Cambio").addComponent<shell::cambioEscena>();
        change.activarFadeMusica = withFade;
        change.nombreEscena = "next";
        change.objetoMusicaFondo = music;
        return change;
    }
};

TEST_F(SceneHelpersTest, ASceneChangeWithoutTheMusicFadeLoadsAtOnceAndLeavesTheMusicAlone) {
    GameObject& music = fadedMusic();
    // Kept across the load, to see that nothing touched it.
    engine().dontDestroyOnLoad(music);
    auto& change = changer(false, &music);
    // Longer than the fader's one second, so the music is at full volume before the change is
    // asked for.
    t.advance(1.5);
    // This pointer is read again after the load, which works because the music object was marked
    // to outlive it.
    auto* fader = music.getComponent<shell::fadeMusica>();
    change.irAEscena();
    t.step();
    EXPECT_TRUE(inNext());
    // Still true means the change never turned the fader towards silence.
    EXPECT_TRUE(fader->subirMusica);
}

TEST_F(SceneHelpersTest, ASceneChangeWithTheMusicFadeLoadsOnlyOnceTheMusicIsSilent) {
    GameObject& music = fadedMusic();
    auto& change = changer(true, &music);
    t.advance(1.5);
    auto* source = music.getComponent<AudioSource>();
    // The music has to be loud first, otherwise the checks during the fade-out would prove
    // nothing.
    ASSERT_GT(source->volume, 0.9f);
    change.irAEscena();
    EXPECT_TRUE(change.activar);
    EXPECT_FALSE(music.getComponent<shell::fadeMusica>()->subirMusica);
    // Half of the one-second fade: the music is quieter but still audible, so the load has to
    // wait. The 0.6 seconds added below make 1.1, past the end of the fade.
    t.advance(0.5);
    EXPECT_FALSE(inNext()) << "still fading out";
    // Read before the load, because this music is not marked to outlive its scene and the pointer
    // must not be used afterwards.
    EXPECT_GT(source->volume, 0);
    t.advance(0.6);
    EXPECT_TRUE(inNext());
}

TEST_F(SceneHelpersTest, ASceneChangeAskedForWhileTheMusicFadesOutAlreadyWaitsForNothing) {
    GameObject& music = fadedMusic();
    // Sets the fader falling by hand, so the change finds a fade-out it did not start.
    music.getComponent<shell::fadeMusica>()->subirMusica = false;
    auto& change = changer(true, &music);
    t.step();
    change.irAEscena();
    EXPECT_FALSE(change.activar);
    // Twice the fade time, so a load that was merely waiting for silence would have shown by now.
    t.advance(2);
    EXPECT_FALSE(inNext()) << "the call does nothing when the fader is already fading out";
}

TEST_F(SceneHelpersTest, ADelayedLoadWaitsThreeQuartersOfASecond) {
    auto& load = engine().createObject("Carga").addComponent<shell::CargarEscena>();
    load.nombreEscena = "next";
    t.step();
    load.AbreEscena();
    t.advance(0.7);
    EXPECT_FALSE(inNext());
    t.advance(0.1);
    EXPECT_TRUE(inNext());
}

TEST_F(SceneHelpersTest, TwoPressesWithinTheDelayLoadOnce) {
    int builds = 0;
    engine().registerScene("counted", [&builds](engine::Engine& e) {
        ++builds;
        e.createObject("Counted");
    });
    auto& load = engine().createObject("Carga").addComponent<shell::CargarEscena>();
    load.nombreEscena = "counted";
    // Kept across the load, so a second pending load would still run.
    engine().dontDestroyOnLoad(load.gameObject());
    t.step();
    load.AbreEscena();
    // The second press comes at 0.5 seconds, inside the 0.75 second wait of the first.
    t.advance(0.5);
    load.AbreEscena();
    // Ends 2.0 seconds after the first press. A load started by the second press would be due at
    // 0.5 + 0.75 = 1.25 seconds and would raise the count to 2.
    t.advance(1.5);
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneHelpersTest, ATransitionLoadStartsByItselfAfterItsDelayAndLoadsUnderTheCover) {
    auto& load = engine().createObject("Transi").addComponent<shell::CargaTransi>();
    load.cargaEnSegundos = 1;
    load.scene = "next";
    load.duration = 1;
    // With a delay of 1 and a duration of 1, the cover starts at 1.0 seconds and the load follows
    // at 1.5. The checks fall at 0.9, 1.1 and 1.7 seconds.
    t.advance(0.9);
    EXPECT_EQ(engine().find("TransitionCanvas"), nullptr);
    t.advance(0.2);
    EXPECT_NE(engine().find("TransitionCanvas"), nullptr) << "the fade has begun";
    EXPECT_FALSE(inNext());
    t.advance(0.6);
    EXPECT_TRUE(inNext()) << "loaded once covered, half the duration later";
}

TEST_F(SceneHelpersTest, AnObjectRemovesItselfAfterItsTime) {
    GameObject& o = engine().createObject("Efimero");
    o.addComponent<shell::Autodestruir>().tiempoEjecucion = 0.5f;
    // The Ref turns false once the object is destroyed, so it can be tested after the removal,
    // where the plain reference could not.
    engine::Ref<GameObject> ref(o);
    t.advance(0.4);
    EXPECT_TRUE(ref);
    t.advance(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(SceneHelpersTest, AFadeInReachesFullOpacityAfterItsTimeAndStopsAtNinetyNinePercent) {
    GameObject& o = engine().createObject("Video");
    auto& image = o.addComponent<engine::ui::Image>(engine::Color{0.2f, 0.4f, 0.6f, 1});
    auto& fade = o.addComponent<shell::VideoFade>();
    fade.tiempoFade = 2;
    t.step();
    // The alpha gained per second: 1 / 2 seconds = 0.5, which gives the half opacity expected one
    // second later.
    EXPECT_FLOAT_EQ(fade.unidadConversion, 0.5f);
    EXPECT_LT(image.color.a, 0.02f) << "starts transparent";
    EXPECT_FLOAT_EQ(image.color.r, 0.2f) << "the colour itself stays";
    t.advance(1);
    EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
    EXPECT_FALSE(fade.localizado);
    // About 1.9 seconds in, alpha is near 0.95, still below the finishing threshold. The last 0.1
    // seconds take it over.
    t.advance(0.9);
    EXPECT_FALSE(fade.localizado) << "not yet before two seconds";
    t.advance(0.1);
    EXPECT_TRUE(fade.localizado);
    EXPECT_GE(image.color.a, shell::VideoFade::kDoneAlpha);
    // Compared exactly below, since a fade that kept running would still nudge the value.
    const float done = image.color.a;
    t.advance(1);
    EXPECT_EQ(image.color.a, done) << "no change once done";

    // Hiding has to reset both the flag and the alpha. If either stayed, the next showing would
    // start opaque or would never fade.
    o.setActive(false);
    EXPECT_FALSE(fade.localizado);
    EXPECT_EQ(image.color.a, 0) << "hidden, it waits transparent for the next showing";
    o.setActive(true);
    t.advance(1);
    EXPECT_NEAR(image.color.a, 0.5f, 0.02f) << "and fades in again";
}

} // namespace
} // namespace musictest
