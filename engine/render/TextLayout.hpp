#pragma once

#include "engine/render/TextShaper.hpp"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// A piece of one line set in one face.
struct TextRun {
    FontFace face = FontFace::Latin;
    std::string text;
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int pixelSize = 0;
    int width = 0;  // widest line
    int height = 0; // first line top to last line bottom
    int lineHeight = 0;
    int lineAdvance = 0;
    bool brokeWords = false; // a word wider than the line had to be cut
};

struct LayoutOptions {
    int pixelSize = 16;
    bool bold = false;
    int maxWidth = std::numeric_limits<int>::max(); // wrap width; unlimited: no wrapping
    float lineSpacing = 1;
};

// Breaks a text into lines: at spaces, between Chinese characters and emoji, never before closing
// or after opening punctuation, always at "\n"; words wider than a line are cut between characters.
class TextLayoutBuilder {
public:
    TextLayoutBuilder(std::string_view text, TextShaper& shaper);

    TextLayout layout(const LayoutOptions& options) const;

    // The largest size from maxPixelSize down to minPixelSize whose layout fits `boxWidth` x
    // `boxHeight` without cutting words; minPixelSize when none does.
    TextLayout bestFit(LayoutOptions options, int minPixelSize, int boxWidth, int boxHeight) const;

private:
    struct Unit {
        std::size_t first = 0;      // first cluster
        std::size_t contentEnd = 0; // clusters before the trailing spaces
        std::size_t end = 0;
        bool newlineAfter = false;
    };
    class LineFiller;

    std::vector<Unit> splitUnits() const;

    std::string_view text_;
    TextShaper& shaper_;
    std::vector<TextCluster> clusters_;
    std::vector<FontFace> faces_;
    std::vector<Unit> units_;
};

} // namespace engine::render
