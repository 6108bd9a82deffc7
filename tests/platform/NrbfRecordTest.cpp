/*
 * Checks the record codec and the atomic file replacement that can hold its bytes. The codec is
 * tested in both directions: records from sample() go through encode() and decode(), while
 * handMade() supplies a stream that encode() had no part in, so a mistake shared by both functions
 * would still show. Damaged streams are then derived from good ones by cutting, changing or
 * inserting bytes. The file tests end with a writer process killed in mid-work, where decode()
 * confirms that what remains is whole.
 */
#include "platform/NrbfRecord.hpp"

#include "platform/AtomicFile.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace platform::nrbf;

// Holds both primitive types, both Boolean values and a negative Int32, so that sign and order are
// covered by the round trip. Member 2 is the one a later test changes to tell two versions apart.
ClassRecord sample() {
    ClassRecord record;
    record.libraryName = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    record.className = "Sample";
    record.members = {{"idioma", PrimitiveType::Int32, 1},
                      {"musica", PrimitiveType::Boolean, 1},
                      {"monedas", PrimitiveType::Int32, -123456},
                      {"visto", PrimitiveType::Boolean, 0}};
    return record;
}

// The bytes a stream of another writer holds for a class of one Int32 and one Boolean, laid
// out by hand from the format's record definitions.
std::vector<std::uint8_t> handMade() {
    // Integers take four bytes, lowest first. The 1 after the leading zero names the root object
    // and matches the id given to the class record below.
    std::vector<std::uint8_t> b = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                   1,    0, 0, 0, 0, 0,    0,    0};
    const std::string library = "Assembly-Other";
    // The library record carries id 7, which the class record repeats after its member types to
    // say where the class comes from.
    b.push_back(12);
    b.insert(b.end(), {7, 0, 0, 0});
    // One byte is enough for a length below 128; longer names need more groups.
    b.push_back(static_cast<std::uint8_t>(library.size()));
    b.insert(b.end(), library.begin(), library.end());
    b.push_back(5);
    b.insert(b.end(), {1, 0, 0, 0});
    const std::string cls = "Sample", a = "idioma", c = "musica";
    b.push_back(static_cast<std::uint8_t>(cls.size()));
    b.insert(b.end(), cls.begin(), cls.end());
    b.insert(b.end(), {2, 0, 0, 0});
    b.push_back(static_cast<std::uint8_t>(a.size()));
    b.insert(b.end(), a.begin(), a.end());
    b.push_back(static_cast<std::uint8_t>(c.size()));
    b.insert(b.end(), c.begin(), c.end());
    // All the kinds come first, then all the primitive types, not one pair per member.
    b.insert(b.end(), {0, 0, 8, 1});    // both primitive: Int32, Boolean
    b.insert(b.end(), {7, 0, 0, 0});    // library id
    b.insert(b.end(), {0x2A, 0, 0, 0}); // 42
    b.push_back(1);                     // true
    b.push_back(11);
    return b;
}

TEST(NrbfRecord, RoundTripsEveryMember) {
    const ClassRecord record = sample();
    std::string error;
    auto back = decode(encode(record), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->libraryName, record.libraryName);
    EXPECT_EQ(back->className, "Sample");
    ASSERT_EQ(back->members.size(), record.members.size());
    for (std::size_t i = 0; i < record.members.size(); ++i) {
        EXPECT_EQ(back->members[i].name, record.members[i].name);
        EXPECT_EQ(back->members[i].type, record.members[i].type);
        EXPECT_EQ(back->members[i].value, record.members[i].value);
    }
}

TEST(NrbfRecord, LongNamesUseMultiByteLengths) {
    ClassRecord record = sample();
    // Lengths are stored in groups of seven bits, lowest first, with the high bit set while more
    // follow. 300 is 2 * 128 + 44 and so takes two bytes, 0xAC 0x02.
    record.libraryName = std::string(300, 'L');
    auto bytes = encode(record);
    auto back = decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->libraryName.size(), 300u);
}

TEST(NrbfRecord, ReadsAStreamOfAnotherWriter) {
    std::string error;
    auto record = decode(handMade(), &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->libraryName, "Assembly-Other");
    ASSERT_EQ(record->members.size(), 2u);
    EXPECT_EQ(record->members[0].value, 42);
    EXPECT_EQ(record->members[1].type, PrimitiveType::Boolean);
    EXPECT_EQ(record->members[1].value, 1);
}

TEST(NrbfRecord, EveryTruncationIsRefused) {
    const auto bytes = encode(sample());
    // Starts at the empty input and stops one byte short of the whole, so even a stream lacking
    // only its end record must fail, and with a reason.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_FALSE(decode(std::span(bytes).first(length), &error)) << length;
        EXPECT_FALSE(error.empty());
    }
}

TEST(NrbfRecord, RefusesWhatItDoesNotKnow) {
    const auto good = handMade();
    // Offsets in handMade(): header 0..16, library record 17.., class record after it.
    const std::size_t classAt = 17 + 1 + 4 + 1 + 14;
    // 37 + 12 is 49, past the record type, object id, length and "Sample".
    const std::size_t countAt = classAt + 1 + 4 + 1 + 6;
    // 49 + 18 is 67: the four count bytes and two names of six letters with a length byte each. A
    // change to handMade() must be followed in these sums.
    const std::size_t typesAt = countAt + 4 + 7 + 7;
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    // Each case changes a single byte of a good stream, so nothing else can be the cause of the
    // refusal. The count cases set its highest byte: 0x40 turns 2 into 1073741826, which must be
    // refused against the data left, and 0x80 makes it negative.
    const Case cases[] = {
        {"another first record", 0, 12},
        {"another version", 9, 2},
        {"a class record without types", classAt, 3},
        {"a member that is not primitive", typesAt, 2},
        {"a primitive type other than Int32 or Boolean", typesAt + 2, 9},
        {"a member count past the file", countAt + 3, 0x40},
        {"a negative member count", countAt + 3, 0x80},
        {"another library id on the class", typesAt + 4, 9},
        {"a Boolean that is neither 0 nor 1", good.size() - 2, 2},
        {"no message end", good.size() - 1, 0},
    };
    for (const Case& c : cases) {
        auto bad = good;
        bad[c.at] = c.value;
        std::string error;
        EXPECT_FALSE(decode(bad, &error)) << c.what;
    }
    auto trailing = good;
    trailing.push_back(0);
    EXPECT_FALSE(decode(trailing)) << "data after the message end";
}

TEST(NrbfRecord, ANameLengthPastTheLimitIsRefused) {
    auto bytes = handMade();
    // A five-group length whose value is huge, in place of the library name's length.
    bytes[22] = 0xFF;
    // With the byte at 22 this reads as 2147483647, the largest positive Int32, so a decoder that
    // trusted it would read or allocate far past the data.
    bytes.insert(bytes.begin() + 23, {0xFF, 0xFF, 0xFF, 0x07});
    EXPECT_FALSE(decode(bytes));
    // The fifth group now says that another follows, more than a 32-bit length can need.
    bytes[26] = 0xFF; // six groups
    EXPECT_FALSE(decode(bytes));
}

TEST(NrbfRecord, RandomBytesNeverDecodeAndNeverCrash) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(5);
    const auto good = encode(sample());
    for (int round = 0; round < 2000; ++round) {
        auto bytes = good;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        (void)decode(bytes); // a flip in a value may still decode; it must only be safe
    }
    std::vector<std::uint8_t> noise(512);
    for (auto& b : noise) {
        b = static_cast<std::uint8_t>(random());
    }
    EXPECT_FALSE(decode(noise));
}

// A file that cannot be opened gives an empty vector, which then fails the comparison in the
// calling test.
std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AtomicFile, ReplacesAndLeavesNoTemporary) {
    testkit::TempFolder folder;
    const auto file = folder.path() / "state.dat";
    // The second content is shorter on purpose: writing over the old file in place would leave {4,
    // 5, 3}.
    const std::vector<std::uint8_t> first = {1, 2, 3}, second = {4, 5};
    ASSERT_TRUE(platform::replaceFileAtomically(file, first));
    ASSERT_TRUE(platform::replaceFileAtomically(file, second));
    EXPECT_EQ(readFile(file), second);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(AtomicFile, AMissingFolderFailsWithAReason) {
    testkit::TempFolder folder;
    std::string error;
    const std::vector<std::uint8_t> bytes = {1};
    // The folder "no" does not exist, and the replacement reports that instead of creating it.
    EXPECT_FALSE(
        platform::replaceFileAtomically(folder.path() / "no" / "state.dat", bytes, &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

// A writer killed at random moments never leaves a file that is not one of the two versions.
TEST(AtomicFile, AKilledWriterLeavesAWholeFile) {
    testkit::TempFolder folder;
    const auto file = folder.path() / "state.dat";
    ClassRecord a = sample(), b = sample();
    b.members[2].value = 99;
    // substr() cuts the name to at most kMaxNameBytes, which keeps it decodable. The two versions
    // differ in length as well as content, so a mixture of them would match neither.
    b.libraryName = std::string(2000, 'x').substr(0, kMaxNameBytes);
    const auto bytesA = encode(a), bytesB = encode(b);
    ASSERT_TRUE(platform::replaceFileAtomically(file, bytesA));
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must never leave this loop: returning would run the rest of the tests and the
        // folder's cleanup a second time. The delay before the kill grows from 200 to 6050
        // microseconds over the rounds, to hit different moments of the writing.
        if (child == 0) {
            for (;;) {
                platform::replaceFileAtomically(file, bytesB);
                platform::replaceFileAtomically(file, bytesA);
            }
        }
        ::usleep(200 + 150 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for by now, so nothing changes the file while it is read.
        const auto now = readFile(file);
        EXPECT_TRUE(now == bytesA || now == bytesB) << "round " << round;
        EXPECT_TRUE(decode(now)) << "round " << round;
    }
    // A killed writer cannot clean up after itself, so temporaries may remain until this call;
    // afterwards only state.dat may be left.
    platform::removeStaleTemporaries(file);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

} // namespace
