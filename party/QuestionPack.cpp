/*
 * Reads a question file line by line into a pack that owns its questions, and writes such a pack
 * back out as records. Each line passes the UTF-8 and tab checks first, then becomes a title, a
 * skipped line, a translated record or a whole question. The first problem ends the parse and
 * drops everything read so far. Record lines go through QuestionText for cutting and checking,
 * while whole questions get an id with a reserved prefix, which later decides whether an opener is
 * put before their text.
 */
#include "party/QuestionPack.hpp"

#include "party/QuestionText.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace party {

namespace {

using Problem = QuestionPack::Problem;

// Code points of valid UTF-8; none for anything else (overlong forms, surrogates included).
std::optional<std::size_t> utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        // The lowest value that needs this many bytes; anything below it is an overlong form, as
        // C0 80 is for 0.
        std::uint32_t min = 0;
        std::uint32_t value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, value = c & 0x07;
        } else {
            return std::nullopt;
        }
        // `i + extra` is the index of the character's last byte, so reaching the size means the
        // text ends in the middle of a character.
        if (i + extra >= text.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        i += extra + 1;
    }
    return count;
}

std::string_view trim(std::string_view s) {
    // The cast matters: std::isspace is undefined for the negative values a plain char can have in
    // non-ASCII text.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the final piece is closed too. There is at
    // least one piece, and a text ending in the separator gives an empty last one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<Problem> readTitle(std::string_view line, QuestionPack& pack) {
    std::vector<std::string_view> fields = split(line.substr(1), '|');
    std::string_view title = trim(fields[0]);
    if (title.empty()) {
        return Problem{1, "the title line has no title"};
    }
    // Relies on readLine having checked the line as UTF-8; without that the optional could be
    // empty here.
    if (*utf8Length(title) > QuestionPack::kMaxTitleChars) {
        return Problem{1, "the title is longer than " +
                              std::to_string(QuestionPack::kMaxTitleChars) + " characters"};
    }
    pack.title = std::string(title);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        std::string mark = lower(trim(fields[i]));
        // Case and outer spaces don't matter, so "| ADULT " counts. An empty mark, as in "# Title
        // |", is refused like an unknown one.
        if (mark != "adult") {
            return Problem{1, "unknown mark \"" + std::string(trim(fields[i])) +
                                  "\" (the only mark is \"adult\")"};
        }
        pack.adult = true;
    }
    return std::nullopt;
}

std::optional<Problem> readRecord(std::string_view line, std::size_t number, QuestionPack& pack) {
    std::vector<std::string_view> fields = QuestionText::splitFields(line);
    // Stricter than parseRecord, which ignores fields after the ninth: a stray "|" inside a text
    // would otherwise shift or cut the translations without notice.
    if (fields.size() != QuestionText::kFields) {
        return Problem{number, "a translated question needs " +
                                   std::to_string(QuestionText::kFields) +
                                   " fields separated by \"|\" (id, es, en, rating, fr, de, "
                                   "zh, it, pt); this line has " +
                                   std::to_string(fields.size())};
    }
    // Checked before parsing because rating() turns an unknown word into UNO. Fields are not
    // trimmed, so "DOS " with a space is refused.
    if (!QuestionText::isRatingWord(fields[3])) {
        return Problem{number, "the rating is \"" + std::string(fields[3]) +
                                   "\" instead of UNO, DOS, TRES or CUATRO"};
    }
    std::optional<QuestionView> question = QuestionText::parseRecord(line);
    if (!question || !QuestionText::isComplete(*question)) {
        return Problem{number, "every one of the seven languages needs a text of at most " +
                                   std::to_string(QuestionText::kMaxTextChars) + " characters"};
    }
    // A record with such an id would be taken for a whole question and lose its opener when shown.
    if (QuestionPack::isWholeQuestion(*question)) {
        return Problem{number, "ids starting with " + std::string(QuestionPack::kWholeQuestionId) +
                                   " are kept for questions written whole"};
    }
    // The view points into the file's text, which the pack may outlive, so the question is stored
    // as an owning copy. `lines` grows in step with `questions`; both share one index.
    pack.questions.push_back(question->owned());
    pack.lines.push_back(number);
    return std::nullopt;
}

std::optional<Problem> readWhole(std::string_view text, std::size_t number, QuestionPack& pack) {
    if (*utf8Length(text) > QuestionText::kMaxTextChars) {
        return Problem{number, "the question is longer than " +
                                   std::to_string(QuestionText::kMaxTextChars) + " characters"};
    }
    ItemPregunta q;
    q.idPregunta = std::string(QuestionPack::kWholeQuestionId) + std::to_string(number);
    const std::string whole(text);
    // The same text fills all seven languages, so the question is complete and reads the same
    // whichever language is chosen.
    for (std::string* field :
         {&q.preguntaSpain, &q.preguntaIngles, &q.preguntaFrances, &q.preguntaAleman,
          &q.preguntaChino, &q.preguntaItaliano, &q.preguntaPortugues}) {
        *field = whole;
    }
    q.valoracionPregunta = VALOR_COINCIDENCIA::DOS;
    pack.questions.push_back(std::move(q));
    pack.lines.push_back(number);
    return std::nullopt;
}

std::optional<Problem> readLine(std::string_view line, std::size_t number, QuestionPack& pack) {
    // Must stay the first check, as the length limits further on dereference utf8Length's result.
    if (!utf8Length(line)) {
        return Problem{number, "the line is not valid UTF-8"};
    }
    if (line.find('\t') != std::string_view::npos) {
        return Problem{number, "the line holds a tab, which the question format cuts at"};
    }
    if (number == 1 && !line.empty() && line.front() == '#') {
        return readTitle(line, pack);
    }
    std::string_view text = trim(line);
    if (text.empty() || text.front() == '#') {
        return std::nullopt;
    }
    // Tested after blank and comment lines are skipped, so those may still follow the last
    // permitted question.
    if (pack.questions.size() >= QuestionText::kMaxRecords) {
        return Problem{number, "a pack holds at most " + std::to_string(QuestionText::kMaxRecords) +
                                   " questions"};
    }
    // One "|" anywhere makes the line a record. It is passed on untrimmed, so outer spaces stay in
    // the first and last fields, while a whole question loses them.
    if (text.find('|') != std::string_view::npos) {
        return readRecord(line, number, pack);
    }
    return readWhole(text, number, pack);
}

} // namespace

std::string QuestionPack::Problem::describe() const {
    return line == 0 ? reason : "line " + std::to_string(line) + ": " + reason;
}

PackResult QuestionPack::parse(std::string_view text, std::string_view fallbackTitle) {
    if (text.size() > kMaxBytes) {
        return {std::nullopt,
                {0, "the file is larger than " + std::to_string(kMaxBytes) + " bytes"}};
    }
    // Left in place, the mark would come before the "#" of a title line, which would then be read
    // as a whole question.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    QuestionPack pack;
    // A line feed at the end of the file leaves one empty last line, which readLine skips.
    std::vector<std::string_view> lines = split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Files with CR LF line ends keep the CR after the split; one is taken off.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (auto problem = readLine(line, i + 1, pack)) {
            return {std::nullopt, *problem};
        }
    }
    if (pack.questions.empty()) {
        return {std::nullopt, {0, "the file holds no questions"}};
    }
    // Empty only when there was no title line, since readTitle refuses a blank title.
    if (pack.title.empty()) {
        pack.title = std::string(fallbackTitle);
    }
    return {std::move(pack), {}};
}

std::vector<std::string> QuestionPack::records() const {
    // Indexed by the enum's numeric value, so the words must stay in the order of the enumerators,
    // counted from 0.
    constexpr std::array<const char*, 4> kRatings = {"UNO", "DOS", "TRES", "CUATRO"};
    std::vector<std::string> list;
    list.reserve(questions.size());
    for (const ItemPregunta& q : questions) {
        // The rating stands fourth, between English and French, as parseRecord expects. Questions
        // from parse() hold no "|", tab or line feed, so the record is cut back into the same
        // fields.
        list.push_back(q.idPregunta + "|" + q.preguntaSpain + "|" + q.preguntaIngles + "|" +
                       kRatings[static_cast<std::size_t>(q.valoracionPregunta)] + "|" +
                       q.preguntaFrances + "|" + q.preguntaAleman + "|" + q.preguntaChino + "|" +
                       q.preguntaItaliano + "|" + q.preguntaPortugues);
    }
    return list;
}

std::string QuestionPack::text() const {
    std::string all;
    for (const std::string& record : records()) {
        all.append(record).push_back('\n');
    }
    return all;
}

bool QuestionPack::isWholeQuestion(const ItemPregunta& question) {
    return isWholeQuestion(QuestionView::of(question));
}

bool QuestionPack::isWholeQuestion(const QuestionView& question) {
    return question.idPregunta.starts_with(kWholeQuestionId);
}

std::string QuestionPack::shownText(const QuestionView& q, int idioma) {
    const bool whole = isWholeQuestion(q);
    const auto texts = q.texts();
    // A language number outside 0 to 6 falls back to Spanish.
    const int index = idioma >= 0 && idioma < static_cast<int>(texts.size()) ? idioma : 0;
    // Only Spanish and English get an opener: in language 1, "sung in the shower?" becomes "Have
    // you ever sung in the shower?", while language 2 shows the French text as it stands.
    std::string shown = whole || index > 1 ? "" : index == 0 ? "¿Alguna vez " : "Have you ever ";
    shown += texts[static_cast<std::size_t>(index)];
    return shown;
}

} // namespace party
