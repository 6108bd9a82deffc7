/*
 * Checks how questions are reduced to content words and whether the overlap of those words
 * separates reworded copies from questions that merely share a topic. The likeness is measured in
 * English and in Spanish, and the mean of the two is held against kNearDuplicate.
 */
#include "tools/WordOverlap.hpp"

#include <gtest/gtest.h>

namespace {

using tools::WordOverlap;

// Both languages weigh the same: 0.6 in English and 0.4 in Spanish give 0.5.
double meanOverlap(const char* englishA, const char* spanishA, const char* englishB,
                   const char* spanishB) {
    return (WordOverlap::jaccard(WordOverlap::contentWords(englishA),
                                 WordOverlap::contentWords(englishB)) +
            WordOverlap::jaccard(WordOverlap::contentWords(spanishA),
                                 WordOverlap::contentWords(spanishB))) /
           2;
}

TEST(WordOverlapTest, FoldsCaseAndAccentsAndDropsFunctionWords) {
    // The words has, una, con and tu go, and the others lose their capitals and accent marks.
    EXPECT_EQ(WordOverlap::contentWords("¿Has visto una PELÍCULA con tu niño?"),
              (std::set<std::string>{"visto", "pelicula", "nino"}));
    EXPECT_EQ(WordOverlap::contentWords("Él comió Ñoquis"),
              (std::set<std::string>{"comio", "noquis"}));
    EXPECT_EQ(WordOverlap::contentWords("lost your phone's case in the sea?"),
              (std::set<std::string>{"lost", "phone", "case", "sea"}));
    EXPECT_TRUE(WordOverlap::contentWords("").empty());
    // Two empty sets would divide 0 by 0; the result has to be plain 0.
    EXPECT_EQ(WordOverlap::jaccard({}, {}), 0.0);
}

TEST(WordOverlapTest, RewordedCopiesReachTheThresholdAndDistinctQuestionsDoNot) {
    struct Case {
        const char* englishA;
        const char* spanishA;
        const char* englishB;
        const char* spanishB;
        bool nearDuplicate;
    };
    // In the flight and suitcase pair the English texts have no word in common, so the mean is
    // just half the Spanish overlap.
    const Case cases[] = {
        {"fallen asleep at the cinema?", "te has quedado dormido en el cine?",
         "fallen asleep in the cinema during a film?",
         "te has quedado dormido en el cine viendo una película?", true},
        {"Cheated on an exam?", "has copiado en un examen?", "cheated in an important exam?",
         "has copiado en un examen importante?", true},
        {"missed a flight?", "has perdido un vuelo?", "had an airline lose your suitcase?",
         "te han perdido la maleta en un vuelo?", false},
        {"been stuck in a lift?", "te has quedado atrapado en un ascensor?",
         "taken the stairs up ten floors so you wouldn't get stuck in the lift?",
         "has subido diez pisos por las escaleras para no quedarte atrapado en el ascensor?",
         false},
    };
    for (const Case& c : cases) {
        // A mean equal to the threshold already counts as a near duplicate.
        EXPECT_EQ(meanOverlap(c.englishA, c.spanishA, c.englishB, c.spanishB) >=
                      WordOverlap::kNearDuplicate,
                  c.nearDuplicate)
            << c.englishA << " / " << c.englishB;
    }
}

} // namespace
