/*
 * Checks how the controller switches between the main menu and the category screen. Each switch
 * starts a Close animation at once and opens the other screen, with its music, half a second
 * later, so the tests look at the state just before and just after that moment. The clips are
 * created in SetUp and handed over through build's `configure`, before the first frame.
 */
#include "tests/party/CatalogFixture.hpp"

#include <gmock/gmock.h>

namespace catalogtest {
namespace {

class CatalogScreensTest : public CatalogTest {
protected:
    engine::audio::ClipPtr menuMusic;
    engine::audio::ClipPtr categoryMusic;
    engine::audio::ClipPtr menuAppears;

    void SetUp() override {
        // Comes first because clip() and build() both need the engine it creates.
        CatalogTest::SetUp();
        menuMusic = clip("musica-menu");
        categoryMusic = clip("musica-categorias");
        menuAppears = clip("aparece-menu");
        build(2, [&](ControlaJuego& c) {
            c.musicaQueSuenaEnMenu = menuMusic;
            c.musicaQueSuenaCat = categoryMusic;
            c.audioApareceMenu = menuAppears;
        });
    }
    static engine::ui::Animator& animator(GameObject* o) {
        return *o->getComponent<engine::ui::Animator>();
    }
    engine::audio::AudioSource& musicSource() {
        return *music->getComponent<engine::audio::AudioSource>();
    }
};

TEST_F(CatalogScreensTest, TheCatalogueStartsOnTheMainMenu) {
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(categories->activeSelf());
}

TEST_F(CatalogScreensTest, MainMenuToCategoryScreenAfterHalfASecond) {
    content->transform().localPosition.y = 500; // scrolled
    controller->MostrandoCategorias();
    EXPECT_TRUE(animator(menu).isInState("Close"));
    // 0.45 s and then 0.1 s more bracket the half second: nothing may have switched at 0.45,
    // everything must have at 0.55.
    t->advance(0.45);
    EXPECT_FALSE(categories->activeSelf());
    EXPECT_EQ(musicSource().clip, nullptr);
    t->advance(0.1);
    EXPECT_TRUE(categories->activeSelf());
    EXPECT_TRUE(animator(categories).isInState("Open"));
    EXPECT_EQ(musicSource().clip, categoryMusic);
    EXPECT_TRUE(musicSource().isPlaying());
    EXPECT_FLOAT_EQ(content->transform().localPosition.y, -25);
    EXPECT_TRUE(menu->activeSelf()) << "the Close animation takes the menu away, not a hide";
}

TEST_F(CatalogScreensTest, CategoryScreenBackToTheMainMenuAfterHalfASecond) {
    controller->MostrandoCategorias();
    // Lets the first switch finish, so the category screen is really open when the way back
    // begins.
    t->advance(1);
    // Drops earlier sounds, so the one-shot found below can only come from the return to the menu.
    audio->clearEvents();

    controller->MostrandoMenuPrincipal();
    EXPECT_TRUE(animator(categories).isInState("Close"));
    t->advance(0.45);
    EXPECT_TRUE(animator(menu).isInState("Close"));
    EXPECT_EQ(musicSource().clip, categoryMusic);
    t->advance(0.1);
    EXPECT_TRUE(animator(menu).isInState("Open"));
    EXPECT_EQ(musicSource().clip, menuMusic);
    EXPECT_TRUE(musicSource().isPlaying());
    EXPECT_THAT(audio->lines(), ::testing::Contains("oneshot aparece-menu 1.00"));
    EXPECT_TRUE(categories->activeSelf());
}

TEST_F(CatalogScreensTest, AScreenNotOpenIsNotClosedAgain) {
    // Puts the menu in its closed state beforehand; the category screen still has to arrive after
    // the delay.
    animator(menu).play("Close");
    t->step();
    controller->MostrandoCategorias();
    EXPECT_TRUE(animator(menu).isInState("Close"));
    t->advance(0.6);
    EXPECT_TRUE(categories->activeSelf());
}

} // namespace
} // namespace catalogtest
