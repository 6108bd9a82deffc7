/*
 * Drives a cache of text textures through insert and find, and reads what was kept from its size,
 * byte and hit counters. Keys and pictures come from two small helpers, and the pictures carry
 * just a width and a height. A successful find also makes the entry the most recent, so the order
 * of lookups and inserts in a test decides what is dropped.
 */
#include "engine/render/TextCache.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TextKey key(std::string text, int pixelSize = 20) {
    TextKey k;
    k.text = std::move(text);
    k.pixelSize = pixelSize;
    return k;
}

TextTexture picture(int width, int height) {
    TextTexture t;
    t.width = width;
    t.height = height;
    return t;
}

TEST(TextCacheTest, EveryFieldOfTheKeyTellsEntriesApart) {
    TextCache cache;
    const TextKey base = key("hola");
    cache.insert(base, picture(1, 1));
    // One copy per field changed below. Each new value must differ from the one in base, or that
    // variant would equal base and be found.
    std::vector<TextKey> variants(9, base);
    variants[0].text = "hola!";
    variants[1].pixelSize = 21;
    variants[2].bold = true;
    variants[3].color = 0xFF0000;
    variants[4].boxWidth = 100;
    variants[5].align = HAlign::Left;
    variants[6].outline = 0x000000FF;
    variants[7].lineSpacing = 1.2f;
    variants[8].bestFit = true;
    for (const TextKey& variant : variants) {
        EXPECT_EQ(cache.find(variant), nullptr);
    }
    EXPECT_NE(cache.find(base), nullptr);
    EXPECT_EQ(cache.hits(), 1u);
    EXPECT_EQ(cache.misses(), variants.size());
}

TEST(TextCacheTest, DropsTheLeastRecentlyUsedBeyondItsCount) {
    TextCache cache(2);
    cache.insert(key("a"), picture(1, 1));
    cache.insert(key("b"), picture(1, 1));
    ASSERT_NE(cache.find(key("a")), nullptr); // "b" is now the oldest
    cache.insert(key("c"), picture(1, 1));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_NE(cache.find(key("a")), nullptr);
    EXPECT_EQ(cache.find(key("b")), nullptr);
    EXPECT_NE(cache.find(key("c")), nullptr);
}

TEST(TextCacheTest, KeepsWithinItsByteBudgetButAlwaysTheNewest) {
    TextCache cache(100, 1000);
    cache.insert(key("small"), picture(10, 10)); // 400 bytes
    cache.insert(key("small2"), picture(10, 10));
    EXPECT_EQ(cache.bytes(), 800u);
    cache.insert(key("big"), picture(100, 100)); // 40000 bytes alone
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find(key("big")), nullptr);
    // 5 * 5 * 4 = 100. Had the old entry stayed in the sum, the total would be 40100.
    cache.insert(key("big"), picture(5, 5)); // replacing keeps the count right
    EXPECT_EQ(cache.bytes(), 100u);
    EXPECT_EQ(cache.size(), 1u);
}

} // namespace
} // namespace engine::render
