/*
 * Reduces a text to a set of plain ASCII words and measures how much two such sets share.
 * contentWords walks the bytes once, lower-casing ASCII letters and folding accented ones, and
 * ends a word at anything else. jaccard then compares two finished sets, so word order and
 * repeated words have no effect on the score.
 */
#include "tools/WordOverlap.hpp"

#include <algorithm>
#include <iterator>

namespace tools {

namespace {

// Words that carry no meaning of their own in a "have you ever" question.
constexpr std::string_view kFunctionWords[] = {
    "the",     "and",       "you",      "your",    "for",   "with",  "that", "from", "into",
    "someone", "something", "somebody", "been",    "ever",  "have",  "had",  "what", "when",
    "who",     "because",   "just",     "was",     "were",  "are",   "not",  "but",  "about",
    "out",     "them",      "they",     "their",   "his",   "her",   "one",  "own",  "than",
    "then",    "over",      "after",    "before",  "while", "whole", "has",  "una",  "uno",
    "unos",    "unas",      "los",      "las",     "del",   "que",   "por",  "para", "con",
    "sin",     "tus",       "tu",       "alguien", "algo",  "como",  "mas",  "muy",  "sus",
    "han",     "haya",      "porque",   "cuando",  "pero",  "sobre", "otra", "otro", "tras",
    "hasta",   "entre",     "solo",     "te"};

// Two-byte UTF-8 Latin letters folded to their base letter (lower case).
char foldTwoByte(unsigned char lead, unsigned char next) {
    // Lead byte 0xC3 covers U+00C0 to U+00FF; 0 tells the caller that there is no base letter.
    if (lead != 0xC3) {
        return 0;
    }
    // kFrom and kTo pair up by position, so both must change together. The byte A9 of "é" sits at
    // index 7, where kTo has 'e'.
    static constexpr std::string_view kFrom = "\xA0\xA1\xA2\xA3\xA4\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE"
                                              "\xAF\xB1\xB2\xB3\xB4\xB5\xB6\xB9\xBA\xBB\xBC"
                                              "\x80\x81\x89\x8D\x91\x93\x9A\x9C";
    static constexpr std::string_view kTo = "aaaaaceeeeiiiinooooouuuu"
                                            "aaeinouu";
    std::size_t at = kFrom.find(static_cast<char>(next));
    return at == std::string_view::npos ? 0 : kTo[at];
}

} // namespace

// "Have you ever lied to Mamá?" gives {lied, mama}: "to" is too short and the first three are
// function words.
std::set<std::string> WordOverlap::contentWords(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    auto flush = [&] {
        // The word is pure ASCII by now, so its size in bytes is its number of characters.
        if (word.size() >= 3 && std::find(std::begin(kFunctionWords), std::end(kFunctionWords),
                                          word) == std::end(kFunctionWords)) {
            words.insert(word);
        }
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                word += static_cast<char>(c);
            } else if (c >= 'A' && c <= 'Z') {
                word += static_cast<char>(c - 'A' + 'a');
            } else {
                flush();
            }
            continue;
        }
        char folded =
            i + 1 < text.size() ? foldTwoByte(c, static_cast<unsigned char>(text[i + 1])) : 0;
        if (folded != 0) {
            word += folded;
            // Steps over the second byte of the folded letter, which would otherwise end the word.
            ++i;
        } else {
            flush();
        }
    }
    // The last word may have no separator after it.
    flush();
    return words;
}

double WordOverlap::jaccard(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> common;
    // set_intersection needs sorted input, which std::set provides.
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                          std::inserter(common, common.begin()));
    // Shared words were counted in both sizes. Two sets of three with two in common give 3 + 3 - 2
    // = 4, so the index is 0.5.
    std::size_t all = a.size() + b.size() - common.size();
    return all == 0 ? 0.0 : static_cast<double>(common.size()) / static_cast<double>(all);
}

} // namespace tools
