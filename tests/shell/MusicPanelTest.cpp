/*
 * Checks a panel that swaps the clip of the menu's music source for its own track and puts the
 * menu track back when it goes. Both tracks play through the one source, so the tests read the
 * clips the audio device was told to start, in order. build() runs the first frame, and a panel
 * built hidden does its swap later, when a test first shows it.
 */
#include "MusicFixture.hpp"
#include "shell/CambiandoMusicaPanel.hpp"

#include <gtest/gtest.h>

namespace musictest {
namespace {

class MusicPanelTest : public MusicFixture {
protected:
    AudioSource* menuMusic = nullptr;
    GameObject* panel = nullptr;

    // The menu music playing, and a panel that swaps it for its own track.
    void build(bool panelShown = true) {
        {
            engine::Engine::BuildScope scope(engine());
            menuMusic = &music("menu", 0.8f);
            panel = &engine().createObject("PanelCategoria");
            auto& swap = panel->addComponent<shell::CambiandoMusicaPanel>();
            swap.objetoMusicaMenu = &menuMusic->gameObject();
            swap.musicaMenu = menuMusic->clip;
            swap.musicaPanel = clip("panel");
            panel->setActive(panelShown);
        }
        t.step();
    }

    // Names of the clips started since the events were last cleared, oldest first.
    std::vector<std::string> started() const {
        std::vector<std::string> clips;
        for (const auto& e : audio->events()) {
            if (e.kind == engine::audio::AudioEvent::Kind::Play) {
                clips.push_back(e.clip);
            }
        }
        return clips;
    }
};

TEST_F(MusicPanelTest, ThePanelTrackPlaysOnceAndEveryHidingBringsTheMenuTrackBack) {
    build(false);
    // Drops the start of the menu music in build(), so that only the panel's doing is compared.
    audio->clearEvents();
    panel->setActive(true);
    t.step();
    EXPECT_EQ(started(), (std::vector<std::string>{"panel"}));
    EXPECT_EQ(menuMusic->clip->name(), "panel");

    panel->setActive(false);
    // Checked with no frame in between: the menu track must restart during the hiding itself.
    EXPECT_EQ(started(), (std::vector<std::string>{"panel", "menu"}));
    panel->setActive(true);
    t.step();
    EXPECT_EQ(started(), (std::vector<std::string>{"panel", "menu"}))
        << "showing it again keeps the menu track";
    panel->setActive(false);
    // The swap happens on the first showing only, but each hiding restarts the menu track, even
    // when it was already playing.
    EXPECT_EQ(started(), (std::vector<std::string>{"panel", "menu", "menu"}));
}

TEST_F(MusicPanelTest, ClosingThePanelForGoodBringsTheMenuTrackBack) {
    build();
    audio->clearEvents();
    // Destroying a shown panel must restore the track just as hiding it does.
    engine().destroy(*panel);
    t.step();
    EXPECT_EQ(started(), (std::vector<std::string>{"menu"}));
    EXPECT_TRUE(menuMusic->isPlaying());
}

TEST_F(MusicPanelTest, MutedMusicStaysMutedWithTheSwappedTrack) {
    prefs().setInt("music_on", 0);
    build();
    // heard() gives 0 here and not -1: the new track does start a voice, but a silent one.
    EXPECT_EQ(heard("panel"), 0.0f);
    panel->setActive(false);
    t.step();
    EXPECT_EQ(heard("menu"), 0.0f);
}

TEST_F(MusicPanelTest, WithoutAMusicObjectThePanelSwapsNothing) {
    build(false);
    panel->getComponent<shell::CambiandoMusicaPanel>()->objetoMusicaMenu = nullptr;
    audio->clearEvents();
    panel->setActive(true);
    t.step();
    panel->setActive(false);
    EXPECT_TRUE(started().empty());
}

TEST_F(MusicPanelTest, TheSceneEndingWithThePanelOpenLeavesNoDanglingMusic) {
    build();
    // The music goes first, so the panel has no source left to restore when it is destroyed in
    // turn.
    engine().destroy(menuMusic->gameObject());
    engine().destroy(*panel);
    t.step();
    EXPECT_EQ(audio->liveCount(), 0u);
}

} // namespace
} // namespace musictest
