#include "platform/SpeechVoices.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform {

namespace {

struct PinnedVoice {
    std::string_view tag;
    std::string_view fileName;
};

// espeak-ng's "en" voice is British; "pt" is European Portuguese, and the game's Portuguese is
// Brazilian. For Chinese, the plain "cmn" voice turns characters into pinyin with tone digits and
// then reads the digits as English words ("ni three"); the pinyin voice reads the same characters
// as Mandarin syllables.
constexpr std::array kPinned{
    PinnedVoice{"es", "es"},
    PinnedVoice{"es-es", "es"},
    PinnedVoice{"en", "en-us"},
    PinnedVoice{"en-us", "en-us"},
    PinnedVoice{"en-gb", "en"},
    PinnedVoice{"fr", "fr"},
    PinnedVoice{"fr-fr", "fr"},
    PinnedVoice{"de", "de"},
    PinnedVoice{"de-de", "de"},
    PinnedVoice{"it", "it"},
    PinnedVoice{"it-it", "it"},
    PinnedVoice{"pt", "pt-br"},
    PinnedVoice{"pt-br", "pt-br"},
    PinnedVoice{"zh", "cmn-latn-pinyin"},
    PinnedVoice{"zh-cn", "cmn-latn-pinyin"},
    PinnedVoice{"cmn", "cmn-latn-pinyin"},
};

bool sameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view fileNameOf(std::string_view identifier) {
    const auto slash = identifier.rfind('/');
    return slash == std::string_view::npos ? identifier : identifier.substr(slash + 1);
}

// MBROLA voices need a separate synthesiser that is not part of the game.
bool needsMbrola(const SpeechVoice& voice) {
    return voice.identifier.starts_with("mb/");
}

} // namespace

SpeechVoices::SpeechVoices(std::vector<SpeechVoice> installed) : installed_(std::move(installed)) {}

std::string SpeechVoices::normalised(std::string_view locale) {
    // Encoding and modifier of a POSIX locale name say nothing about the voice.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string tag;
    for (char c : locale) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            tag += static_cast<char>(std::tolower(u));
        } else if (c == '-' || c == '_') {
            tag += '-';
        } else if (!std::isspace(u)) {
            return {};
        }
    }
    const bool malformed = tag.empty() || tag.front() == '-' || tag.back() == '-' ||
                           tag.find("--") != std::string::npos;
    return malformed ? std::string{} : tag;
}

const SpeechVoice* SpeechVoices::byFileName(std::string_view fileName) const {
    for (const SpeechVoice& voice : installed_) {
        if (sameText(fileNameOf(voice.identifier), fileName)) {
            return &voice;
        }
    }
    return nullptr;
}

const SpeechVoice* SpeechVoices::bestForTag(std::string_view tag) const {
    const SpeechVoice* best = nullptr;
    int bestPriority = 0;
    for (const SpeechVoice& voice : installed_) {
        if (needsMbrola(voice)) {
            continue;
        }
        for (const SpeechVoice::Language& language : voice.languages) {
            if (sameText(language.tag, tag) && (!best || language.priority < bestPriority)) {
                best = &voice;
                bestPriority = language.priority;
            }
        }
    }
    return best;
}

const SpeechVoice* SpeechVoices::forLocale(std::string_view locale) const {
    std::string tag = normalised(locale);
    while (!tag.empty()) {
        const auto pinned = std::ranges::find(kPinned, tag, &PinnedVoice::tag);
        if (pinned != kPinned.end()) {
            // No second choice for these: a worse voice reads the game's own texts wrongly.
            return byFileName(pinned->fileName);
        }
        if (const SpeechVoice* voice = bestForTag(tag)) {
            return voice;
        }
        const auto dash = tag.rfind('-');
        tag.resize(dash == std::string::npos ? 0 : dash);
    }
    return nullptr;
}

} // namespace platform
