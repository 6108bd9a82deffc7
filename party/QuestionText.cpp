/*
 * Cuts question text into records and fields and turns records into views, without copying any
 * characters. One cutting routine serves both levels: it walks the text through a small searcher
 * that remembers the next place of each separator. Two readers sit on top. One reports what it
 * skips to a log and lets empty texts through; the other only counts and demands that all seven
 * texts are filled. Both stop at the same record limit, and their results last only as long as the
 * text they were cut from.
 */
#include "party/QuestionText.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace party {

namespace {

// Where `text` is cut next at or after `from`: the first byte there equal to `first` or `second`
// (the same byte for one separator), or the end. memchr scans each separator once over the text.
class Cuts {
public:
    // The members are declared in the order this list needs: find() reads `text_`, and
    // `nextSecond_` may copy `nextFirst_` instead of scanning again.
    Cuts(std::string_view text, char first, char second)
        : text_(text), first_(first), second_(second), nextFirst_(find(first, 0)),
          nextSecond_(first == second ? nextFirst_ : find(second, 0)) {}

    std::size_t next(std::size_t from) {
        // A remembered place at or after `from` is still the next one, so nothing is searched.
        // This holds only while `from` never goes backwards between calls.
        if (nextFirst_ < from) {
            nextFirst_ = find(first_, from);
        }
        if (first_ == second_) {
            return nextFirst_;
        }
        if (nextSecond_ < from) {
            nextSecond_ = find(second_, from);
        }
        return std::min(nextFirst_, nextSecond_);
    }

private:
    std::size_t find(char c, std::size_t from) const {
        // `from` equals the size after a separator at the very end, where nothing is left to
        // search.
        if (from >= text_.size()) {
            return text_.size();
        }
        const void* found = std::memchr(text_.data() + from, c, text_.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                     : text_.size();
    }

    std::string_view text_;
    char first_;
    char second_;
    // The next of each at or after the last position asked for; looked up again once passed.
    std::size_t nextFirst_;
    std::size_t nextSecond_;
};

// Hands `take` the pieces of `text` between cuts, at most `most`; an empty text is one empty
// piece. Returns how many it handed over.
template <class Take>
std::size_t eachPiece(std::string_view text, char first, char second, std::size_t most, Take take) {
    Cuts cuts(text, first, second);
    std::size_t count = 0;
    std::size_t begin = 0;
    while (count < most) {
        // "a||b" gives "a", an empty piece and "b"; "a|" gives "a" and an empty piece. When `most`
        // is reached, the last piece still ends at its own cut and the rest is dropped.
        const std::size_t end = cuts.next(begin);
        take(text.substr(begin, end - begin));
        ++count;
        if (end == text.size()) {
            break;
        }
        begin = end + 1;
    }
    return count;
}

std::vector<std::string_view> splitAt(std::string_view text, char first, char second,
                                      std::size_t most) {
    std::vector<std::string_view> pieces;
    eachPiece(text, first, second, most, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

// The most characters of any of the seven texts.
std::size_t longestText(const QuestionView& q) {
    std::size_t most = 0;
    for (std::string_view text : q.texts()) {
        most = std::max(most, engine::limits::countChars(text));
    }
    return most;
}

} // namespace

std::vector<std::string_view> QuestionText::splitRecords(std::string_view text) {
    return splitAt(text, '\t', '\n', kMaxRecords + 1);
}

std::vector<std::string_view> QuestionText::splitFields(std::string_view record) {
    // One piece more than a record needs, so that a caller can tell nine fields from too many.
    return splitAt(record, '|', '|', kFields + 1);
}

bool QuestionText::isRatingWord(std::string_view word) {
    return word == "UNO" || word == "DOS" || word == "TRES" || word == "CUATRO";
}

VALOR_COINCIDENCIA QuestionText::rating(std::string_view word) {
    if (word == "DOS") {
        return VALOR_COINCIDENCIA::DOS;
    }
    if (word == "TRES") {
        return VALOR_COINCIDENCIA::TRES;
    }
    if (word == "CUATRO") {
        return VALOR_COINCIDENCIA::CUATRO;
    }
    return VALOR_COINCIDENCIA::UNO;
}

std::optional<QuestionView> QuestionText::parseRecord(std::string_view record) {
    // Called for every record: the fields go into place, not into a list of their own.
    std::array<std::string_view, kFields> f;
    std::size_t n = 0;
    // The limit of kFields also keeps `n` inside the array, however many separators the record
    // has.
    if (eachPiece(record, '|', '|', kFields, [&](std::string_view piece) { f[n++] = piece; }) <
        kFields) {
        return std::nullopt;
    }
    // The rating is the fourth field but the last member, so f[3] moves to the end and French
    // follows from f[4].
    return QuestionView{f[0], f[1], f[2], f[4], f[5], f[6], f[7], f[8], rating(f[3])};
}

bool QuestionText::isComplete(const QuestionView& q) {
    // The id is not looked at, so a question with an empty id can be complete.
    for (std::string_view text : q.texts()) {
        if (text.empty() || engine::limits::countChars(text) > kMaxTextChars) {
            return false;
        }
    }
    return true;
}

bool QuestionText::isComplete(const ItemPregunta& q) {
    return isComplete(QuestionView::of(q));
}

std::vector<QuestionView> QuestionText::parseQuietly(const std::vector<std::string_view>& records,
                                                     std::size_t& skipped) {
    std::vector<QuestionView> questions;
    questions.reserve(std::min(records.size(), kMaxRecords));
    // Everything past the limit counts as one skipped record, because splitRecords hands over at
    // most one extra: 2001 records, all complete, give 2000 questions and `skipped` 1.
    skipped = records.size() > kMaxRecords ? 1 : 0;
    for (std::size_t n = 0; n < records.size() && n < kMaxRecords; ++n) {
        std::optional<QuestionView> q = parseRecord(records[n]);
        if (q && isComplete(*q)) {
            questions.push_back(*q);
        } else {
            ++skipped;
        }
    }
    return questions;
}

std::vector<QuestionView> QuestionText::parse(const std::vector<std::string_view>& records,
                                              std::string_view source, engine::Log& log) {
    std::vector<QuestionView> questions;
    questions.reserve(std::min(records.size(), kMaxRecords));
    if (records.size() > kMaxRecords) {
        log.warning(std::string(source) + ": more than " + std::to_string(kMaxRecords) +
                    " records; only the first " + std::to_string(kMaxRecords) + " are read");
    }
    for (std::size_t n = 0; n < records.size() && n < kMaxRecords; ++n) {
        std::optional<QuestionView> q = parseRecord(records[n]);
        if (!q) {
            // An empty record would split into one empty field, so it is reported as 0 fields. The
            // fields are split again only here, when a warning is due.
            log.warning(std::string(source) + ": record " + std::to_string(n + 1) + " has " +
                        std::to_string(records[n].empty() ? 0 : splitFields(records[n]).size()) +
                        " fields instead of 9 and was skipped");
            continue;
        }
        // Only the length is tested, so a record with an empty text is kept here, although
        // parseQuietly leaves it out.
        if (const std::size_t chars = longestText(*q); chars > kMaxTextChars) {
            log.warning(std::string(source) + ": record " + std::to_string(n + 1) +
                        " has a text of " + std::to_string(chars) + " characters, more than " +
                        std::to_string(kMaxTextChars) + ", and was skipped");
            continue;
        }
        questions.push_back(*q);
    }
    return questions;
}

} // namespace party
