/*
 * Reduces a clock reading to its millisecond part: 12.5 seconds gives 500, and negative or
 * non-finite readings give 0.
 */
#include "cardmatch/ListExtensions.hpp"

#include <algorithm>
#include <cmath>

namespace PairFlip {

int ListExtensions::millisecondOf(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        return 0;
    }
    const double milliseconds = std::floor(std::fmod(seconds, 1.0) * 1000.0);
    return std::clamp(static_cast<int>(milliseconds), 0, 999);
}

} // namespace PairFlip
