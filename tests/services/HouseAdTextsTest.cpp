/*
 * Checks the lookup of house ad texts, where the English text is itself the key and language 1
 * returns it unchanged.
 */
#include "services/HouseAdTexts.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HouseAdTextsTest, EveryTextInEveryLanguageAndEnglishOtherwise) {
    const char* texts[] = {"Ad",
                           "Test ad",
                           "Play now",
                           "Play",
                           "Another game by the makers of this one",
                           "Reward in {n} s",
                           "Reward earned ✓"};
    for (const char* text : texts) {
        EXPECT_EQ(services::houseAdText(1, text), text);
        for (int language = 0; language < 7; ++language) {
            EXPECT_FALSE(services::houseAdText(language, text).empty());
        }
        // Numbers outside 0 to 6, on either side, fall back to English.
        EXPECT_EQ(services::houseAdText(9, text), text);
        EXPECT_EQ(services::houseAdText(-1, text), text);
    }
    EXPECT_EQ(services::houseAdText(3, "Play now"), "Jetzt spielen");
    // The placeholder must survive translation, or the seconds could not be filled in.
    EXPECT_NE(services::houseAdText(4, "Reward in {n} s").find("{n}"), std::string::npos);
    // A text with no entry comes back as it was given.
    EXPECT_EQ(services::houseAdText(0, "Something new"), "Something new");
}

} // namespace
