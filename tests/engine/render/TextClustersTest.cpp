/*
 * Checks how UTF-8 text is cut into clusters, the units a reader takes for one character, and
 * which of them ask for emoji presentation. Clusters carry byte offsets into the source, so a
 * helper cuts the source with them and the expectations can be written as plain strings.
 */
#include "engine/render/TextClusters.hpp"

#include <gtest/gtest.h>
#include <string>

namespace engine::render {
namespace {

std::vector<std::string> pieces(const std::string& text) {
    std::vector<std::string> out;
    for (const TextCluster& cluster : splitClusters(text)) {
        out.push_back(text.substr(cluster.begin, cluster.end - cluster.begin));
    }
    return out;
}

TEST(TextClustersTest, KeepsWhatReadsAsOneCharacterTogether) {
    using List = std::vector<std::string>;
    EXPECT_EQ(pieces("abc"), (List{"a", "b", "c"}));
    EXPECT_EQ(pieces("e\u0301x"), (List{"e\u0301", "x"}));                       // combining accent
    EXPECT_EQ(pieces("👍🏽!"), (List{"👍🏽", "!"}));                     // skin tone
    EXPECT_EQ(pieces("👨‍👩‍👧a"), (List{"👨‍👩‍👧", "a"})); // joined family
    EXPECT_EQ(pieces("🇪🇸🇫🇷"), (List{"🇪🇸", "🇫🇷"}));                               // flags pair up
    EXPECT_EQ(pieces("1️⃣2"), (List{"1️⃣", "2"}));                       // keycap
    EXPECT_EQ(pieces("a\r\nb"), (List{"a", "\r\n", "b"}));
}

TEST(TextClustersTest, EmojiPresentationFollowsTheSelectors) {
    // Looks at the first cluster alone, so each sample must be a single character as read.
    auto wants = [](const std::string& s) { return splitClusters(s).at(0).wantsEmoji; };
    EXPECT_TRUE(wants("😀"));
    EXPECT_TRUE(wants("⚽"));
    EXPECT_TRUE(wants("❤️"));
    EXPECT_FALSE(wants("❤"));
    EXPECT_FALSE(wants("⚽\uFE0E"));
    EXPECT_TRUE(wants("1️⃣"));
    EXPECT_FALSE(wants("1"));
    EXPECT_FALSE(wants("你"));
}

TEST(TextClustersTest, MalformedBytesBecomeReplacementCharacters) {
    // Seven bytes: 0xC3 wants a continuation byte but meets 0x28, 0xF0 0x9F is cut short by "b",
    // and 0xFF is never valid in UTF-8.
    const std::string bad = std::string("a") + '\xC3' + '\x28' + '\xF0' + '\x9F' + "b" + '\xFF';
    const auto clusters = splitClusters(bad);
    ASSERT_FALSE(clusters.empty());
    EXPECT_EQ(clusters.front().base, U'a');
    EXPECT_EQ(clusters.back().end, bad.size());
    EXPECT_EQ(clusters.back().base, char32_t{0xFFFD});
    // Ranges must join without gap or overlap, so that cutting by offsets loses no bytes even in
    // malformed text.
    for (std::size_t i = 1; i < clusters.size(); ++i) {
        EXPECT_EQ(clusters[i].begin, clusters[i - 1].end);
    }
    // A truncated sequence at the very end reads as one replacement, not past the end.
    const auto cut = splitClusters(std::string("x") + '\xE4' + '\xBD');
    EXPECT_EQ(cut.back().end, 3u);
}

} // namespace
} // namespace engine::render
