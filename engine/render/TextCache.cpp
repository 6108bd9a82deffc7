/*
 * Holds text textures in a list ordered by last use, with a hash index from key to list node. A
 * hit or an insert puts its entry at the front, and eviction takes from the back until both limits
 * hold. A returned pointer lasts only until its entry is replaced, evicted or cleared.
 */
#include "engine/render/TextCache.hpp"

#include <algorithm>
#include <functional>

namespace engine::render {

namespace {

// Mixing depends on the order of the values, so swapping a box's width and height normally changes
// the hash.
void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

} // namespace

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t seed = std::hash<std::string>{}(key.text);
    for (int value : {key.pixelSize, key.minPixelSize, key.boxWidth, key.boxHeight,
                      static_cast<int>(key.align)}) {
        combine(seed, std::hash<int>{}(value));
    }
    combine(seed, std::hash<std::uint32_t>{}(key.color));
    combine(seed, std::hash<std::uint32_t>{}(key.outline));
    combine(seed, std::hash<float>{}(key.lineSpacing));
    combine(seed, (key.bold ? 1u : 0u) | (key.wrap ? 2u : 0u) | (key.bestFit ? 4u : 0u) |
                      (key.silhouette ? 8u : 0u));
    return seed;
}

TextCache::TextCache(std::size_t maxEntries, std::size_t maxBytes)
    : maxEntries_(std::max<std::size_t>(maxEntries, 1)), maxBytes_(maxBytes) {}

std::size_t TextCache::bytesOf(const TextTexture& texture) {
    return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
}

const TextTexture* TextCache::find(const TextKey& key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        ++misses_;
        return nullptr;
    }
    ++hits_;
    // Splicing relinks the node without moving its contents, so the iterator in the index and
    // pointers to the texture stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->texture;
}

const TextTexture* TextCache::insert(TextKey key, TextTexture texture) {
    // The old entry has to go first: emplace would leave an existing key pointing at the old node,
    // and its bytes would be counted twice.
    if (auto found = index_.find(key); found != index_.end()) {
        bytes_ -= bytesOf(found->second->texture);
        entries_.erase(found->second);
        index_.erase(found);
    }
    bytes_ += bytesOf(texture);
    entries_.push_front({std::move(key), std::move(texture)});
    index_.emplace(entries_.front().key, entries_.begin());
    evict();
    return &entries_.front().texture;
}

void TextCache::evict() {
    // The newest entry stays even when it alone is over the budget: it is about to be drawn.
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        // The size and key are read from the entry, so both steps come before pop_back destroys
        // it.
        bytes_ -= bytesOf(entries_.back().texture);
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

void TextCache::clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

} // namespace engine::render
