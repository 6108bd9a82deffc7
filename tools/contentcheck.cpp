// Checks every shipped content file: the question texts parse with no skipped record, every
// question has all seven languages, a valid rating word, no duplicate within its file and no
// near-duplicate (tools/QuestionRepeats.hpp); every localised text of the JSON content has its
// seven variants; the ball game's icons and levels hold what they must
// (tools/BallContentCheck.hpp). Prints a count table. With "--pack FILE..." it checks players'
// question packs instead, warning of repeated questions.
#include "engine/Log.hpp"
#include "engine/render/FontPaths.hpp"
#include "party/PackFolder.hpp"
#include "party/QuestionText.hpp"
#include "tools/BallContentCheck.hpp"
#include "tools/EmojiFont.hpp"
#include "tools/QuestionRepeats.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <sstream>

namespace {

// The order matters: checkQuestionFile names a missing text by using its index in texts() as an
// index here, so both must list the languages in the same order.
constexpr auto& kLanguages = tools::QuestionRepeats::kLanguages;

// A file that cannot be opened gives an empty string, just like an empty file; checkContentFile
// then reports it as invalid JSON.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the findings of all checks in one run. Each is printed to stderr at once, apart from
// the table on stdout, and the count alone decides main's exit status.
struct Problems {
    int count = 0;
    void add(const std::string& where, const std::string& what) {
        std::cerr << "contentcheck: " << where << ": " << what << "\n";
        ++count;
    }
};

// Works on two levels: the raw records, for the rating word, and the questions parsed from them,
// for texts and repeats. Then it prints the file's row of the table.
void checkQuestionFile(const std::filesystem::path& file, Problems& problems) {
    const std::string name = file.filename().string();
    engine::Log log;
    // The parser reports through the log, so its lines are captured silently and turned into
    // problems below, whatever their level.
    log.setEcho(false);
    log.setCapture(true);
    // The records are views into this string, so it must stay alive and unchanged until the
    // function ends.
    const std::string content = readFile(file);
    std::vector<std::string_view> records = party::QuestionText::splitRecords(content);
    std::vector<party::QuestionView> questions = party::QuestionText::parse(records, name, log);
    for (const engine::LogLine& line : log.lines()) {
        problems.add(name, line.text);
    }
    std::array<int, 7> filled{};
    for (std::size_t r = 0; r < records.size(); ++r) {
        std::vector<std::string_view> fields = party::QuestionText::splitFields(records[r]);
        // The size test comes first so that a record with too few fields is not indexed.
        if (fields.size() >= party::QuestionText::kFields &&
            !party::QuestionText::isRatingWord(fields[3])) {
            // This number counts records, while the one for a missing text counts parsed
            // questions. If record 2 was skipped, record 3 is question 2.
            problems.add(name, "record " + std::to_string(r + 1) + " has the rating word '" +
                                   std::string(fields[3]) + "'");
        }
    }
    for (std::size_t i = 0; i < questions.size(); ++i) {
        auto texts = questions[i].texts();
        for (std::size_t l = 0; l < texts.size(); ++l) {
            const std::string text(texts[l]);
            // A text of nothing but blanks counts as missing and is left out of the language's
            // total.
            if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
                problems.add(name, "question " + std::to_string(i + 1) + " has no " +
                                       kLanguages[l] + " text");
                continue;
            }
            ++filled[l];
        }
    }
    // Numbers from 1, so that a repeat is reported under the same question number as a missing
    // text.
    std::vector<std::size_t> numbers(questions.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    double overlap = tools::QuestionRepeats::check(
        questions, numbers, "question", [&](const std::string& what) { problems.add(name, what); });
    // The column widths here and below (24, 6, 5 per language, 8, 9) must match the heading that
    // main prints.
    std::cout << std::left << std::setw(24) << name << std::right << std::setw(6)
              << questions.size();
    for (int n : filled) {
        std::cout << std::setw(5) << n;
    }
    std::cout << std::setw(8) << (records.size() - questions.size()) << std::setw(9) << std::fixed
              << std::setprecision(2) << overlap << "\n";
}

// A localised text is an object with the seven language keys; one with only some is a mistake.
void checkLocalised(const nlohmann::json& node, const std::string& path, Problems& problems,
                    int& texts) {
    // Arrays and plain objects are only walked through, and the path grows on the way, as in
    // "file.json.items[2].title", to show where a text is missing.
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            checkLocalised(node[i], path + "[" + std::to_string(i) + "]", problems, texts);
        }
        return;
    }
    if (!node.is_object()) {
        return;
    }
    // One language key is enough to make the object a localised text. With five of the seven keys
    // it counts as one text and gives two problems.
    int present = 0;
    for (const char* language : kLanguages) {
        present += node.contains(language) ? 1 : 0;
    }
    if (present > 0) {
        ++texts;
        for (const char* language : kLanguages) {
            // The order of the tests matters: a const node must not be indexed with an absent key,
            // and get would throw on a value that is not a string.
            if (!node.contains(language) || !node[language].is_string() ||
                node[language].get<std::string>().empty()) {
                problems.add(path, std::string("no ") + language + " text");
            }
        }
        return;
    }
    for (const auto& [key, value] : node.items()) {
        checkLocalised(value, path + "." + key, problems, texts);
    }
}

void checkContentFile(const std::filesystem::path& file, Problems& problems) {
    // With exceptions turned off, a syntax error gives a discarded value, so one broken file does
    // not stop the check of the others.
    nlohmann::json content = nlohmann::json::parse(readFile(file), nullptr, false);
    if (content.is_discarded()) {
        problems.add(file.filename().string(), "is not valid JSON");
        return;
    }
    int texts = 0;
    checkLocalised(content, file.filename().string(), problems, texts);
    std::cout << std::left << std::setw(24) << file.filename().string() << std::right
              << std::setw(6) << texts << " localised texts\n";
}

// A player's question pack: loads whole, or the line that keeps it from loading. Repeated
// questions are warnings: the game still loads the pack, and word overlap can be wrong.
int checkPacks(int count, char** files) {
    // Only packs that fail to load count here; the remaining packs are still read, and the result
    // is the exit status.
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        party::PackFolder::Entry entry = party::PackFolder::readFile(files[i]);
        if (entry.pack) {
            std::cout << files[i] << ": \"" << entry.pack->title << "\", "
                      << entry.pack->questions.size() << " questions"
                      << (entry.pack->adult ? ", for adults" : "") << "\n";
            std::vector<party::QuestionView> questions;
            for (const party::ItemPregunta& q : entry.pack->questions) {
                questions.push_back(party::QuestionView::of(q));
            }
            // Passing the pack's line numbers makes a warning point to the place in the player's
            // file.
            tools::QuestionRepeats::check(
                questions, entry.pack->lines, "line", [&](const std::string& what) {
                    std::cerr << "contentcheck: " << files[i] << ": warning: " << what << "\n";
                });
        } else {
            std::cerr << "contentcheck: " << files[i] << ": " << entry.problem.describe() << "\n";
            ++failed;
        }
    }
    return failed > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string_view(argv[1]) == "--pack") {
        // Skips the program name and the option: with "--pack a b", argc is 4 and two files are
        // passed on.
        return checkPacks(argc - 2, argv + 2);
    }
    std::filesystem::path assets = argc > 1 ? argv[1] : "assets";
    Problems problems;
    std::cout << std::left << std::setw(24) << "file" << std::right << std::setw(6) << "quest";
    for (const char* language : kLanguages) {
        std::cout << std::setw(5) << language;
    }
    std::cout << std::setw(8) << "skipped" << std::setw(9) << "overlap"
              << "\n";

    // Directory order is unspecified; the set sorts the paths, so the table keeps the same order
    // on every run.
    std::set<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a missing folder gives an empty range instead of an exception, and the
    // count below then reports 0 files.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "TXTs", ec)) {
        files.insert(entry.path());
    }
    // Every entry counts, whatever its extension, so a stray file is reported too.
    if (files.size() != 8) {
        problems.add("TXTs", "holds " + std::to_string(files.size()) + " files instead of 8");
    }
    for (const auto& file : files) {
        checkQuestionFile(file, problems);
    }
    std::set<std::filesystem::path> content;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "content", ec)) {
        if (entry.path().extension() == ".json") {
            content.insert(entry.path());
        }
    }
    // The iterator does not enter subfolders, so the ball game's folder is listed separately into
    // the same set.
    for (const auto& entry :
         std::filesystem::directory_iterator(assets / "content" / "ballgame", ec)) {
        if (entry.path().extension() == ".json") {
            content.insert(entry.path());
        }
    }
    for (const auto& file : content) {
        checkContentFile(file, problems);
    }
    // A second argument replaces the system's emoji font; it can only follow an explicit assets
    // folder.
    tools::EmojiFont emojiFont(argc > 2 ? std::filesystem::path(argv[2])
                                        : engine::render::FontPaths::system().emoji);
    if (!emojiFont.opened()) {
        problems.add("emoji font", "cannot be opened");
    }
    int levels = tools::checkBallContent(
        assets / "content" / "ballgame",
        [&](const std::string& emoji) { return emojiFont.draws(emoji); },
        [&](const std::string& where, const std::string& what) { problems.add(where, what); });
    std::cout << std::left << std::setw(24) << "ball game levels" << std::right << std::setw(6)
              << levels << "\n";
    if (problems.count > 0) {
        std::cerr << "contentcheck: " << problems.count << " problem(s)\n";
        return 1;
    }
    std::cout << "contentcheck: all content is complete\n";
    return 0;
}
