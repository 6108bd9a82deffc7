#pragma once

#include "party/ItemPregunta.hpp"
#include "party/QuestionView.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace party {

// The question text format: records cut at every tab and line feed (nothing trimmed), fields of a
// record cut at every "|": id, Spanish, English, rating word, French, German, Chinese, Italian,
// Portuguese; later fields are ignored. Records, fields and questions are views into the text
// given, valid while it lives.
class QuestionText {
public:
    static constexpr std::size_t kFields = 9;
    // Longest question text in characters; a longer one cannot be shown or spoken sensibly.
    static constexpr std::size_t kMaxTextChars = 500;
    // Most records of one category read from a text; the rest is left out.
    static constexpr std::size_t kMaxRecords = 2000;

    // At most one record more than `kMaxRecords`, which tells that there were more.
    static std::vector<std::string_view> splitRecords(std::string_view text);
    static std::vector<std::string_view> splitFields(std::string_view record);
    // "UNO", "DOS", "TRES", "CUATRO" exactly; anything else is UNO.
    static VALOR_COINCIDENCIA rating(std::string_view word);
    static bool isRatingWord(std::string_view word);

    // The question of one record; none for a record of fewer than nine fields.
    static std::optional<QuestionView> parseRecord(std::string_view record);

    // Every one of the seven texts is there and no longer than `kMaxTextChars`.
    static bool isComplete(const QuestionView& question);
    static bool isComplete(const ItemPregunta& question);

    // The complete questions of the records in order, without a word; `skipped` counts the
    // records left out. For outside text, which may be anything.
    static std::vector<QuestionView> parseQuietly(const std::vector<std::string_view>& records,
                                                  std::size_t& skipped);

    // Questions of the records in order. A record with fewer than nine fields (an empty one
    // included), or with a text longer than `kMaxTextChars`, is skipped with a warning naming
    // `source` and the record's number (1-based); records past `kMaxRecords` are left out with
    // one warning.
    static std::vector<QuestionView> parse(const std::vector<std::string_view>& records,
                                           std::string_view source, engine::Log& log);
};

} // namespace party
