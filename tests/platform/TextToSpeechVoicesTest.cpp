/*
 * Checks the two calculations that stand between a game setting and espeak-ng: which voice reads a
 * locale, and how rate and pitch become words per minute and espeak pitch. A fixed voice table
 * replaces the installed list, so the choice does not depend on the machine. Both are tested by
 * tables of cases run in a loop, and one further test removes a voice to see what happens to the
 * locales that relied on it.
 */
#include "platform/SpeechProsody.hpp"
#include "platform/SpeechVoices.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using platform::SpeechProsody;
using platform::SpeechVoice;
using platform::SpeechVoices;

// A part of what espeak-ng 1.51 lists, with its priorities.
std::vector<SpeechVoice> espeakLikeVoices() {
    // Each entry is a display name, an identifier, and pairs of priority and language tag. In
    // espeak-ng a lower number is preferred, so "en" ranks the British voice (2) above the
    // American one (3).
    return {
        {"Chinese (Mandarin, latin as English)", "sit/cmn", {{5, "cmn"}, {5, "zh-cmn"}, {5, "zh"}}},
        {"Chinese (Mandarin, latin as Pinyin)",
         "sit/cmn-Latn-pinyin",
         {{5, "cmn-latn-pinyin"}, {5, "zh-cmn"}, {5, "zh"}}},
        {"Chinese (Cantonese)", "sit/yue", {{5, "yue"}, {5, "zh-yue"}, {8, "zh"}}},
        {"German", "gmw/de", {{5, "de"}}},
        {"English (Caribbean)", "gmw/en-029", {{5, "en-029"}, {10, "en"}}},
        {"English (Great Britain)", "gmw/en", {{2, "en-gb"}, {2, "en"}}},
        {"English (Scotland)", "gmw/en-GB-scotland", {{5, "en-gb-scotland"}, {4, "en"}}},
        {"English (America)", "gmw/en-US", {{2, "en-us"}, {3, "en"}}},
        {"Spanish (Spain)", "roa/es", {{5, "es"}}},
        {"Spanish (Latin America)", "roa/es-419", {{5, "es-419"}, {6, "es-mx"}, {6, "es"}}},
        {"French (Belgium)", "roa/fr-BE", {{5, "fr-be"}, {8, "fr"}}},
        {"French (France)", "roa/fr", {{5, "fr-fr"}, {5, "fr"}}},
        {"Italian", "roa/it", {{5, "it"}}},
        {"Portuguese (Portugal)", "roa/pt", {{5, "pt"}, {5, "pt-pt"}}},
        {"Portuguese (Brazil)", "roa/pt-BR", {{5, "pt-br"}, {6, "pt"}}},
        {"Dutch", "gmw/nl", {{5, "nl"}}},
        {"mbrola-nl2", "mb/mb-nl2", {{1, "nl"}}},
    };
}

std::string chosenFor(const SpeechVoices& voices, const char* locale) {
    // A null result becomes the text "(none)", so a missing voice can stand in the same table as
    // the identifiers.
    const SpeechVoice* voice = voices.forLocale(locale);
    return voice ? voice->identifier : "(none)";
}

TEST(TextToSpeechVoicesTest, EveryLocaleGetsTheVoiceThatReadsItBest) {
    const SpeechVoices voices(espeakLikeVoices());
    struct Case {
        const char* locale;
        const char* voice;
    };
    // Priorities alone do not give these results. "en" is expected to choose the American voice
    // although the British one ranks higher, and "pt" the Brazilian one (6) over the Portuguese
    // (5). "es-MX" follows the es-mx tag to roa/es-419, while "en-AU" matches no tag and ends
    // where plain "en" does. Malformed input such as "en--us" or "../de" must give no voice, even
    // though it contains a known language.
    const Case cases[] = {
        // The game's languages.
        {"es-ES", "roa/es"},
        {"en-US", "gmw/en-US"},
        {"en-GB", "gmw/en"},
        {"fr-FR", "roa/fr"},
        {"de-DE", "gmw/de"},
        {"zh-CN", "sit/cmn-Latn-pinyin"},
        {"it-IT", "roa/it"},
        {"pt-BR", "roa/pt-BR"},
        // Their plain language codes, and how devices spell locales.
        {"es", "roa/es"},
        {"en", "gmw/en-US"},
        {"fr", "roa/fr"},
        {"de", "gmw/de"},
        {"zh", "sit/cmn-Latn-pinyin"},
        {"it", "roa/it"},
        {"pt", "roa/pt-BR"},
        {"EN_us", "gmw/en-US"},
        {"de_DE.UTF-8", "gmw/de"},
        {" fr-FR ", "roa/fr"},
        {"zh-Hans-CN", "sit/cmn-Latn-pinyin"},
        // Other regions: espeak-ng's own ranking, else the language.
        {"es-MX", "roa/es-419"},
        {"pt-PT", "roa/pt"},
        {"fr-BE", "roa/fr-BE"},
        {"de-AT", "gmw/de"},
        {"en-AU", "gmw/en-US"},
        {"zh-TW", "sit/cmn-Latn-pinyin"},
        {"yue", "sit/yue"},
        // An MBROLA voice needs a synthesiser the game does not have.
        {"nl-NL", "gmw/nl"},
        // No voice at all.
        {"xx-XX", "(none)"},
        {"xx", "(none)"},
        {"", "(none)"},
        {"-", "(none)"},
        {"en--us", "(none)"},
        {"../de", "(none)"},
    };
    for (const Case& c : cases) {
        // The locale goes into the message because all the cases fail on this same line.
        EXPECT_EQ(chosenFor(voices, c.locale), c.voice) << "locale \"" << c.locale << "\"";
    }
}

TEST(TextToSpeechVoicesTest, GameLanguageWithoutItsVoiceGetsNoLesserOne) {
    // Without the pinyin voice, the plain Mandarin one would read tone digits as English words.
    std::vector<SpeechVoice> installed = espeakLikeVoices();
    // Only the pinyin voice goes. "sit/cmn" still offers zh and zh-cmn at the same priority 5, so
    // "(none)" below proves that it is passed over, not that nothing matches. Cantonese keeps its
    // own voice.
    std::erase_if(installed,
                  [](const SpeechVoice& v) { return v.identifier == "sit/cmn-Latn-pinyin"; });
    const SpeechVoices voices(installed);
    EXPECT_EQ(chosenFor(voices, "zh-CN"), "(none)");
    EXPECT_EQ(chosenFor(voices, "zh"), "(none)");
    EXPECT_EQ(chosenFor(voices, "yue"), "sit/yue");
}

TEST(TextToSpeechVoicesTest, RateAndPitchScaleLinearlyIntoEspeakRanges) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float rate;
        float pitch;
        int wordsPerMinute;
        int espeakPitch;
    };
    // Rate is multiplied by 350 and held to 80..450: 0.25 gives 87.5, rounded to 88, and 2.0 would
    // give 700, so it stops at 450. Pitch is multiplied by 50 and held to 0..100, so 3.0 stops at
    // 100. NaN must act like the normal 0.5 and 1.0, giving 175 and 50, and the infinities land on
    // the ends of the ranges.
    const Case cases[] = {
        {0.5f, 1.0f, 175, 50},         {0.25f, 0.5f, 88, 25},
        {1.0f, 2.0f, 350, 100},        {2.0f, 3.0f, 450, 100},
        {0.0f, 0.0f, 80, 0},           {-1.0f, -1.0f, 80, 0},
        {nan, nan, 175, 50},           {infinity, infinity, 450, 100},
        {-infinity, -infinity, 80, 0},
    };
    for (const Case& c : cases) {
        const SpeechProsody prosody = SpeechProsody::from(c.rate, c.pitch);
        EXPECT_EQ(prosody.wordsPerMinute, c.wordsPerMinute) << "rate " << c.rate;
        EXPECT_EQ(prosody.pitch, c.espeakPitch) << "pitch " << c.pitch;
    }
}

} // namespace
