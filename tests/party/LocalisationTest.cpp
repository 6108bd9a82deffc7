/*
 * Follows a stored language index, the preference IDIOMA, to the words and pictures a player sees.
 * Most tests write that key, run a frame and read the Text or Image that a component on the same
 * object rewrites. Others add InitialPreferences, which fills the key from the device's locale, or
 * drive the chooser, which writes the key at once and refreshes tagged objects later. Tests that
 * loop over cases build a new engine for each, so preferences and log lines cannot carry over.
 */
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "party/CambioIcono.hpp"
#include "party/Idiomas.hpp"
#include "party/InitialPreferences.hpp"
#include "party/cambioTexto.hpp"
#include "party/idioma.hpp"
#include "platform/DeviceInfo.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using party::cambioTexto;

namespace {

class LocalisationTest : public testkit::EngineTest {
protected:
    // The position in the array is the language index: 0 Spanish, 1 English, 2 French, 3 German, 4
    // Chinese, 5 Italian, 6 Portuguese. The numbers the tests store rely on this order.
    const std::string kAll[7] = {"hola", "hello", "salut", "hallo", "你好", "ciao", "olá"};

    // Builds a label whose text starts as "before", so that an untouched label can be told from a
    // translated one. The variants are written while the BuildScope is still open; it closes on
    // return. The reference handed back points at a component the engine's object holds, so it is
    // good only while that object lives.
    engine::ui::Text& localisedText(const std::string (&variants)[7], const std::string& tag = "") {
        engine::Engine::BuildScope scope(engine());
        auto& o = engine().createObject("Label");
        o.setTag(tag.empty() ? "Untagged" : tag);
        auto& text = o.addComponent<engine::ui::Text>("before");
        o.addComponent<cambioTexto>().setVariants(variants);
        return text;
    }
    void setLanguage(int index) { engine().prefs().setInt("IDIOMA", index); }
};

// An empty variant is replaced by English only from index 2 up: 5 with no Italian shows "hello",
// while 0 or 1 with an empty variant shows an empty text. An index outside 0 to 6, such as 9 or
// -1, leaves the label at "before".
TEST_F(LocalisationTest, EachLanguageShowsItsVariantWithEnglishStandingInForTheLaterOnes) {
    struct Case {
        int language;
        std::string variants[7];
        std::string shown;
    };
    const Case cases[] = {
        {0, {"hola", "hello", "salut", "hallo", "你好", "ciao", "olá"}, "hola"},
        {4, {"hola", "hello", "salut", "hallo", "你好", "ciao", "olá"}, "你好"},
        {6, {"hola", "hello", "salut", "hallo", "你好", "ciao", "olá"}, "olá"},
        {5, {"hola", "hello", "salut", "hallo", "你好", "", "olá"}, "hello"},
        {2, {"hola", "hello", "", "hallo", "你好", "ciao", "olá"}, "hello"},
        {0, {"", "hello", "salut", "hallo", "你好", "ciao", "olá"}, ""},
        {1, {"hola", "", "salut", "hallo", "你好", "ciao", "olá"}, ""},
        {9, {"hola", "hello", "salut", "hallo", "你好", "ciao", "olá"}, "before"},
        {-1, {"hola", "hello", "salut", "hallo", "你好", "ciao", "olá"}, "before"},
    };
    for (const Case& c : cases) {
        testkit::TestEngine fresh;
        fresh->prefs().setInt("IDIOMA", c.language);
        auto& o = fresh->createObject("Label");
        auto& text = o.addComponent<engine::ui::Text>("before");
        o.addComponent<cambioTexto>().setVariants(c.variants);
        fresh.step();
        EXPECT_EQ(text.text, c.shown) << "language " << c.language;
    }
}

// IDIOMA is not written here, so the result comes from the default the component reads with, which
// has to be index 0.
TEST_F(LocalisationTest, NoStoredLanguageMeansSpanish) {
    auto& text = localisedText(kAll);
    t.step();
    EXPECT_EQ(text.text, "hola");
}

TEST_F(LocalisationTest, EnabledTextsFollowAChangeWithinOneFrame) {
    auto& text = localisedText(kAll);
    t.step();
    setLanguage(3);
    t.step();
    EXPECT_EQ(text.text, "hallo");
}

TEST_F(LocalisationTest, TextsFollowEveryChangeOfTheStoreAndPutRightAnIndexSetByHand) {
    auto& text = localisedText(kAll);
    auto& localised = *text.gameObject().getComponent<cambioTexto>();
    t.step();
    setLanguage(3);
    t.step();
    EXPECT_EQ(text.text, "hallo");
    // With the key gone the label must go back to the default, Spanish, and not stay on the last
    // language it read.
    engine().prefs().remove("IDIOMA");
    t.step();
    EXPECT_EQ(text.text, "hola");
    setLanguage(2);
    t.step();
    EXPECT_EQ(text.text, "salut");
    engine().prefs().removeAll();
    t.step();
    EXPECT_EQ(text.text, "hola");
    setLanguage(1);
    // A write to an unrelated key follows the language change within the same frame; it must not
    // hide that change from the label.
    engine().prefs().setInt("OTHER", 7);
    t.step();
    EXPECT_EQ(text.text, "hello");
    // Puts the component's own index and the shown text out of step with the store, which still
    // holds 1. The next frame has to bring back "hello", not variant 4, so the component cannot
    // rely on its own index alone to decide that nothing has changed.
    localised.indexIdioma = 4;
    text.text = "stale";
    t.step();
    EXPECT_EQ(text.text, "hello");
}

TEST_F(LocalisationTest, ATextEnabledAfterAChangeShowsTheNewLanguageAtOnce) {
    auto& text = localisedText(kAll);
    t.step();
    text.gameObject().setActive(false);
    setLanguage(5);
    // Language 5 is already stored during these three frames, yet an inactive object is not
    // updated and keeps its Spanish text.
    t.step(3);
    EXPECT_EQ(text.text, "hola");
    // No frame runs between this call and the check, so enabling the object must itself refresh
    // the text; waiting for the next update would show the old language for a frame.
    text.gameObject().setActive(true);
    EXPECT_EQ(text.text, "ciao"); // before the frame is drawn
}

TEST_F(LocalisationTest, VariantsWrittenBeforeTheFirstEnableAreTheOnesShown) {
    auto& template_ = engine().createObject("Template");
    // Inactive while its components are added and filled, so the first enable comes after both
    // writes. TextoSpain then replaces the Spanish entry that setVariants has just put there.
    template_.setActive(false);
    auto& text = template_.addComponent<engine::ui::Text>("");
    auto& localised = template_.addComponent<cambioTexto>();
    localised.setVariants(kAll);
    localised.TextoSpain = "¿Alguna vez has cantado?";
    template_.setActive(true);
    t.step();
    EXPECT_EQ(text.text, "¿Alguna vez has cantado?");
}

// The Spanish picture decides for the whole set: without it, language 3 shows "logo_en" even
// though "logo_de" is given. An index of 9 leaves the sprite at "start".
TEST_F(LocalisationTest, IconFollowsTheLanguageAndFallsBackToEnglishWithoutASpanishPicture) {
    struct Case {
        bool withSpanish;
        int language;
        std::string shown;
    };
    for (const Case& c :
         {Case{true, 0, "logo_es"}, Case{true, 3, "logo_de"}, Case{true, 1, "logo_en"},
          Case{false, 0, "logo_en"}, Case{false, 3, "logo_en"}, Case{true, 9, "start"}}) {
        testkit::TestEngine fresh;
        fresh->prefs().setInt("IDIOMA", c.language);
        auto& o = fresh->createObject("Logo");
        auto& image = o.addComponent<engine::ui::Image>();
        image.sprite = "start";
        auto& icon = o.addComponent<party::CambioIcono>();
        icon.iconSpain = c.withSpanish ? "logo_es" : "";
        icon.iconIngles = "logo_en";
        icon.iconAleman = "logo_de";
        // The names are assigned after the component was added, so the choice is made by a direct
        // call here and no frame is needed.
        icon.CompruebaIcono();
        EXPECT_EQ(image.sprite, c.shown) << c.withSpanish << " " << c.language;
    }
}

// The part before "-" or "_" picks the language, so "pt-BR" and "pt_PT" both give 6. Chinese also
// depends on what follows: CN, Hans or nothing gives 4, while TW, HK and Hant give English. An
// empty or unknown locale gives English too.
TEST_F(LocalisationTest, AFreshInstallTakesTheDeviceLanguage) {
    const std::pair<std::string, int> cases[] = {
        {"de-DE", 3}, {"ja-JP", 1},   {"zh-TW", 1}, {"zh-Hant", 1}, {"zh-HK", 1},
        {"zh-CN", 4}, {"zh-Hans", 4}, {"zh", 4},    {"pt-BR", 6},   {"pt_PT", 6},
        {"es", 0},    {"fr-CA", 2},   {"it-IT", 5}, {"", 1},        {"xx", 1}};
    for (const auto& [device, index] : cases) {
        testkit::TestEngine fresh;
        // The device's locale has to be registered before the component is added, because the key
        // is read straight afterwards without a frame in between.
        fresh->services().set(std::make_shared<platform::DeviceInfo>(platform::DeviceInfo{device}));
        fresh->createObject("Start").addComponent<party::InitialPreferences>();
        // The fallback of -1 tells a key that was never written from Spanish, which is 0.
        EXPECT_EQ(fresh->prefs().getInt("IDIOMA", -1), index) << device;
    }
}

// The damages are the first index past the end, a negative one, the largest int, and text where a
// number belongs. The device says German, so the expected 3 cannot be mistaken for the Spanish
// default or the English fallback.
TEST_F(LocalisationTest, ADamagedStoredLanguageGivesWayToTheDevicesWithAWarning) {
    const std::function<void(engine::Prefs&)> damages[] = {
        [](engine::Prefs& p) { p.setInt("IDIOMA", 7); },
        [](engine::Prefs& p) { p.setInt("IDIOMA", -1); },
        [](engine::Prefs& p) { p.setInt("IDIOMA", std::numeric_limits<int>::max()); },
        [](engine::Prefs& p) { p.setString("IDIOMA", "de"); },
    };
    for (const auto& damage : damages) {
        testkit::TestEngine fresh;
        damage(fresh->prefs());
        fresh->services().set(std::make_shared<platform::DeviceInfo>(platform::DeviceInfo{"de"}));
        fresh->createObject("Start").addComponent<party::InitialPreferences>();
        EXPECT_EQ(fresh->prefs().getInt("IDIOMA", -1), 3);
        EXPECT_TRUE(fresh.logHas("the stored language is not one of the game's"));
    }
}

TEST_F(LocalisationTest, InitialPreferencesKeepsAChosenLanguageAndTurnsMusicOnAtEveryStart) {
    engine().prefs().setInt("IDIOMA", 5);
    engine().prefs().setInt("music_on", 0);
    engine().prefs().setInt("sound_on", 0);
    // German would give 3, so a 5 afterwards proves that the stored choice was kept.
    engine().services().set(std::make_shared<platform::DeviceInfo>(platform::DeviceInfo{"de"}));
    engine().createObject("Start").addComponent<party::InitialPreferences>();
    EXPECT_EQ(engine().prefs().getInt("IDIOMA"), 5);
    EXPECT_EQ(engine().prefs().getInt("music_on"), 0); // until its first frame
    t.step();
    EXPECT_EQ(engine().prefs().getInt("music_on"), 1);
    EXPECT_EQ(engine().prefs().getInt("sound_on"), 0);
}

TEST_F(LocalisationTest, ChooserStoresTheIndexAndRefreshesTaggedObjectsAfterAFifthOfASecond) {
    auto& text = localisedText(kAll, "TEXTO_IDIOMA");
    auto& logo = engine().createObject("Logo");
    logo.setTag("LOGOTIPO");
    auto& image = logo.addComponent<engine::ui::Image>();
    auto& icon = logo.addComponent<party::CambioIcono>();
    icon.iconSpain = "es";
    icon.iconIngles = "en";
    icon.iconFrances = "fr";
    auto& content = engine().createObject("Content");
    content.transform().localPosition = {0, 900, 0};
    auto& chooser = engine().createObject("Chooser").addComponent<party::idioma>();
    chooser.contentPolitica = content;
    chooser.posicionY = -50;
    t.step();

    chooser.IdiomaFrances();
    EXPECT_EQ(engine().prefs().getInt("IDIOMA"), 2);
    // One frame is shorter than the chooser's delay of 0.2 seconds, so the label has changed by
    // itself while the logo still shows the Spanish picture.
    t.step();
    EXPECT_EQ(text.text, "salut"); // its own per-frame check
    EXPECT_EQ(image.sprite, "es"); // logos wait for the refresh
    // A quarter of a second passes the delay. By then the content has also moved from y 900 to the
    // chooser's posicionY, -50.
    t.advance(0.25);
    EXPECT_EQ(image.sprite, "fr");
    EXPECT_EQ(content.transform().localPosition, (engine::Vec3{0, -50, 0}));
}

// Voice locales use the same index order as the texts; an inserted or swapped language would make
// the voice speak another one than the screen shows.
TEST(IdiomasTest, VoiceLocales) {
    const char* expected[] = {"es-ES", "en-US", "fr-FR", "de-DE", "zh-CN", "it-IT", "pt-BR"};
    for (int i = 0; i < 7; ++i) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(party::idiomas::voiceLocale(i), expected[i]);
    }
}

} // namespace
