#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/SdlHandles.hpp"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace engine::render {

// Everything that changes the pixels of a text texture.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    int minPixelSize = 0;      // best fit only
    int boxWidth = -1;         // wrap or best fit only
    int boxHeight = -1;        // best fit only
    std::uint32_t color = 0;   // RGB; alpha is applied when drawing
    std::uint32_t outline = 0; // RGBA
    float lineSpacing = 1;
    bool bold = false;
    bool wrap = false;
    bool bestFit = false;
    bool silhouette = false;
    HAlign align = HAlign::Center;

    friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

struct TextTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    int pixelSize = 0; // the size it was set in, after best fit
};

// Text textures by what they show, the least recently drawn dropped first once there are more than
// `maxEntries` or they hold more than `maxBytes`.
class TextCache {
public:
    explicit TextCache(std::size_t maxEntries = 512, std::size_t maxBytes = 64u << 20);

    // Counts a hit or a miss.
    const TextTexture* find(const TextKey& key);
    const TextTexture* insert(TextKey key, TextTexture texture);
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t hits() const { return hits_; }
    std::size_t misses() const { return misses_; }

private:
    struct Entry {
        TextKey key;
        TextTexture texture;
    };
    static std::size_t bytesOf(const TextTexture& texture);
    void evict();

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::list<Entry> entries_; // most recent first
    std::unordered_map<TextKey, std::list<Entry>::iterator, TextKeyHash> index_;
    std::size_t bytes_ = 0;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
};

} // namespace engine::render
