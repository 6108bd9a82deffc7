/*
 * Turns text into lines of runs, each run in a single font face. The constructor does the work
 * that does not depend on size: it splits clusters, picks their faces and groups them into units
 * that should stay on one line. A layout then places the units one after another through a line
 * filler, which measures a candidate line before accepting it. Best fit repeats that step at
 * several sizes on the same units.
 */
#include "engine/render/TextLayout.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

// Fills one line at a time. Widths are measured on the same runs that will be drawn, so a line
// that fits when measured fits when drawn.
class TextLayoutBuilder::LineFiller {
public:
    LineFiller(const TextLayoutBuilder& builder, const LayoutOptions& options, TextLayout& out)
        : builder_(builder), options_(options), out_(out) {}

    // Looks at drawn content only, so a line holding nothing but leading spaces still counts as
    // empty.
    bool empty() const { return accepted_.empty(); }

    // Width of the line if its content went up to cluster `end`.
    int widthTo(std::size_t end) {
        // Starts from the pieces with trailing spaces, since those count once content follows. The
        // line itself is not changed, so several ends can be tried before one is accepted.
        candidate_ = pieces_;
        for (std::size_t c = end_; c < end; ++c) {
            append(candidate_, c);
        }
        int width = 0;
        for (Piece& piece : candidate_) {
            // Pieces that did not change keep their width, so usually only the tail is measured
            // again.
            if (!piece.measured) {
                piece.width = builder_.shaper_.measure(piece.face, options_.pixelSize,
                                                       options_.bold, textOf(piece));
                piece.measured = true;
            }
            width += piece.width;
        }
        candidateWidth_ = width;
        return width;
    }

    // Takes the content measured by the last widthTo.
    void accept(std::size_t end) {
        // Must follow a widthTo with the same `end`; otherwise the pieces and `end_` would
        // disagree.
        pieces_ = candidate_;
        accepted_ = candidate_;
        acceptedWidth_ = candidateWidth_;
        end_ = end;
    }

    // Takes spaces that count only when more content follows on this line.
    void extendTo(std::size_t end) {
        // The spaces go into `pieces_` but not `accepted_`: "foo " at a line's end is drawn as
        // "foo", while a following "bar" is measured as "foo bar".
        for (std::size_t c = end_; c < end; ++c) {
            append(pieces_, c);
        }
        end_ = std::max(end_, end);
    }

    // With nothing accepted this adds a line without runs, which is how blank lines keep their
    // height. Clearing `pieces_` as well drops the spaces at the break.
    void finish() {
        TextLine line;
        for (const Piece& piece : accepted_) {
            line.runs.push_back({piece.face, std::string(textOf(piece)), piece.width});
        }
        line.width = acceptedWidth_;
        out_.lines.push_back(std::move(line));
        pieces_.clear();
        accepted_.clear();
        acceptedWidth_ = 0;
    }

    // Newline clusters belong to no unit; without this jump they would be added to the next line's
    // text.
    void skipTo(std::size_t cluster) { end_ = cluster; }

private:
    struct Piece {
        FontFace face;
        std::size_t first;
        std::size_t end;
        int width = 0;
        bool measured = false;
    };

    void append(std::vector<Piece>& pieces, std::size_t cluster) const {
        const FontFace face = builder_.faces_[cluster];
        if (!pieces.empty() && pieces.back().face == face) {
            pieces.back().end = cluster + 1;
            // The joined text has to be measured as a whole, because its width need not be the sum
            // of its parts.
            pieces.back().measured = false;
        } else {
            pieces.push_back({face, cluster, cluster + 1});
        }
    }

    std::string_view textOf(const Piece& piece) const {
        const std::size_t begin = builder_.clusters_[piece.first].begin;
        return builder_.text_.substr(begin, builder_.clusters_[piece.end - 1].end - begin);
    }

    const TextLayoutBuilder& builder_;
    const LayoutOptions& options_;
    TextLayout& out_;
    std::vector<Piece> pieces_; // the line so far, trailing spaces included
    std::vector<Piece> candidate_;
    std::vector<Piece> accepted_; // the line as it will be drawn
    int candidateWidth_ = 0;
    int acceptedWidth_ = 0;
    std::size_t end_ = 0;
};

TextLayoutBuilder::TextLayoutBuilder(std::string_view text, TextShaper& shaper)
    : text_(text), shaper_(shaper), clusters_(splitClusters(text)) {
    faces_.reserve(clusters_.size());
    for (const TextCluster& cluster : clusters_) {
        faces_.push_back(shaper_.faceFor(cluster));
    }
    units_ = splitUnits();
}

// A unit is content up to contentEnd, then spaces up to end. "foo bar\n" gives foo with (0, 3, 4)
// and bar with (4, 7, 7) and newlineAfter. A newline directly after another gives a unit without
// content, hence a blank line.
std::vector<TextLayoutBuilder::Unit> TextLayoutBuilder::splitUnits() const {
    const std::size_t n = clusters_.size();
    auto kind = [&](std::size_t c) { return clusters_[c].kind; };
    auto isBlank = [&](std::size_t c) {
        return kind(c) == BreakKind::Space || kind(c) == BreakKind::Newline;
    };
    std::vector<Unit> units;
    std::size_t i = 0;
    while (i < n) {
        Unit unit;
        unit.first = i;
        std::size_t j = i;
        while (true) {
            bool atBreak = false;
            while (j < n && !isBlank(j)) {
                ++j;
                if (j < n && !isBlank(j) && breakAllowedBetween(clusters_[j - 1], clusters_[j])) {
                    atBreak = true;
                    break;
                }
            }
            std::size_t k = j;
            while (k < n && kind(k) == BreakKind::Space) {
                ++k;
            }
            // Spaces inside French guillemets and before "?" or "!" do not open a break.
            const bool keepTogether =
                k < n && (kind(k) == BreakKind::Closing ||
                          (j > unit.first && kind(j - 1) == BreakKind::Opening));
            // Turns the spaces into content and goes on scanning, so "« mot »" comes out as one
            // unit. A real break found earlier, or a newline after the spaces, still ends the
            // unit.
            if (!atBreak && k > j && keepTogether && kind(k) != BreakKind::Newline) {
                j = k;
                continue;
            }
            unit.contentEnd = j;
            unit.end = k;
            break;
        }
        i = unit.end;
        if (i < n && kind(i) == BreakKind::Newline) {
            unit.newlineAfter = true;
            ++i;
        }
        units.push_back(unit);
    }
    return units;
}

TextLayout TextLayoutBuilder::layout(const LayoutOptions& options) const {
    TextLayout out;
    out.pixelSize = options.pixelSize;
    LineFiller line(*this, options, out);
    auto fits = [&](int width) { return width <= options.maxWidth; };
    // A mail address too long for a line breaks after its "@" rather than anywhere.
    const auto afterAt = [&](const Unit& unit) -> std::size_t {
        // The bounds demand something before and after the "@", so the result is at least 2 and 0
        // can mean none.
        for (std::size_t c = unit.first + 1; c + 1 < unit.contentEnd; ++c) {
            if (clusters_[c].base == U'@') {
                return c + 1;
            }
        }
        return 0;
    };
    for (const Unit& unit : units_) {
        line.skipTo(unit.first);
        if (unit.contentEnd > unit.first) {
            int width = line.widthTo(unit.contentEnd);
            // Tries again on a fresh line, where the spaces before the unit no longer count.
            if (!fits(width) && !line.empty()) {
                line.finish();
                width = line.widthTo(unit.contentEnd);
            }
            const std::size_t at = fits(width) ? 0 : afterAt(unit);
            std::size_t from = unit.first;
            // If even the part up to "@" is too wide, `width` keeps its old value and the unit is
            // split by clusters below.
            if (at != 0 && fits(line.widthTo(at))) {
                line.accept(at);
                line.finish();
                from = at;
                width = line.widthTo(unit.contentEnd);
            }
            if (fits(width)) {
                line.accept(unit.contentEnd);
            } else {
                // Not set for a split after "@", so best fit accepts a size that needs one.
                out.brokeWords = true;
                for (std::size_t c = from; c < unit.contentEnd; ++c) {
                    // An empty line takes a cluster even when it is too wide, so the loop goes
                    // forward at any maxWidth. With clusters 10 wide and a limit of 25, "abcde"
                    // becomes ab, cd, e.
                    if (!fits(line.widthTo(c + 1)) && !line.empty()) {
                        line.finish();
                        // Measured again because the candidate still holds the line just finished,
                        // and accepting it would repeat that text.
                        line.widthTo(c + 1);
                    }
                    line.accept(c + 1);
                }
            }
        }
        line.extendTo(unit.end);
        if (unit.newlineAfter) {
            line.finish();
        }
    }
    // Closes the last line. Text ending in a newline gets an empty line after it, while empty text
    // has no units and gets no lines.
    if (!units_.empty()) {
        line.finish();
    }
    out.lineHeight = shaper_.lineHeight(options.pixelSize, options.bold);
    const float spacing =
        std::isfinite(options.lineSpacing) ? std::max(options.lineSpacing, 0.0f) : 1.0f;
    out.lineAdvance = static_cast<int>(std::lround(static_cast<float>(out.lineHeight) * spacing));
    for (const TextLine& l : out.lines) {
        out.width = std::max(out.width, l.width);
    }
    if (!out.lines.empty()) {
        // The last line counts with its full height: three lines of height 20 at spacing 1.5
        // advance by 30 and give 80.
        out.height = static_cast<int>(out.lines.size() - 1) * out.lineAdvance + out.lineHeight;
    }
    return out;
}

// Binary search for the largest size that fits, relying on larger sizes not fitting once a smaller
// one fails. From 10 to 20 it tries 15; if that fits, 18; if that does not, 16 and then perhaps
// 17.
TextLayout TextLayoutBuilder::bestFit(LayoutOptions options, int minPixelSize, int boxWidth,
                                      int boxHeight) const {
    int low = std::max(1, minPixelSize);
    // A minimum above the requested size wins, and is then the only size tried.
    int high = std::max(low, options.pixelSize);
    const int smallest = low;
    TextLayout best;
    bool found = false;
    while (low <= high) {
        options.pixelSize = low + (high - low) / 2;
        TextLayout candidate = layout(options);
        if (candidate.height <= boxHeight && candidate.width <= boxWidth && !candidate.brokeWords) {
            best = std::move(candidate);
            found = true;
            low = options.pixelSize + 1;
        } else {
            high = options.pixelSize - 1;
        }
    }
    // When no size fits, the smallest is used anyway, so the result may be larger than the box or
    // have split words.
    if (!found) {
        options.pixelSize = smallest;
        best = layout(options);
    }
    return best;
}

} // namespace engine::render
