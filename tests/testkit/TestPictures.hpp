#pragma once

#include <cstdint>
#include <string>

namespace testkit {

// The bytes of a PNG picture of one colour (0xRRGGBB), for tests that serve or read pictures.
std::string pngPicture(int width, int height, std::uint32_t rgb = 0x3366cc);

} // namespace testkit
