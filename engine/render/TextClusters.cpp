/*
 * Cuts UTF-8 text into clusters and decides where a line may break between two of them. A cluster
 * starts with one decoded code point and takes in the marks, selectors, joined parts or second
 * flag half that follow; what it meets on the way settles whether it is shown as emoji. That
 * result and the base code point give its break kind, which is all the break rule looks at.
 * Clusters follow one another without gaps in the bytes.
 */
#include "engine/render/TextClusters.hpp"

#include "engine/render/Utf8.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::render {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool inRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool isRegionalIndicator(char32_t c) {
    return inRange(c, 0x1F1E6, 0x1F1FF);
}

bool isSkinTone(char32_t c) {
    return inRange(c, 0x1F3FB, 0x1F3FF);
}

// Code points drawn as part of the cluster before them.
bool extendsCluster(char32_t c) {
    return inRange(c, 0x0300, 0x036F) || inRange(c, 0x1AB0, 0x1AFF) || inRange(c, 0x1DC0, 0x1DFF) ||
           inRange(c, 0x20D0, 0x20FF) || inRange(c, 0xFE00, 0xFE0F) || inRange(c, 0xFE20, 0xFE2F) ||
           inRange(c, 0x3099, 0x309A) || isSkinTone(c) || inRange(c, 0xE0020, 0xE007F) ||
           inRange(c, 0xE0100, 0xE01EF) || c == kZeroWidthJoiner;
}

// Symbols below U+1F000 that show as emoji by default (Unicode Emoji_Presentation).
bool hasEmojiPresentation(char32_t c) {
    // The array size is set by hand and has to match the list: a spare slot would be a pair of
    // zeros and match U+0000. Entries reach U+1F201 because the block test below starts only at
    // U+1F300.
    static constexpr std::array<std::pair<char32_t, char32_t>, 39> kRanges{{
        {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
        {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
        {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},
        {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},
        {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
        {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
        {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
        {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
        {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
        {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201},
    }};
    if (c >= 0x1F300) {
        return c <= 0x1FAFF;
    }
    return std::any_of(kRanges.begin(), kRanges.end(),
                       [c](const auto& range) { return inRange(c, range.first, range.second); });
}

// Kana, Hangul and fullwidth forms are included, so they break between characters just as Chinese
// does.
bool isIdeographic(char32_t c) {
    return inRange(c, 0x1100, 0x11FF) || inRange(c, 0x2E80, 0x2FFF) || inRange(c, 0x3001, 0x4DBF) ||
           inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0xA000, 0xA4CF) || inRange(c, 0xAC00, 0xD7AF) ||
           inRange(c, 0xF900, 0xFAFF) || inRange(c, 0xFE30, 0xFE4F) || inRange(c, 0xFF00, 0xFFEF) ||
           inRange(c, 0x20000, 0x3FFFF);
}

bool isClosing(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!),.:;?]}%\u00BB\u203A\u2019\u201D\u00B0\u2030\u2026\u2025\u3001\u3002\uFF0C\uFF0E"
        U"\uFF1A\uFF1B\uFF1F\uFF01\uFF09\uFF3D\uFF5D\u3015\u3009\u300B\u300D\u300F\u3011\u3017"
        U"\u3019\u301B\u301E\uFF61\uFF64\u30FB\u30FC\uFF5E\uFF05\u2103";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isOpening(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\u00AB\u2039\u2018\u201C\u00BF\u00A1$\u00A3\u00A5\u20AC\uFF08\uFF3B\uFF5B\u3014"
        U"\u3008\u300A\u300C\u300E\u3010\u3016\u3018\u301A\u301D";
    return kOpening.find(c) != std::u32string_view::npos;
}

// The order of the tests matters. Marks such as U+3002 and U+FF0C also lie in the ideographic
// ranges, so they must be caught as closing first. U+00A0 is not among the spaces and ends as
// Normal, which holds its neighbours together.
BreakKind kindOf(char32_t c, bool emoji) {
    if (c == '\n' || c == '\r') {
        return BreakKind::Newline;
    }
    if (c == ' ' || c == '\t' || c == 0x3000 || c == 0x2002 || c == 0x2003 || c == 0x2009) {
        return BreakKind::Space;
    }
    if (isClosing(c)) {
        return BreakKind::Closing;
    }
    if (isOpening(c)) {
        return BreakKind::Opening;
    }
    if (c == '-' || c == 0x2010 || c == 0x2013 || c == 0x2014 || c == '/') {
        return BreakKind::Hyphen;
    }
    if (emoji || isIdeographic(c)) {
        return BreakKind::Ideographic;
    }
    return BreakKind::Normal;
}

} // namespace

std::vector<TextCluster> splitClusters(std::string_view text) {
    std::vector<TextCluster> clusters;
    std::size_t pos = 0;
    while (pos < text.size()) {
        TextCluster cluster;
        cluster.begin = pos;
        cluster.base = decodeUtf8(text, pos);
        bool emoji = hasEmojiPresentation(cluster.base);
        bool textStyle = false;
        bool joinNext = false;
        bool pairedFlag = false;
        // CR LF becomes one cluster, so it forces one line break instead of two.
        if (cluster.base == '\r' && pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
        while (cluster.base != '\n' && cluster.base != '\r' && pos < text.size()) {
            // Decoding moves a copy of the position, so a code point that does not belong here is
            // left to start the next cluster.
            std::size_t next = pos;
            const char32_t c = decodeUtf8(text, next);
            // Only one second half is taken, so four regional indicators in a row become two
            // flags: the third finds pairedFlag set and ends the cluster.
            const bool flagHalf =
                isRegionalIndicator(cluster.base) && isRegionalIndicator(c) && !pairedFlag;
            // After a zero width joiner the next code point is taken whatever it is. U+1F468
            // U+200D U+1F469 stays one cluster this way, though the last one does not extend
            // clusters by itself.
            if (!joinNext && !extendsCluster(c) && !flagHalf) {
                break;
            }
            pairedFlag = pairedFlag || flagHalf;
            joinNext = c == kZeroWidthJoiner;
            // Covers bases that are not emoji by default: "1" U+FE0F U+20E3 becomes a keycap
            // emoji.
            emoji = emoji || c == kEmojiSelector || c == kKeycap || isSkinTone(c) || joinNext;
            textStyle = textStyle || c == kTextSelector;
            pos = next;
        }
        cluster.end = pos;
        // A text selector wins over the other signs: U+231A is emoji by default, but followed by
        // U+FE0E it is not.
        cluster.wantsEmoji = emoji && !textStyle;
        // The emoji choice affects breaking too: U+2764 alone is Normal, with U+FE0F it is
        // Ideographic.
        cluster.kind = kindOf(cluster.base, cluster.wantsEmoji);
        clusters.push_back(cluster);
    }
    return clusters;
}

bool breakAllowedBetween(const TextCluster& before, const TextCluster& after) {
    // Tested before the left side's own permission, so a Chinese character does not break before
    // U+FF0C. In a run of spaces only the last one can be followed by a break.
    if (after.kind == BreakKind::Closing || after.kind == BreakKind::Space ||
        before.kind == BreakKind::Opening) {
        return false;
    }
    switch (before.kind) {
    case BreakKind::Space:
    case BreakKind::Hyphen:
    case BreakKind::Ideographic:
        return true;
    default:
        // Inside Latin words and after their punctuation ("3.5", "a.m.") only before a Chinese
        // character or an emoji.
        return after.kind == BreakKind::Ideographic;
    }
}

} // namespace engine::render
