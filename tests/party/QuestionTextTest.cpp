#include "party/QuestionText.hpp"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using party::QuestionText;
using Pieces = std::vector<std::string_view>;
using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

// Where each piece starts in `text`: the pieces must be views into it, not copies.
void expectViewsInto(std::string_view text, const Pieces& pieces) {
    for (std::string_view piece : pieces) {
        EXPECT_GE(piece.data(), text.data());
        EXPECT_LE(piece.data() + piece.size(), text.data() + text.size());
    }
}

TEST(QuestionTextTest, RecordsAreCutAtEveryTabAndLineFeedWithEmptyPiecesKept) {
    const std::vector<std::pair<std::string, Pieces>> cases = {
        {"", {""}},
        {"a", {"a"}},
        {"\n", {"", ""}},
        {"\t", {"", ""}},
        {"a\n", {"a", ""}},
        {"\na", {"", "a"}},
        {"a\tb\nc", {"a", "b", "c"}},
        {"a\nb\tc", {"a", "b", "c"}},
        {"a\t\tb\n\nc", {"a", "", "b", "", "c"}},
        {"a\n\tb\t\nc\t", {"a", "", "b", "", "c", ""}},
        // Nothing else cuts or is trimmed.
        {" a\r\n|b |\v\f\0c"s, {" a\r", "|b |\v\f\0c"sv}},
    };
    for (const auto& [text, expected] : cases) {
        const Pieces records = QuestionText::splitRecords(text);
        EXPECT_EQ(records, expected) << "'" << text << "'";
        expectViewsInto(text, records);
    }
}

TEST(QuestionTextTest, FieldsAreCutAtEveryBarOnlyAndStopAfterTheTenth) {
    const std::vector<std::pair<std::string, Pieces>> cases = {
        {"", {""}},
        {"|", {"", ""}},
        {"a|b\tc\nd", {"a", "b\tc\nd"}},
        {"1|2|3|4|5|6|7|8|9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"1|2|3|4|5|6|7|8|9|10|11|12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"||||||||||||", {"", "", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& [text, expected] : cases) {
        const Pieces fields = QuestionText::splitFields(text);
        EXPECT_EQ(fields, expected) << "'" << text << "'";
        expectViewsInto(text, fields);
    }
}

TEST(QuestionTextTest, PastTheRecordLimitOneMoreRecordTellsThatThereWereMore) {
    std::string text;
    for (std::size_t n = 0; n < QuestionText::kMaxRecords + 50; ++n) {
        text += std::to_string(n) + (n % 3 == 0 ? "\t" : "\n");
    }
    const Pieces records = QuestionText::splitRecords(text);
    ASSERT_EQ(records.size(), QuestionText::kMaxRecords + 1);
    EXPECT_EQ(records.front(), "0");
    // The extra record is the record itself, not the rest of the text.
    EXPECT_EQ(records.back(), std::to_string(QuestionText::kMaxRecords));
}

TEST(QuestionTextTest, ARecordIsAQuestionFromNineFieldsOnAndItsFieldsGoInTheirPlaces) {
    const std::string nine = "id|es|en|TRES|fr|de|zh|it|pt";
    const std::optional<party::QuestionView> q = QuestionText::parseRecord(nine);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->idPregunta, "id");
    EXPECT_EQ(q->preguntaSpain, "es");
    EXPECT_EQ(q->preguntaIngles, "en");
    EXPECT_EQ(q->preguntaFrances, "fr");
    EXPECT_EQ(q->preguntaAleman, "de");
    EXPECT_EQ(q->preguntaChino, "zh");
    EXPECT_EQ(q->preguntaItaliano, "it");
    EXPECT_EQ(q->preguntaPortugues, "pt");
    EXPECT_EQ(q->valoracionPregunta, party::VALOR_COINCIDENCIA::TRES);
    EXPECT_EQ(q->preguntaPortugues.data(), nine.data() + nine.size() - 2);

    const std::string eleven = nine + "|x|y";
    const std::optional<party::QuestionView> more = QuestionText::parseRecord(eleven);
    ASSERT_TRUE(more);
    EXPECT_EQ(more->preguntaPortugues, "pt");
    for (std::string_view shortRecord : {"", "id", "id|es|en|UNO|fr|de|zh|it", "|||||||"}) {
        EXPECT_FALSE(QuestionText::parseRecord(shortRecord)) << "'" << shortRecord << "'";
    }
    // Nine empty fields are a record of nine fields, though not a complete question.
    const std::optional<party::QuestionView> empty = QuestionText::parseRecord("||||||||");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(QuestionText::isComplete(*empty));
}

} // namespace
