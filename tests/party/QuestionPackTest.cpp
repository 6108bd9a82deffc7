/*
 * Checks how question packs are read, first from text in memory and then from a folder.
 * QuestionPack::parse gives either a pack or a problem with a line and a reason, and a single bad
 * line refuses the whole text. PackFolder::read gives an entry for each name ending in .txt,
 * sorted by name, and logs how each one fared. The folder tests create real files, and turn on the
 * capture of the log before reading because they look for its lines afterwards.
 */
#include "party/QuestionPack.hpp"

#include "party/PackFolder.hpp"
#include "party/QuestionText.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using party::QuestionPack;

// Nine fields split by "|": an identifier, the Spanish and English texts, the rating, then French,
// German, Chinese, Italian and Portuguese.
const std::string kRecord =
    "Q1|comido un insecto?|eaten a bug?|TRES|As-tu déjà mangé un insecte ?|Hast du schon mal "
    "einen Käfer gegessen?|你吃过虫子吗？|Hai mai mangiato un insetto?|Você já comeu um inseto?";

TEST(QuestionPack, OneQuestionALineIsShownWholeInEveryLanguage) {
    // The carriage return must not end up in the question, and neither the empty line nor the one
    // holding only spaces may count as a question. With no title line, the name passed as second
    // argument becomes the title.
    auto result = QuestionPack::parse("Have you ever sung in the shower?\r\n\n  \n", "songs");
    ASSERT_TRUE(result.pack) << result.problem.describe();
    const QuestionPack& pack = *result.pack;
    EXPECT_EQ(pack.title, "songs");
    EXPECT_FALSE(pack.adult);
    ASSERT_EQ(pack.questions.size(), 1u);
    const party::ItemPregunta& q = pack.questions[0];
    EXPECT_EQ(q.preguntaIngles, "Have you ever sung in the shower?");
    EXPECT_EQ(q.preguntaChino, q.preguntaIngles);
    // A line without separators fills every language with the same text. Its record gets an
    // identifier starting with "PACK-" and the rating DOS, which is why a translated record may
    // not use that prefix itself.
    EXPECT_TRUE(QuestionPack::isWholeQuestion(q));
    // The loader's records read back as the same question.
    EXPECT_EQ(pack.records()[0],
              "PACK-1|Have you ever sung in the shower?|Have you ever sung in the shower?|DOS|"
              "Have you ever sung in the shower?|Have you ever sung in the shower?|Have you ever "
              "sung in the shower?|Have you ever sung in the shower?|Have you ever sung in the "
              "shower?");
}

TEST(QuestionPack, TranslatedRecordsTitleAndAdultMark) {
    // The first three bytes are the UTF-8 byte order mark, which has to be skipped for the "#" to
    // open the title line. The mark is accepted with a capital letter, and the second "#" line is
    // a comment that leaves the title alone.
    auto result = QuestionPack::parse(
        "\xEF\xBB\xBF# Late night | Adult\n# a comment\n" + kRecord + "\n", "file");
    ASSERT_TRUE(result.pack) << result.problem.describe();
    EXPECT_EQ(result.pack->title, "Late night");
    EXPECT_TRUE(result.pack->adult);
    ASSERT_EQ(result.pack->questions.size(), 1u);
    const party::ItemPregunta& q = result.pack->questions[0];
    EXPECT_EQ(q.preguntaSpain, "comido un insecto?");
    EXPECT_EQ(q.preguntaAleman, "Hast du schon mal einen Käfer gegessen?");
    EXPECT_EQ(q.valoracionPregunta, party::VALOR_COINCIDENCIA::TRES);
    EXPECT_FALSE(QuestionPack::isWholeQuestion(q));
    // Parsing and writing back gives the identical line, identifier and rating included.
    EXPECT_EQ(result.pack->records()[0], kRecord);
}

TEST(QuestionPack, RefusesTheWholePackNamingTheLine) {
    // Lines are counted from 1, and 0 means that the problem concerns the text as a whole. The
    // reason is a fragment to be found in the message.
    struct Case {
        std::string text;
        std::size_t line;
        std::string reason;
    };
    const std::string longText(QuestionPack::kMaxBytes + 1, 'a');
    const std::vector<Case> cases = {
        {"", 0, "holds no questions"},
        {"# Only a title\n\n", 0, "holds no questions"},
        {"ok?\nQ2|a|b|DOS|c|d|e|f\n", 2, "this line has 8"},
        {"ok?\nok too?\n" + kRecord.substr(0, kRecord.find("TRES")) + "MUCHO" +
             kRecord.substr(kRecord.find("TRES") + 4),
         3, "rating is \"MUCHO\""},
        {"Q1||eaten?|UNO|a|b|c|d|e\n", 1, "seven languages"},
        {"PACK-9|a|b|UNO|c|d|e|f|g\n", 1, "kept for questions written whole"},
        {"fine?\nbad \xC3\x28 byte\n", 2, "not valid UTF-8"},
        {"fine?\noverlong \xC0\xAF\n", 2, "not valid UTF-8"},
        {"cut \xE4\xBD", 1, "not valid UTF-8"},
        {"a\tb\n", 1, "tab"},
        {"#   | adult\nq?\n", 1, "no title"},
        {"# Title | kids\nq?\n", 1, "unknown mark \"kids\""},
        {"q?\n" + std::string(party::QuestionText::kMaxTextChars + 1, 'x'), 2, "longer than 500"},
        {longText, 0, "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        auto result = QuestionPack::parse(c.text, "t");
        EXPECT_FALSE(result.pack) << c.reason;
        EXPECT_EQ(result.problem.line, c.line) << c.reason;
        EXPECT_NE(result.problem.reason.find(c.reason), std::string::npos) << result.problem.reason;
    }
}

void write(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the line ends as given. The stream is a temporary, so the file is closed
    // and complete when the statement ends.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(PackFolder, ReadsEveryTextFileAndSaysWhichFailedAndWhy) {
    testkit::TempFolder folder;
    // b_good.txt is written before a_bad.txt, so the order checked below comes from sorting and
    // not from creation.
    write(folder.path() / "b_good.txt", "# Office\nfallen asleep at work?\n");
    write(folder.path() / "a_bad.txt", "fine?\nQ|x|y\n");
    write(folder.path() / "c_empty.txt", "");
    write(folder.path() / "notes.md", "not a pack");
    {
        // Ten megabytes: refused by its size before it is read.
        std::ofstream big(folder.path() / "d_big.txt", std::ios::binary);
        // The enclosing braces close this stream, so the file has its full size before the folder
        // is read.
        big << std::string(10 * 1024 * 1024, 'q');
    }
    engine::Log log;
    log.setEcho(false);
    log.setCapture(true);
    auto entries = party::PackFolder::read(folder.path(), log);
    // Five files were written, but notes.md gets no entry at all, not even a refused one.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].file, "a_bad.txt");
    EXPECT_FALSE(entries[0].pack);
    EXPECT_EQ(entries[0].problem.line, 2u);
    ASSERT_TRUE(entries[1].pack);
    EXPECT_EQ(entries[1].pack->title, "Office");
    EXPECT_FALSE(entries[2].pack);
    EXPECT_FALSE(entries[3].pack);
    EXPECT_TRUE(log.contains("pack a_bad.txt not loaded: line 2: a translated question needs 9"));
    EXPECT_TRUE(log.contains("pack b_good.txt loaded: \"Office\", 1 questions"));
    EXPECT_TRUE(log.contains("pack c_empty.txt not loaded: the file holds no questions"));
    EXPECT_TRUE(log.contains("pack d_big.txt not loaded: the file is larger than 1048576 bytes"));
    // No folder, no packs, no complaint.
    EXPECT_TRUE(party::PackFolder::read(folder.path() / "missing", log).empty());
}

// What is named ".txt" but is no file (a folder, a pipe, a link to a device) is named as not
// loaded rather than passed over, and never opened: a pipe would wait for a writer for ever.
TEST(PackFolder, NamesWhatIsNoFileWithoutOpeningIt) {
    testkit::TempFolder folder;
    write(folder.path() / "real.txt", "fallen asleep at work?\n");
    std::filesystem::create_directory(folder.path() / "folder.txt");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", folder.path() / "device.txt");
    // The target is relative to the folder holding the link. What a link leads to decides: this
    // one loads like real.txt, while device.txt, also a link, is refused.
    std::filesystem::create_symlink("real.txt", folder.path() / "link.txt");
    engine::Log log;
    log.setEcho(false);
    log.setCapture(true);
    const auto entries = party::PackFolder::read(folder.path(), log);
    ASSERT_EQ(entries.size(), 5u);
    for (const auto& entry : entries) {
        const bool file = entry.file == "real.txt" || entry.file == "link.txt";
        EXPECT_EQ(entry.pack.has_value(), file) << entry.file;
        if (!file) {
            EXPECT_EQ(entry.problem.describe(), "not a file") << entry.file;
            EXPECT_TRUE(log.contains("pack " + entry.file + " not loaded: not a file"));
        }
    }
}

// All packs together are held to a size: past it, the next packs in name order are refused (the
// ones too large for what is left unread), each named with the reason.
TEST(PackFolder, StopsAtWhatAllPacksMayHoldTogether) {
    using party::PackFolder;
    auto questions = [](std::size_t count, std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            // A line takes length bytes plus the digits of its number, the "?" and the line end:
            // with length 475, number 1899 gives 475 + 4 + 2 = 481. The number keeps the questions
            // distinct.
            text += std::string(length, 'q') + std::to_string(i) + "?\n";
        }
        return text;
    };
    struct Case {
        std::size_t files, count, length, loaded;
    };
    // 1,900 questions of about 480 bytes fill near 0.9 MiB: two such files fit, a third does not.
    // 2,000 short ones: five files make the 10,000 questions, a sixth is one too many.
    for (const Case c : {Case{3, 1900, 475, 2}, Case{6, 2000, 20, 5}}) {
        testkit::TempFolder folder;
        const std::string text = questions(c.count, c.length);
        // Each file is within the limit for a single pack, so a refusal can only come from the
        // total.
        ASSERT_LE(text.size(), QuestionPack::kMaxBytes);
        for (std::size_t i = 0; i < c.files; ++i) {
            // With single digits the name order equals the order of writing, so entries[i] is file
            // i.
            write(folder.path() / ("p" + std::to_string(i) + ".txt"), text);
        }
        engine::Log log;
        log.setEcho(false);
        log.setCapture(true);
        const auto entries = PackFolder::read(folder.path(), log);
        ASSERT_EQ(entries.size(), c.files);
        for (std::size_t i = 0; i < c.files; ++i) {
            EXPECT_EQ(entries[i].pack.has_value(), i < c.loaded) << c.files << " " << i;
        }
        // Looks for the first refused file, p2 or p5. Both limits appear in the message whichever
        // of them was reached.
        EXPECT_TRUE(log.contains("pack p" + std::to_string(c.loaded) +
                                 ".txt not loaded: the packs before it fill the room all packs "
                                 "have together (2097152 bytes, 10000 questions)"));
    }
}

} // namespace
