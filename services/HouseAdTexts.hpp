#pragma once

#include <string>
#include <string_view>

namespace services {

// The house-ads network's own words in the language of the party game's language index
// (0 Spanish … 6 Portuguese); English for an unknown text or index.
std::string houseAdText(int language, std::string_view english);

} // namespace services
