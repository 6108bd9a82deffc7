#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A voice as espeak-ng lists it: "German", "gmw/de", and the language tags it speaks, each with
// espeak-ng's priority (lower is a better match).
struct SpeechVoice {
    struct Language {
        int priority;
        std::string tag;
    };
    std::string name;
    std::string identifier;
    std::vector<Language> languages;
};

// Which of the installed voices reads a locale. The game's own languages are pinned to the voice
// that reads them best; any other locale gets the voice espeak-ng ranks first for it, then for
// its language alone.
class SpeechVoices {
public:
    explicit SpeechVoices(std::vector<SpeechVoice> installed);

    // Null when no installed voice speaks the locale.
    const SpeechVoice* forLocale(std::string_view locale) const;
    std::size_t size() const { return installed_.size(); }

    // "pt_BR.UTF-8" -> "pt-br"; empty when it is not a language tag at all.
    static std::string normalised(std::string_view locale);

private:
    const SpeechVoice* byFileName(std::string_view fileName) const;
    const SpeechVoice* bestForTag(std::string_view tag) const;

    std::vector<SpeechVoice> installed_;
};

} // namespace platform
