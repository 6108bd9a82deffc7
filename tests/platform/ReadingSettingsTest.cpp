// The shared reading settings: stored under their own keys, applied to the canvas at once, and
// never touching anything else that is stored.
#include "platform/ReadingSettings.hpp"

#include "engine/Prefs.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

namespace reading = platform::reading;

TEST(ReadingSettings, StepsThroughTheSizesAndTogglesContrastLeavingProgressAlone) {
    testkit::TestEngine t;
    engine::ui::UiSystem& ui = engine::ui::installUi(t.engine());
    engine::Prefs& prefs = t->prefs();
    // Two stored values that have nothing to do with reading; they are compared again at the end,
    // after each setting has been changed.
    prefs.setInt("CAT_GENERAL", 42);
    prefs.setString("GroupNames", "Ana|Luis");
    reading::apply(t.engine());
    EXPECT_EQ(ui.readability().textScale, 1);
    EXPECT_FALSE(ui.readability().highContrast);

    // The step goes round 1, 2, 0: for i = 1 it is (1 + 1) % 3 = 2 with scale 1.5, for i = 2 it is
    // 3 % 3 = 0 and the scale is back at 1. These floats are exact in binary, so plain equality
    // works.
    const float sizes[] = {1.25f, 1.5f, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reading::nextTextStep(t.engine()), (i + 1) % 3);
        EXPECT_EQ(ui.readability().textScale, sizes[i]);
        EXPECT_EQ(prefs.getInt(reading::kTextKey), (i + 1) % 3);
    }
    EXPECT_TRUE(reading::toggleContrast(t.engine()));
    EXPECT_TRUE(ui.readability().highContrast);
    EXPECT_EQ(prefs.getInt(reading::kContrastKey), 1);
    EXPECT_FALSE(reading::toggleContrast(t.engine()));
    EXPECT_FALSE(ui.readability().highContrast);

    EXPECT_EQ(prefs.getInt("CAT_GENERAL"), 42);
    EXPECT_EQ(prefs.getString("GroupNames"), "Ana|Luis");
}

TEST(ReadingSettings, StoredNumbersOutOfRangeReadAsOff) {
    testkit::TestEngine t;
    engine::ui::UiSystem& ui = engine::ui::installUi(t.engine());
    // Text steps run from 0 to 2, so 3 is the first past the end. Contrast is stored as 1 when on,
    // and other nonzero numbers do not switch it on.
    for (const int bad : {-1, 3, 1000}) {
        t->prefs().setInt(reading::kTextKey, bad);
        t->prefs().setInt(reading::kContrastKey, bad);
        reading::apply(t.engine());
        EXPECT_EQ(ui.readability().textScale, 1) << bad;
        EXPECT_FALSE(ui.readability().highContrast) << bad;
    }
    // A setting stored as text is not a number at all.
    t->prefs().setString(reading::kTextKey, "2");
    // A text "2" would be a valid step if it were converted, so 0 shows that it is not.
    EXPECT_EQ(reading::textStep(t->prefs()), 0);
}

} // namespace
