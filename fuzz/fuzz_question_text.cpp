// The question text format, as it comes from the remote configuration or a text file.
#include "engine/Limits.hpp"
#include "engine/Log.hpp"
#include "party/QuestionText.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.setEcho(false);
    const std::vector<std::string_view> records = party::QuestionText::splitRecords(text);
    if (records.size() > party::QuestionText::kMaxRecords + 1) {
        std::abort();
    }
    std::size_t skipped = 0;
    const auto quiet = party::QuestionText::parseQuietly(records, skipped);
    const auto loud = party::QuestionText::parse(records, "fuzz", log);
    // Whatever it read, no question text passes the limit.
    for (const auto* list : {&quiet, &loud}) {
        for (const party::QuestionView& q : *list) {
            if (engine::limits::countChars(q.preguntaIngles) > party::QuestionText::kMaxTextChars) {
                std::abort();
            }
        }
    }
    return 0;
}
