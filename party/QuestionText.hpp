#pragma once

#include "party/ItemPregunta.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace party {

// The question text format: records cut at every tab and line feed (nothing trimmed), fields of a
// record cut at every "|": id, Spanish, English, rating word, French, German, Chinese, Italian,
// Portuguese; later fields are ignored.
class QuestionText {
public:
    static constexpr std::size_t kFields = 9;

    static std::vector<std::string> splitRecords(std::string_view text);
    static std::vector<std::string> splitFields(std::string_view record);
    // "UNO", "DOS", "TRES", "CUATRO" exactly; anything else is UNO.
    static VALOR_COINCIDENCIA rating(std::string_view word);
    static bool isRatingWord(std::string_view word);

    // Questions of the records in order. A record with fewer than nine fields (an empty one
    // included) is skipped with a warning naming `source` and the record's number (1-based).
    static std::vector<ItemPregunta> parse(const std::vector<std::string>& records,
                                           std::string_view source, engine::Log& log);
};

} // namespace party
