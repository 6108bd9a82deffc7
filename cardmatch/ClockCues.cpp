/*
 * Matches the clock text and the flag against a table of cues; a match flips the flag, so the same
 * text in the next frame finds nothing.
 */
#include "cardmatch/ClockCues.hpp"

namespace PairFlip {

namespace {

struct Cue {
    std::string_view previous;
    bool robotBefore;
    const char* spoken;
};

// The flag values must alternate down the table, because each cue leaves the value the next one
// needs: "40" turns false into true, which "30" requires. After "0" it is false again, ready for
// "40".
constexpr Cue kCues[] = {
    {"40", false, "Corre. Te quedan 40 segundos"},
    {"30", true, "Animo. te quedan 30 segundos"},
    {"20", false, "Rapido. 20 segundos"},
    {"10", true, "Te quedan 10 segundos"},
    {"5", false, "Solo 5 segundos"},
    {"0", true, "OHHH. Se termino la partida. Pulsa el Boton Start para comenzar."},
};

} // namespace

const char* ClockCues::next(std::string_view previousText, bool& robot) {
    for (const Cue& cue : kCues) {
        if (previousText == cue.previous && robot == cue.robotBefore) {
            robot = !cue.robotBefore;
            return cue.spoken;
        }
    }
    return nullptr;
}

} // namespace PairFlip
