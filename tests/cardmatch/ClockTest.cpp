/*
 * Runs the game clock down and checks the spoken warnings. A test sets the remaining time, steps
 * frames until the clock text reaches a value, and looks at the lines the voice received. A
 * warning that has spoken stays silent until the next one in the list has been heard.
 */
#include "CardMatchFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Kept in the order they fall due, because one test compares the whole list and others pick a cue
// by index.
const std::vector<std::string> kCues = {
    "Corre. Te quedan 40 segundos",
    "Animo. te quedan 30 segundos",
    "Rapido. 20 segundos",
    "Te quedan 10 segundos",
    "Solo 5 segundos",
    "OHHH. Se termino la partida. Pulsa el Boton Start para comenzar.",
};

class Clock : public cardtest::CardMatchTest {
protected:
    Clock() {
        load();
        startGame();
    }
    std::vector<std::string> cuesSpoken() {
        std::vector<std::string> cues;
        for (const std::string& line : speech->spoken) {
            if (std::find(kCues.begin(), kCues.end(), line) != kCues.end()) {
                cues.push_back(line);
            }
        }
        return cues;
    }
    void runUntilClockShows(const std::string& text) {
        for (int frame = 0; game().copiaTiempo != text; ++frame) {
            // Bounds the wait at 4200 frames, 70 s at 60 frames a second, so a text that never
            // comes fails instead of looping forever.
            ASSERT_LT(frame, 60 * 70) << "the clock never showed " << text;
            t.step();
        }
    }
};

TEST_F(Clock, TheFortySecondCueComesOnceThePreviousFrameShowed40) {
    game().tiempoCronometro = 40.6f;
    runUntilClockShows("40");
    // The text still reads 40 down to 39.5, so it is rounded, not cut. The cue goes by the
    // previous frame's text, hence the extra step below.
    EXPECT_GE(game().tiempoCronometro, 39.5f);
    EXPECT_EQ(speech->count(kCues[0]), 0);
    t.step();
    EXPECT_EQ(speech->count(kCues[0]), 1);
    t.advance(0.8);
    EXPECT_EQ(speech->count(kCues[0]), 1);
}

TEST_F(Clock, ARunDownToZeroSpeaksEachCueOnceInOrderAndLoses) {
    game().tiempoCronometro = 41;
    t.advance(42);
    EXPECT_EQ(cuesSpoken(), kCues);
    EXPECT_TRUE(active("panelHasPerdido"));
}

TEST_F(Clock, TimeWonBackSpeaksACueAgainOnlyAfterTheNextOneHasSpoken) {
    game().tiempoCronometro = 40.6f;
    runUntilClockShows("39");
    game().tiempoCronometro += 3; // back over 40 with the flag still set
    // Refreshes copiaTiempo, which still reads 39; without this step the wait below would end at
    // once.
    t.step();
    runUntilClockShows("39");
    EXPECT_EQ(speech->count(kCues[0]), 1);
    runUntilClockShows("29");
    EXPECT_EQ(speech->count(kCues[1]), 1);
    // The 30 second cue has released the 40 second one, so climbing from about 29 to 41 lets it
    // speak a second time.
    game().tiempoCronometro += 12;
    t.step();
    runUntilClockShows("39");
    EXPECT_EQ(speech->count(kCues[0]), 2);
}

TEST_F(Clock, TheMenuStopsTheClockAndResetsIt) {
    t.advance(2);
    EXPECT_LT(game().tiempoCronometro, 59);
    game().MenuPrincipal();
    t.advance(2);
    // estadoTiempo is true while the clock stands still: two more seconds leave the time at its
    // starting value.
    EXPECT_TRUE(game().estadoTiempo);
    EXPECT_FLOAT_EQ(game().tiempoCronometro, game().tiempoPrincipio);
}

} // namespace
