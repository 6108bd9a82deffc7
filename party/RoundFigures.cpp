/*
 * Works out a round's figures: a percentage as text, a star count, and how an answer compares with
 * the two shares. The functions keep no state, and isMatch reads the result of outcomeOf.
 */
#include "party/RoundFigures.hpp"

#include <cstdio>
#include <string_view>

namespace party::figures {

std::string percentageText(float percentage) {
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.2f", static_cast<double>(percentage));
    std::string_view text(fixed);
    // The separator the C library wrote, or a blank some locales put in, ends the integer part.
    std::size_t cut = text.find_first_of(".,\t ");
    std::string_view whole = text.substr(0, cut);
    // "66.67" is cut at 2 and becomes "66" and "67". With no separator, npos + 1 would wrap to 0
    // and repeat the whole text as decimals, so "00" stands in.
    std::string_view decimals = cut == std::string_view::npos ? "00" : text.substr(cut + 1);
    return std::string(whole) + "," + std::string(decimals) + "%";
}

std::optional<int> starsFor(float percentage, int minOne, int minTwo, int minThree) {
    auto p = static_cast<double>(percentage);
    if (p < minOne) {
        return 0;
    }
    if (p >= minOne && p < minTwo) {
        return 1;
    }
    if (p >= minTwo && p < minThree) {
        return 2;
    }
    if (p >= minThree) {
        return 3;
    }
    // Only NaN gets here, since it fails every comparison above. With thresholds 40, 60 and 80,
    // exactly 60 gives two stars.
    return std::nullopt;
}

TIPO_COINCIDENCIA outcomeOf(bool pressedYes, int yesShare, int noShare) {
    if (pressedYes) {
        return yesShare >= noShare ? TIPO_COINCIDENCIA::PULSADO_SI_COINCIDE
                                   : TIPO_COINCIDENCIA::PULSADO_SI_NO_COINCIDE;
    }
    return noShare >= yesShare ? TIPO_COINCIDENCIA::PULSADO_NO_SI_COINCIDE
                               : TIPO_COINCIDENCIA::PULSADO_NO_NO_COINCIDE;
}

bool isMatch(TIPO_COINCIDENCIA outcome) {
    return outcome == TIPO_COINCIDENCIA::PULSADO_SI_COINCIDE ||
           outcome == TIPO_COINCIDENCIA::PULSADO_NO_SI_COINCIDE;
}

} // namespace party::figures
