#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The sizes past which outside input is cut or refused where it enters. docs/limits.md lists
// every limit of the program and what happens past it.
namespace engine::limits {

// One line of the log, in bytes; longer lines are cut and marked.
inline constexpr std::size_t kLogLineBytes = 4096;
// A text drawn on screen, in code points; the rest is left out behind an ellipsis.
inline constexpr std::size_t kRenderedTextChars = 2000;
// A text handed to speech, in code points; the rest is not spoken.
inline constexpr std::size_t kSpeechChars = 2000;
// One clip in memory, in seconds of sound; synthesis stops there, longer clips are cut.
inline constexpr std::size_t kClipSeconds = 120;
// A text file of the app's own read at run time (question texts, content), in bytes.
inline constexpr std::size_t kTextFileBytes = 4 * 1024 * 1024;
// A picture file of the assets (sprites), in bytes, and its side in pixels as its header states
// it, checked before it is decoded.
inline constexpr std::size_t kSpriteFileBytes = 4 * 1024 * 1024;
inline constexpr int kSpriteSidePixels = 4096;
// A sound effect file of the assets, read whole, in bytes.
inline constexpr std::size_t kSoundFileBytes = 16 * 1024 * 1024;
// A music file of the assets, streamed as it plays, in bytes.
inline constexpr std::size_t kMusicFileBytes = 64 * 1024 * 1024;
// A font file, mapped (never read whole), in bytes.
inline constexpr std::size_t kFontFileBytes = 64 * 1024 * 1024;

// The byte length of the first `chars` code points of `text` (all of it when shorter); never cuts
// a multi-byte sequence.
std::size_t prefixBytes(std::string_view text, std::size_t chars);
// The longest start of `text` of at most `most` bytes that ends between code points.
std::size_t cutBytes(std::string_view text, std::size_t most);
// Counts code points, reading stray continuation bytes as part of the one before.
std::size_t countChars(std::string_view text);

} // namespace engine::limits
