// The colour emoji font as the checker sees it: whether it draws a text as one picture.
#pragma once

#include <filesystem>
#include <string>

struct _TTF_Font;

namespace tools {

class EmojiFont {
public:
    explicit EmojiFont(const std::filesystem::path& file);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool opened() const { return font_ != nullptr; }
    // Every code point has a glyph and a sequence (flag, keycap, joined people) joins into one.
    bool draws(const std::string& emoji) const;

private:
    _TTF_Font* font_ = nullptr;
};

} // namespace tools
