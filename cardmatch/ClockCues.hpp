#pragma once

#include <string_view>

namespace PairFlip {

// The spoken countdown: a cue for 40, 30, 20, 10, 5 and 0 seconds left, each heard once per pass
// of the clock through its value thanks to a flag that flips with every cue.
class ClockCues {
public:
    // The cue due when the previous frame's clock showed `previousText` and the flag reads
    // `robot` (flipping it), or null.
    static const char* next(std::string_view previousText, bool& robot);
};

} // namespace PairFlip
