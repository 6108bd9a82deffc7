/*
 * Checks the music on/off setting: the "music_on" preference, the toggles that flip it and the
 * sources tagged "musica" that follow it. A toggle applies the stored value at start and, on a
 * tap, stores the opposite value and updates the sources and toggles it finds by tag. Music is
 * muted through its volume and not stopped, and comes back at the maximum held by the EstadoMusica
 * beside each source. The last test leaves the toggles out and checks what EstadoMusica does by
 * itself.
 */
#include "MusicFixture.hpp"

#include <gtest/gtest.h>

namespace musictest {
namespace {

class MusicToggleTest : public MusicFixture {
protected:
    AudioSource* menu = nullptr;
    AudioSource* extra = nullptr;
    shell::MusicaConmutador* first = nullptr;
    shell::MusicaConmutador* second = nullptr;

    // Two music sources with their own maxima and two toggles; the first frame runs here.
    void build() {
        {
            engine::Engine::BuildScope scope(engine());
            menu = &music("menu", 0.8f);
            extra = &music("extra", 0.5f);
            first = &toggle("AjustesMusica");
            second = &toggle("PausaMusica");
        }
        t.step();
    }
};

// With no stored value the toggles treat the music as on.
TEST_F(MusicToggleTest, FirstStartPlaysEverySourceAtItsOwnMaximumWithTheMarksHidden) {
    build();
    EXPECT_FLOAT_EQ(menu->volume, 0.8f);
    EXPECT_FLOAT_EQ(extra->volume, 0.5f);
    EXPECT_FLOAT_EQ(heard("menu"), 0.8f);
    EXPECT_FLOAT_EQ(heard("extra"), 0.5f);
    EXPECT_FALSE(markShown(*first));
    EXPECT_FALSE(markShown(*second));
    EXPECT_FALSE(prefs().has("music_on")) << "applying the setting does not store it";
}

TEST_F(MusicToggleTest, StoredOffMutesEverySourceAndShowsEveryMark) {
    // Stored before build(), since the setting is applied while the scene starts.
    prefs().setInt("music_on", 0);
    build();
    EXPECT_EQ(menu->volume, 0.0f);
    EXPECT_EQ(extra->volume, 0.0f);
    EXPECT_TRUE(markShown(*first));
    EXPECT_TRUE(markShown(*second));
}

TEST_F(MusicToggleTest, TogglingMutesByVolumeAndTogglingBackRestoresEachSourcesOwnMaximum) {
    build();
    menu->volume = 0.3f; // where a fader left it
    audio->clearEvents();

    first->ConmutaSonido();
    t.step();
    EXPECT_EQ(prefs().getInt("music_on", -1), 0);
    EXPECT_TRUE(markShown(*first));
    EXPECT_TRUE(markShown(*second)) << "every toggle shows the same state";
    // The events were cleared above, so -1 means that no Play was recorded since; the first voice
    // is still going.
    EXPECT_EQ(heard("menu"), -1) << "no new voice was started";
    EXPECT_EQ(stops(), 0u) << "muted, not stopped";
    EXPECT_EQ(menu->volume, 0.0f);
    EXPECT_EQ(extra->volume, 0.0f);
    EXPECT_TRUE(menu->isPlaying());

    // The other toggle switches back on, because the state lives in the preference and not in the
    // toggle that was tapped.
    second->ConmutaSonido();
    t.step();
    EXPECT_EQ(prefs().getInt("music_on", -1), 1);
    EXPECT_FALSE(markShown(*first));
    EXPECT_FALSE(markShown(*second));
    EXPECT_FLOAT_EQ(menu->volume, 0.8f) << "its own maximum, not the fader's 0.3";
    EXPECT_FLOAT_EQ(extra->volume, 0.5f);
    EXPECT_EQ(stops(), 0u);
}

// Only 0 and 1 are acted on. With 7 neither the start nor a tap changes the preference, the volume
// or the marks, so the source stays at 1.0 and not at its maximum of 0.8.
TEST_F(MusicToggleTest, AStoredValueOtherThanZeroOrOneIsLeftAlone) {
    prefs().setInt("music_on", 7);
    build();
    EXPECT_FLOAT_EQ(menu->volume, 1.0f) << "the source keeps its own volume";
    EXPECT_TRUE(markShown(*first)) << "the mark as the scene made it";
    first->ConmutaSonido();
    EXPECT_EQ(prefs().getInt("music_on", -1), 7);
    EXPECT_TRUE(markShown(*first));
    EXPECT_FLOAT_EQ(menu->volume, 1.0f);
}

TEST_F(MusicToggleTest, SourcesAndTogglesAddedLaterAreFoundAtTheNextTap) {
    build();
    // Made after the first frame, so a list of sources and toggles gathered once at the start
    // would miss both.
    AudioSource& late = music("late", 0.6f);
    shell::MusicaConmutador& lateToggle = toggle("LateToggle");
    t.step();
    first->ConmutaSonido();
    EXPECT_EQ(late.volume, 0.0f);
    EXPECT_TRUE(markShown(lateToggle));
    first->ConmutaSonido();
    EXPECT_FLOAT_EQ(late.volume, 0.6f);
}

TEST_F(MusicToggleTest, AHiddenToggleShowsTheCurrentStateWhenItComesBack) {
    build();
    second->gameObject().setActive(false);
    // The hidden toggle's mark goes stale at this tap. It must refresh itself when shown again,
    // which is checked without running a frame.
    first->ConmutaSonido();
    EXPECT_FALSE(markShown(*second)) << "a hidden toggle is not collected";
    second->gameObject().setActive(true);
    EXPECT_TRUE(markShown(*second));
}

TEST_F(MusicToggleTest, AMusicSourceWithoutItsStateComponentIsSkippedWithAWarning) {
    GameObject* bare = nullptr;
    {
        engine::Engine::BuildScope scope(engine());
        menu = &music("menu", 0.8f);
        bare = &engine().createObject("bare");
        bare->setTag("musica");
        bare->addComponent<AudioSource>().volume = 0.4f;
        first = &toggle("AjustesMusica");
    }
    t.step();
    EXPECT_FLOAT_EQ(menu->volume, 0.8f);
    // Without EstadoMusica there is no maximum to apply, so the source keeps its 0.4 while the
    // music is on.
    EXPECT_FLOAT_EQ(bare->getComponent<AudioSource>()->volume, 0.4f);
    EXPECT_TRUE(t.logHas("bare is tagged musica but lacks"));
    first->ConmutaSonido();
    EXPECT_EQ(bare->getComponent<AudioSource>()->volume, 0.0f) << "muting needs no maximum";
}

// The start-up component alone: absent means muted here, unlike the toggle.
TEST_F(MusicToggleTest, EstadoMusicaAloneAppliesTheStoredSettingToItsOwnSource) {
    struct Case {
        const char* stored;
        float expected;
    };
    // Absent and "0" mute, "1" gives the maximum of 0.7, and any other value leaves the source at
    // its default of 1.
    const Case cases[] = {{nullptr, 0.0f}, {"0", 0.0f}, {"1", 0.7f}, {"3", 1.0f}};
    for (const Case& c : cases) {
        // A new engine for each case, so that the value stored by the case before does not carry
        // over.
        testkit::TestEngine fresh;
        fresh->services().set<engine::audio::AudioDevice>(audio);
        if (c.stored) {
            fresh->prefs().setInt("music_on", std::stoi(c.stored));
        }
        AudioSource* source = nullptr;
        AudioSource* otherSource = nullptr;
        {
            // volumenMaximo is set after addComponent, yet the volumes are right as soon as the
            // scope ends, with no frame run. The scope must therefore close before the checks.
            engine::Engine::BuildScope scope(fresh.engine());
            // Both objects share one name and tag, so a lookup by either could not tell them
            // apart; each component has to use the source on its own object.
            for (AudioSource** made : {&source, &otherSource}) {
                GameObject& o = fresh->createObject("menu");
                o.setTag("musica");
                *made = &o.addComponent<AudioSource>();
                o.addComponent<shell::EstadoMusica>().volumenMaximo = 0.7f;
            }
        }
        EXPECT_FLOAT_EQ(source->volume, c.expected) << (c.stored ? c.stored : "absent");
        EXPECT_FLOAT_EQ(otherSource->volume, c.expected)
            << "each source gets its own setting, " << (c.stored ? c.stored : "absent");
    }
}

} // namespace
} // namespace musictest
