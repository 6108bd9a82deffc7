/*
 * Checks how shell::fadeMusica moves the volume of an AudioSource up to volumenMaximo, or down to
 * a bound or to silence. The tests build their objects inside a BuildScope, run a first frame in
 * which the fader starts, then advance time and compare the volume with rate times seconds.
 * Tolerances are counted in frames because the volume moves in one step per frame. The last two
 * tests add the stored music setting and the toggle, both of which must win over a running fade.
 */
#include "MusicFixture.hpp"
#include "shell/fadeMusica.hpp"

#include <gtest/gtest.h>

namespace musictest {
namespace {

class MusicFaderTest : public MusicFixture {
protected:
    // One frame in seconds, so a fade rate times kFrame is the volume change of a single frame.
    static constexpr float kFrame = static_cast<float>(testkit::TestEngine::kStep);

    AudioSource* source = nullptr;
    shell::fadeMusica* fader = nullptr;

    // A playing source named `name` with a fader on the same object.
    shell::fadeMusica& makeFader(const std::string& name, bool fadeIn, float maximum, float seconds,
                                 float bound) {
        GameObject& o = engine().createObject(name);
        source = &o.addComponent<AudioSource>();
        source->clip = clip(name);
        source->loop = true;
        fader = &o.addComponent<shell::fadeMusica>();
        fader->subirMusica = fadeIn;
        fader->volumenMaximo = maximum;
        fader->tiempoFade = seconds;
        // The level at which a fade-out stops; 0 lets it run on to silence.
        fader->x = bound;
        return *fader;
    }

    // One faded source; its first frame runs here.
    void build(bool fadeIn, float maximum, float seconds, float bound = 0) {
        {
            engine::Engine::BuildScope scope(engine());
            makeFader("musica", fadeIn, maximum, seconds, bound);
        }
        t.step();
    }

    static float volumeOf(const shell::fadeMusica& f) {
        return f.gameObject().getComponent<AudioSource>()->volume;
    }
};

TEST_F(MusicFaderTest, AFadeInRisesByVolumeOverTimePerSecondAndStopsOnceAboveItsMaximum) {
    build(true, 0.8f, 2);
    // The rate is volumenMaximo / tiempoFade, here 0.8 / 2 = 0.4 per second.
    EXPECT_FLOAT_EQ(fader->valorUnidad, 0.4f);
    const float afterFirstFrame = source->volume;
    t.advance(1.0);
    EXPECT_NEAR(source->volume - afterFirstFrame, 0.4f, 0.4f * kFrame + 1e-4f);
    // This makes 2.5 s in all, past the 2 s that 0.8 takes at 0.4 per second. The fader stops only
    // once the volume is above the maximum, so the last step overshoots.
    t.advance(1.5);
    const float top = source->volume;
    EXPECT_GT(top, 0.8f);
    EXPECT_LE(top, 0.8f + 0.4f * kFrame + 1e-4f) << "one frame's change past the maximum at most";
    t.advance(1.0);
    EXPECT_EQ(source->volume, top) << "and there it stays";
    EXPECT_FLOAT_EQ(heard("musica"), top);
}

TEST_F(MusicFaderTest, AFadeOutStopsJustBelowItsBoundOrGoesOnToSilence) {
    shell::fadeMusica* toFifth = nullptr;
    shell::fadeMusica* toSilence = nullptr;
    {
        engine::Engine::BuildScope scope(engine());
        toFifth = &makeFader("hasta02", false, 0.8f, 2, 0.2f);
        toSilence = &makeFader("hasta0", false, 0.8f, 2, 0);
    }
    t.step();
    EXPECT_NEAR(volumeOf(*toFifth), 0.8f - 0.4f * kFrame, 1e-4f) << "starts at the maximum";
    // At 0.4 per second, 0.8 falls to 0.2 in 1.5 s and to 0 in 2 s, so both fades are over after 3
    // s.
    t.advance(3.0);
    EXPECT_LT(volumeOf(*toFifth), 0.2f);
    EXPECT_GE(volumeOf(*toFifth), 0.2f - 0.4f * kFrame - 1e-4f);
    EXPECT_EQ(volumeOf(*toSilence), 0.0f) << "and never below";
}

TEST_F(MusicFaderTest, ClearingSubirMusicaTurnsAFinishedFadeInIntoAFadeOut) {
    build(true, 0.8f, 2);
    t.advance(2.5);
    fader->subirMusica = false;
    t.advance(1.0);
    // One second down from about 0.8 leaves 0.4. Of the two frames allowed, one covers the
    // overshoot of the fade-in.
    EXPECT_NEAR(source->volume, 0.4f, 0.4f * kFrame * 2);
}

TEST_F(MusicFaderTest, AFaderWithoutItsOwnSourceFadesTheObjectItNames) {
    GameObject* other = nullptr;
    {
        engine::Engine::BuildScope scope(engine());
        other = &engine().createObject("otra");
        source = &other->addComponent<AudioSource>();
        fader = &engine().createObject("fader").addComponent<shell::fadeMusica>();
        // The fader's own object has no AudioSource, so the one on this object is used.
        fader->musicaSonando = other;
        fader->volumenMaximo = 0.5f;
        fader->tiempoFade = 1;
    }
    t.step();
    t.advance(0.5);
    // A maximum of 0.5 over 1 s is half way, at 0.25, after 0.5 s.
    EXPECT_NEAR(source->volume, 0.25f, 0.5f * kFrame * 2);
}

TEST_F(MusicFaderTest, ANonPositiveFadeTimeSetsTheMaximumAtOnceWithAWarning) {
    build(true, 0.6f, 0);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    EXPECT_TRUE(t.logHas("tiempoFade is not positive"));
    t.advance(1.0);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
}

// The player's "off" must hold against a fade: the toggle would otherwise mute a faded source
// for one frame only.
TEST_F(MusicFaderTest, MusicSwitchedOffStaysSilentUnderAFadeIn) {
    prefs().setInt("music_on", 0);
    build(true, 0.8f, 2);
    t.advance(1.0);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_EQ(heard("musica"), 0.0f);
}

TEST_F(MusicFaderTest, TheToggleMutesASourceThatIsFadingIn) {
    shell::MusicaConmutador* toggleOne = nullptr;
    {
        engine::Engine::BuildScope scope(engine());
        GameObject& o = engine().createObject("menu");
        o.setTag("musica");
        source = &o.addComponent<AudioSource>();
        source->clip = clip("menu");
        source->loop = true;
        // The toggle takes the volume to restore from this component, not from the fader.
        o.addComponent<shell::EstadoMusica>().volumenMaximo = 0.8f;
        fader = &o.addComponent<shell::fadeMusica>();
        fader->volumenMaximo = 0.8f;
        fader->tiempoFade = 2;
        toggleOne = &toggle("AjustesMusica");
    }
    t.step();
    t.advance(0.5);
    toggleOne->ConmutaSonido();
    t.advance(1.0);
    EXPECT_EQ(source->volume, 0.0f);
    toggleOne->ConmutaSonido();
    t.step();
    // The fade had only reached about 0.2 when it was muted, so switching on jumps to the maximum
    // instead of resuming there.
    EXPECT_GE(source->volume, 0.8f) << "back at its maximum";
}

} // namespace
} // namespace musictest
