#pragma once

#include "party/TIPO_COINCIDENCIA.hpp"

#include <optional>
#include <string>

namespace party::figures {

// "66,67%": two decimals after a comma, whatever the C library's locale says.
std::string percentageText(float percentage);

// Stars (0..3) for a match percentage against the thresholds of one, two and three stars; none
// for a percentage that is not a number.
std::optional<int> starsFor(float percentage, int minOne, int minTwo, int minThree);

// Agreement of an answer with the larger share; a tie agrees with either answer.
TIPO_COINCIDENCIA outcomeOf(bool pressedYes, int yesShare, int noShare);
bool isMatch(TIPO_COINCIDENCIA outcome);

} // namespace party::figures
