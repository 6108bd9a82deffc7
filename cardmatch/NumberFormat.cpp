/*
 * Builds the text for the game's number displays, with separators and padding placed by hand so
 * that the result does not depend on a locale.
 */
#include "cardmatch/NumberFormat.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace PairFlip::NumberFormat {

std::string grouped(long long value) {
    const bool negative = value < 0;
    // Through unsigned, so the most negative value has a magnitude too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1250, three remain
        // before the 2, giving 1,250.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string seconds(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // Far beyond any clock, and inside what llround can answer.
    constexpr double kLimit = 1e15;
    return grouped(std::llround(std::clamp(value, -kLimit, kLimit)));
}

std::string twoDigits(int value) {
    // Widened before abs, since the lowest int has no positive counterpart. The sign is added
    // after padding, so -5 becomes -05.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

} // namespace PairFlip::NumberFormat
