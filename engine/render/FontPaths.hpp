#pragma once

#include <filesystem>

namespace engine::render {

// The font files the game draws with.
struct FontPaths {
    std::filesystem::path latin;
    std::filesystem::path latinBold;
    std::filesystem::path chinese;
    std::filesystem::path emoji;

    // Found through fontconfig: DejaVu Sans (regular and bold), WenQuanYi Micro Hei and Noto Color
    // Emoji by name, else any installed font that covers what the face is for (sans-serif Latin,
    // Chinese, colour emoji). A face nothing covers is left empty.
    static FontPaths system();
};

} // namespace engine::render
