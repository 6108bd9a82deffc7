#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether bytes from outside are a picture the game may show: a PNG or a JPEG, within a size in
// pixels, that decodes whole. Nothing else is handed to the picture loader.
class PictureCheck {
public:
    static constexpr int kDefaultMaxSide = 2048;

    explicit PictureCheck(int maxSide = kDefaultMaxSide) : maxSide_(maxSide) {}

    // Empty when the bytes pass, else why not.
    std::string problem(std::string_view bytes) const;

private:
    int maxSide_;
};

} // namespace platform
