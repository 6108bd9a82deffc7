#pragma once

#include "engine/render/TextClusters.hpp"

#include <string_view>

namespace engine::render {

enum class FontFace { Latin, Chinese, Emoji };

// What text layout needs from fonts: which face draws a cluster and how wide a run is.
class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual FontFace faceFor(const TextCluster& cluster) = 0;
    // Width in pixels of `utf8` set in one face.
    virtual int measure(FontFace face, int pixelSize, bool bold, std::string_view utf8) = 0;
    // Height of one line box in pixels.
    virtual int lineHeight(int pixelSize, bool bold) = 0;
};

} // namespace engine::render
