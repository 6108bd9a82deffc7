/*
 * Follows remote values from a JSON document to a typed look-up. RemoteConfigDocument::parse turns
 * a document into texts or refuses it with an error, shareValues puts the texts into shared
 * buffers, and RemoteConfigValues looks in the activated values before the defaults. Numbers are
 * read from the text when asked for, so the rules of numberOf and isNumber decide what a stored
 * text is worth.
 */
#include "platform/RemoteConfigValues.hpp"

#include "platform/RemoteConfigDocument.hpp"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace {

using platform::RemoteConfigDocument;
using platform::RemoteConfigValues;
using platform::RemoteValues;

// The entire text has to form one number, apart from blanks around it: 7.9 and 1e3 do, while "5
// apples" and "+-5" do not and read as 0.
TEST(RemoteConfigValuesTest, TextsReadAsNumbersOnlyWhenTheyAreWholeNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double number;
        bool isNumber;
    };
    // Too large gives infinity with the sign of the number, too small gives 0, and both still
    // count as numbers. The long exponents guard the arithmetic on them: 9223372036854775807 is
    // the largest signed 64-bit value, and 53E of it is 5.3 with an exponent one higher, which
    // would overflow. In the same way 0.05 pushes the smallest exponent further down.
    const Case cases[] = {
        {"7.9", 7.9, true},
        {"-2.5", -2.5, true},
        {" 42 ", 42, true},
        {"+3", 3, true},
        {"1e3", 1000, true},
        {"", 0, false},
        {"abc", 0, false},
        {"5 apples", 0, false},
        {"+-5", 0, false},
        {"1e999", inf, true},
        {"-1e999", -inf, true},
        {"1e-999", 0, true},
        {"0.0001e-400", 0, true},
        {"123456789e400", inf, true},
        {"1e99999999999999999999", inf, true},
        {"53E9223372036854775807", inf, true},
        {"-53E9223372036854775807", -inf, true},
        {"0.05E-9223372036854775808", 0, true},
        {"true", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RemoteConfigValues::numberOf(c.text), c.number);
        // The 0 of "1e-999" is a number and the 0 of "abc" stands for none; this is what tells
        // them apart.
        EXPECT_EQ(RemoteConfigValues::isNumber(c.text), c.isNumber);
    }
}

TEST(RemoteConfigValuesTest, ActiveValuesWinOverDefaultsAndUnknownKeysAreEmpty) {
    RemoteConfigValues values;
    values.setDefaults(
        {{"s", std::string("default")}, {"i", std::int64_t{5}}, {"d", 0.25}, {"b", true}});
    // Defaults of other types can be read as text too: the integer 5 gives "5" and true gives
    // "true".
    EXPECT_EQ(values.getString("s"), "default");
    EXPECT_EQ(values.getString("i"), "5");
    EXPECT_EQ(values.getDouble("d"), 0.25);
    EXPECT_EQ(values.getString("b"), "true");
    EXPECT_EQ(values.getString("unknown"), "");
    EXPECT_EQ(values.getDouble("unknown"), 0);

    values.activate({{"s", "remote"}, {"extra", "7.9"}});
    EXPECT_EQ(values.getString("s"), "remote");
    EXPECT_EQ(values.getDouble("extra"), 7.9);
    EXPECT_EQ(values.getString("i"), "5") << "a key the service leaves out keeps its default";

    // The new set holds just "i", and the activated values have no "b" either, so "b" is now
    // unknown and reads as empty.
    values.setDefaults({{"i", std::int64_t{6}}});
    EXPECT_EQ(values.getString("i"), "6");
    EXPECT_EQ(values.getString("b"), "") << "defaults are replaced, not merged";
}

// A fetched list is held once: by the document the client keeps and by the values in use alike,
// and a document fetched again takes the buffers of the texts it repeats.
TEST(RemoteConfigValuesTest, ActivatedAndRepeatedTextsShareOneBuffer) {
    const platform::SharedRemoteValues active =
        platform::shareValues({{"list", "1|a\n2|b"}, {"count", "3"}});
    RemoteConfigValues values;
    values.activate(active);
    EXPECT_TRUE(values.getText("list").sharesBufferWith(active.at("list")));

    platform::SharedRemoteValues again =
        platform::shareValues({{"list", "1|a\n2|b"}, {"count", "4"}, {"new", "x"}});
    // Changes its first argument: "list" is equal in both and takes the buffer of the active one,
    // "count" differs (4 against 3) and "new" has no counterpart, so these two stay as they were.
    platform::shareEqualTexts(again, active);
    EXPECT_TRUE(again.at("list").sharesBufferWith(active.at("list")));
    EXPECT_EQ(again.at("count"), "4") << "a changed text stays its own";
    EXPECT_FALSE(again.at("count").sharesBufferWith(active.at("count")));
    EXPECT_EQ(again.at("new"), "x");
}

TEST(RemoteConfigDocumentTest, AcceptedDocumentsGiveEveryValueAsText) {
    std::string error;
    // Members beside "values" are passed over. 99999999999 does not fit 32 bits and must come out
    // digit for digit, without an exponent.
    auto values = RemoteConfigDocument::parse(
        R"({"comment": "ignored", "values": {"s": "x\ny", "i": 9, "big": 99999999999,
            "f": 7.9, "n": -2.5, "yes": true, "no": false}})",
        error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(*values, (RemoteValues{{"s", "x\ny"},
                                     {"i", "9"},
                                     {"big", "99999999999"},
                                     {"f", "7.9"},
                                     {"n", "-2.5"},
                                     {"yes", "true"},
                                     {"no", "false"}}));
    // No values at all is still an accepted document, unlike one whose "values" member is absent.
    EXPECT_TRUE(RemoteConfigDocument::parse(R"({"values": {}})", error));
}

TEST(RemoteConfigDocumentTest, DocumentsWithAnythingWrongAreRefusedWhole) {
    struct Case {
        const char* text;
        const char* error;
    };
    // One byte over: 512 * 1024 + 1 is 524289 against the 524288 allowed. The key below is one
    // over in the same way, 257 against 256.
    const std::string longValue =
        R"({"values": {"p_General": ")" + std::string(512 * 1024 + 1, 'x') + R"("}})";
    const std::string longKey = R"({"values": {")" + std::string(257, 'k') + R"(": "x"}})";
    // k0 is written here and k1 to k256 in the loop, which makes 257 values, one more than is
    // accepted.
    std::string manyKeys = R"({"values": {"k0": 0)";
    for (int i = 1; i <= 256; ++i) {
        manyKeys += ", \"k" + std::to_string(i) + "\": 0";
    }
    manyKeys += "}}";
    // The table holds bare pointers into the three strings above, so they must stay alive and
    // unchanged while it is used. Several rows put a good value before the bad one, to show that
    // it does not save the document. The byte 0xff in the last row cannot occur in UTF-8.
    const Case cases[] = {
        {longValue.c_str(), "\"p_General\" is longer than 524288 bytes"},
        {longKey.c_str(), "a key is longer than 256 bytes"},
        {manyKeys.c_str(), "more than 256 values"},
        {"", "not valid JSON"},
        {R"({"values": {"a": "x")", "not valid JSON"},
        {"[1]", "not a JSON object"},
        {R"({"other": {}})", "no \"values\" member"},
        {R"({"values": "a=b"})", "\"values\" is not an object"},
        {R"({"values": {"good": "x", "bad": [1]}})", "\"bad\" is not a string"},
        {R"({"values": {"good": 1, "bad": null}})", "\"bad\" is not a string"},
        {R"({"values": {"good": 1, "bad": {"x": 1}}})", "\"bad\" is not a string"},
        {R"({"values": {"": "x"}})", "a key is empty"},
        {"{\"values\": {\"a\": \"\xff\"}}", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(RemoteConfigDocument::parse(c.text, error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.error));
    }
}

} // namespace
