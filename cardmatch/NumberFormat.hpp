#pragma once

#include <string>

namespace PairFlip {

// The number patterns the game's displays use.
namespace NumberFormat {

// "#,##0": whole number with comma thousands separators ("1,250", "-3", "0").
std::string grouped(long long value);
// "#,##0" of a time in seconds: rounded to the nearest second, halves away from zero; what
// rounds to zero shows as "0", never "-0".
std::string seconds(double value);
// "0#": at least two digits ("01", "08", "12").
std::string twoDigits(int value);

} // namespace NumberFormat

} // namespace PairFlip
