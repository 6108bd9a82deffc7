/*
 * Feeds question texts to ListaPregAl and checks which questions come out, from a shipped resource
 * file or from the strings of a remote holder. A text is cut into records at line feeds and tabs,
 * each record into fields at the bars, and records that do not make a complete question are left
 * out with a warning. Either source can stand in for the other when it is absent. Most tests call
 * the load methods directly, without a frame, and give the two sources different numbers of
 * records so that the count shows which one was read.
 */
#include "party/ListaPregAl.hpp"

#include "party/QuestionText.hpp"
#include "platform/Reachability.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gmock/gmock.h>

using party::ItemPregunta;
using party::ListaPregAl;
using party::TIPO_CATEGORIA;
using party::VALOR_COINCIDENCIA;

namespace {

class ListaPregAlTest : public ::testing::Test {
protected:
    // Declared before the engine, so the folder is still there while the engine is being
    // destroyed.
    testkit::TempFolder assets;
    // Empty until loader() makes it, so the first call of loader() comes before any use of the
    // engine or of holder().
    std::unique_ptr<testkit::TestEngine> t;

    void writeResource(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(assets.path() / "TXTs");
        // Binary mode keeps line ends exactly as written, which the carriage return test depends
        // on.
        std::ofstream(assets.path() / (name + ".txt"), std::ios::binary) << text;
    }
    ListaPregAl& loader(TIPO_CATEGORIA categoria = TIPO_CATEGORIA::GENERAL) {
        if (!t) {
            t = std::make_unique<testkit::TestEngine>(1, assets.path());
        }
        // Each call adds another loader to the same engine. The category is set before the
        // component's first frame.
        auto& l = (*t)->createObject("Lista").addComponent<ListaPregAl>();
        l.categoria = categoria;
        return l;
    }
    services::RemoteConfigMain& holder() {
        return (*t)->createObject("Remote").addComponent<services::RemoteConfigMain>();
    }
    void SetUp() override {
        // These are static and outlive a test, so they are cleared before the next one can meet
        // objects of an engine that is gone.
        services::RemoteConfigMain::instance = nullptr;
        services::AdmobZorvik::instance = nullptr;
    }
};

// A complete record in field order: id, Spanish, English, rating, French, German, Chinese,
// Italian, Portuguese. The rating sits between the texts, so a shift by one field would show.
const std::string kLine7 = "7|ES|EN|TRES|FR|DE|ZH|IT|PT";

TEST_F(ListaPregAlTest, NineFieldsGoToTheirPlaces) {
    writeResource("TXTs/01_TEM_GEN", kLine7);
    auto& l = loader();
    l.SetUpQuestionsLocal();
    ASSERT_EQ(l.preguntasNuevas->size(), 1u);
    const ItemPregunta& q = l.preguntasNuevas->front();
    EXPECT_EQ(q.idPregunta, "7");
    EXPECT_EQ(q.preguntaSpain, "ES");
    EXPECT_EQ(q.preguntaIngles, "EN");
    EXPECT_EQ(q.valoracionPregunta, VALOR_COINCIDENCIA::TRES);
    EXPECT_EQ(q.preguntaFrances, "FR");
    EXPECT_EQ(q.preguntaAleman, "DE");
    EXPECT_EQ(q.preguntaChino, "ZH");
    EXPECT_EQ(q.preguntaItaliano, "IT");
    EXPECT_EQ(q.preguntaPortugues, "PT");
    // The count of Yes answers is not part of the record and starts at zero.
    EXPECT_EQ(q.numeroVecesSi, 0);
    EXPECT_EQ(l.numerosDePreguntas, 1);
}

TEST_F(ListaPregAlTest, RecordsAreCutAtLineFeedsAndTabsInTextOrder) {
    writeResource("TXTs/01_TEM_GEN",
                  "1|a|A|UNO|f|d|z|i|p\n2|b|B|DOS|f|d|z|i|p\t3|c|C|CUATRO|f|d|z|i|p");
    auto& l = loader();
    l.SetUpQuestionsLocal();
    // The tab after the second record separates just as a line feed does, so three questions come
    // out of one line feed and one tab.
    ASSERT_EQ(l.preguntasNuevas->size(), 3u);
    EXPECT_EQ((*l.preguntasNuevas)[0].preguntaSpain, "a");
    EXPECT_EQ((*l.preguntasNuevas)[1].preguntaSpain, "b");
    EXPECT_EQ((*l.preguntasNuevas)[2].valoracionPregunta, VALOR_COINCIDENCIA::CUATRO);
}

TEST_F(ListaPregAlTest, CarriageReturnsStayAtTheEndOfThePortugueseText) {
    writeResource("TXTs/01_TEM_GEN", "1|a|A|UNO|f|d|z|i|p1\r\n2|b|B|DOS|f|d|z|i|p2\r");
    auto& l = loader();
    l.SetUpQuestionsLocal();
    ASSERT_EQ(l.preguntasNuevas->size(), 2u);
    // Only the line feed is a separator, so the carriage return before it stays in the last field.
    EXPECT_EQ((*l.preguntasNuevas)[0].preguntaPortugues, "p1\r");
    EXPECT_EQ((*l.preguntasNuevas)[1].preguntaPortugues, "p2\r");
}

TEST_F(ListaPregAlTest, RatingWordsAreExact) {
    // Another case, a trailing space, an empty word and an unknown one all fall back to UNO
    // instead of failing.
    const std::vector<std::pair<std::string, VALOR_COINCIDENCIA>> cases = {
        {"UNO", VALOR_COINCIDENCIA::UNO},   {"DOS", VALOR_COINCIDENCIA::DOS},
        {"TRES", VALOR_COINCIDENCIA::TRES}, {"CUATRO", VALOR_COINCIDENCIA::CUATRO},
        {"dos", VALOR_COINCIDENCIA::UNO},   {"DOS ", VALOR_COINCIDENCIA::UNO},
        {"", VALOR_COINCIDENCIA::UNO},      {"CINCO", VALOR_COINCIDENCIA::UNO}};
    for (const auto& [word, expected] : cases) {
        EXPECT_EQ(party::QuestionText::rating(word), expected) << "'" << word << "'";
    }
}

TEST_F(ListaPregAlTest, FieldsAfterTheNinthAreIgnored) {
    writeResource("TXTs/01_TEM_GEN", kLine7 + "|extra|more");
    auto& l = loader();
    l.SetUpQuestionsLocal();
    // Eleven fields are accepted and the first nine used, whereas a record with fewer than nine is
    // skipped.
    ASSERT_EQ(l.preguntasNuevas->size(), 1u);
    EXPECT_EQ(l.preguntasNuevas->front().preguntaPortugues, "PT");
}

TEST_F(ListaPregAlTest, ShortAndEmptyRecordsAreSkippedWithAWarningAndTheRestLoads) {
    // A trailing line feed and a doubled separator both make empty records.
    writeResource("TXTs/05_MIEDOS", kLine7 + "\n1|only|three\n\n" + kLine7 + "\n");
    auto& l = loader(TIPO_CATEGORIA::MIEDOS);
    l.SetUpQuestionsLocal();
    EXPECT_EQ(l.preguntasNuevas->size(), 2u);
    EXPECT_EQ(l.numerosDePreguntas, 2);
    // The raw records are all kept here, skipped ones included, while numerosDePreguntas counts
    // only the loaded questions.
    EXPECT_EQ(l.questions.size(), 5u);
    // Record numbers in the warnings start at 1 and count the skipped records too.
    EXPECT_TRUE(t->logHas("TXTs/05_MIEDOS: record 2 has 3 fields instead of 9 and was skipped"));
    EXPECT_TRUE(t->logHas("TXTs/05_MIEDOS: record 3 has 0 fields"));
    EXPECT_TRUE(t->logHas("TXTs/05_MIEDOS: record 5 has 0 fields"));
}

TEST_F(ListaPregAlTest, OverlongQuestionsAndRecordsPastTheLimitAreLeftOutWithAWarning) {
    // A question of 200 KB once reached speech and the screen whole.
    const std::string longQuestion = "8|" + std::string(200 * 1024, 'x') + "|EN|DOS|FR|DE|ZH|IT|PT";
    // A text of exactly 500 characters is still accepted.
    const std::string justRight = "9|" + std::string(500, 'x') + "|EN|DOS|FR|DE|ZH|IT|PT";
    writeResource("TXTs/01_TEM_GEN", kLine7 + "\n" + longQuestion + "\n" + justRight);
    auto& l = loader();
    l.SetUpQuestionsLocal();
    ASSERT_EQ(l.preguntasNuevas->size(), 2u);
    EXPECT_EQ((*l.preguntasNuevas)[1].idPregunta, "9");
    // 200 * 1024 is 204800, the length given in the warning.
    EXPECT_TRUE(t->logHas("record 2 has a text of 204800 characters, more than 500"));

    auto& h = holder();
    h.p_General = kLine7 + "\n" + longQuestion;
    l.SetUpQuestionsRemote();
    // The remote list loses only its over-long record. One good question is enough for the list to
    // be used.
    ASSERT_EQ(l.preguntasNuevas->size(), 1u);
    EXPECT_EQ((*l.preguntasNuevas)[0].idPregunta, "7");

    std::string many;
    // The text holds far more records than the limit of 2000, and both sources have to stop there.
    for (int i = 0; i < 100'000; ++i) {
        many += kLine7 + "\n";
    }
    h.p_General = many;
    l.SetUpQuestionsRemote();
    EXPECT_EQ(l.preguntasNuevas->size(), party::QuestionText::kMaxRecords);
    writeResource("TXTs/01_TEM_GEN", many);
    l.SetUpQuestionsLocal();
    EXPECT_EQ(l.preguntasNuevas->size(), party::QuestionText::kMaxRecords);
    EXPECT_TRUE(t->logHas("more than 2000 records; only the first 2000 are read"));
}

TEST_F(ListaPregAlTest, ALoadRefillsTheSameListObject) {
    writeResource("TXTs/01_TEM_GEN", kLine7);
    auto& l = loader();
    l.SetUpQuestionsLocal();
    // Keeps a second handle on the list, as another object would between two loads.
    ListaPregAl::Lista first = l.preguntasNuevas;
    writeResource("TXTs/01_TEM_GEN", kLine7 + "\n" + kLine7);
    l.SetUpQuestionsLocal();
    // The load empties and refills the list in place, so an earlier handle sees the two new
    // questions without being set again.
    EXPECT_EQ(l.preguntasNuevas, first);
    EXPECT_EQ(l.preguntasNuevas, l.questionsList);
    EXPECT_EQ(first->size(), 2u);
}

TEST_F(ListaPregAlTest, MissingResourceLoadsNothingAndSaysSo) {
    auto& l = loader(TIPO_CATEGORIA::TIESOS);
    l.SetUpQuestionsLocal();
    // After a failed load the list exists and is empty. It is null only before the first load.
    EXPECT_TRUE(l.preguntasNuevas->empty());
    EXPECT_EQ(l.numerosDePreguntas, 0);
    EXPECT_TRUE(t->logHas("question resource TXTs/07_TIESOS is missing"));
}

TEST_F(ListaPregAlTest, MissingResourceFallsBackToTheRemoteString) {
    auto& l = loader(TIPO_CATEGORIA::TIESOS);
    // The resource file is not written here, so the single question can only come from this
    // string.
    holder().p_Tiesos = kLine7;
    l.SetUpQuestionsLocal();
    EXPECT_EQ(l.preguntasNuevas->size(), 1u);
}

TEST_F(ListaPregAlTest, RemoteWithoutAHolderLoadsTheLocalResource) {
    writeResource("TXTs/01_TEM_GEN", kLine7);
    auto& l = loader();
    l.SetUpQuestionsRemote();
    // With no holder the remote load still ends with a list, read from the file.
    EXPECT_EQ(l.preguntasNuevas->size(), 1u);
}

TEST_F(ListaPregAlTest, RemoteLoadsTheHoldersStringOrFallsBackWhenItIsAbsent) {
    writeResource("TXTs/02_COCHINADAS", kLine7);
    auto& l = loader(TIPO_CATEGORIA::COCHINADAS);
    auto& h = holder();
    h.p_Cochinadas = kLine7 + "\n" + kLine7 + "\n" + kLine7;
    l.SetUpQuestionsRemote();
    // Three records are remote and one is shipped, so this count shows the remote string was read.
    EXPECT_EQ(l.preguntasNuevas->size(), 3u);
    EXPECT_EQ(l.documentoPreguntas, h.p_Cochinadas);
    // An empty string counts as absent, and the next load goes back to the file with its single
    // question.
    h.p_Cochinadas.clear();
    l.SetUpQuestionsRemote();
    EXPECT_EQ(l.preguntasNuevas->size(), 1u);
    EXPECT_TRUE(t->logHas("remote questions of TXTs/02_COCHINADAS are absent"));
}

// A remote list is outside text: when none of its records is a complete question it is not a
// list, and the shipped questions stand, with one warning however many records it has.
TEST_F(ListaPregAlTest, ARemoteListWithoutAQuestionGivesWayToTheShippedOne) {
    writeResource("TXTs/01_TEM_GEN", kLine7 + "\n" + kLine7);
    const std::string tooLong(party::QuestionText::kMaxTextChars + 1, 'x');
    std::string manyShort;
    // More records than the loader reads, all of them short, to show that the number of warnings
    // does not grow with them.
    for (int i = 0; i < 5000; ++i) {
        manyShort += "1|only|three\n";
    }
    // The empty and over-long cases have at least nine fields, so it is their texts that rule them
    // out. The over-long ones put the fault in the Spanish text and then in the Portuguese, the
    // first and last texts of a record. The bytes case gives its length because it starts with a
    // zero byte, which would otherwise end the string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage", "hello world"},
        {"only separators", "\n\n\t\t\n"},
        {"only short records", manyShort},
        {"empty texts", "1|||UNO||||||\n2|||DOS||||||"},
        {"over-long texts",
         "1|" + tooLong + "|EN|UNO|FR|DE|ZH|IT|PT\n2|ES|EN|UNO|FR|DE|ZH|IT|" + tooLong},
        {"bytes", std::string("\x00\xff\xfe|\x80", 5)},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // A new engine for each case starts with an empty log, which the counts below rely on.
        t.reset();
        auto& l = loader();
        auto& h = holder();
        services::RemoteConfigMain::instance = h;
        h.p_General = text;
        l.SetUpQuestionsRemote();
        ASSERT_EQ(l.preguntasNuevas->size(), 2u);
        EXPECT_EQ(l.preguntasNuevas->front().preguntaSpain, "ES");
        EXPECT_EQ(t->logCount("the shipped questions are used"), 1u);
        // The rejected list is reported as a whole, so no record of it gets a warning of its own.
        EXPECT_EQ(t->logCount("was skipped"), 0u);
        // Cleared before the next pass destroys the engine that owns the holder.
        services::RemoteConfigMain::instance = nullptr;
    }
}

TEST_F(ListaPregAlTest, TheCompleteQuestionsOfARemoteListLoadAndTheRestAreNamedOnce) {
    writeResource("TXTs/01_TEM_GEN", kLine7);
    auto& l = loader();
    auto& h = holder();
    const std::string longest(party::QuestionText::kMaxTextChars, 'x');
    // Four records: one of a single field, one at the exact text limit, one with an empty English
    // text, and a good one. The second and fourth load.
    h.p_General = "junk\n1|" + longest + "|EN|DOS|FR|DE|ZH|IT|PT\n2|a||UNO|f|d|z|i|p\n" + kLine7;
    l.SetUpQuestionsRemote();
    ASSERT_EQ(l.preguntasNuevas->size(), 2u);
    EXPECT_EQ((*l.preguntasNuevas)[0].preguntaSpain, longest);
    EXPECT_EQ((*l.preguntasNuevas)[1].idPregunta, "7");
    // Skipped remote records share one warning with a total, unlike those of a shipped file, which
    // are named one by one.
    EXPECT_EQ(t->logCount("2 of 4 records are not questions and were skipped"), 1u);
}

TEST_F(ListaPregAlTest, TheTextLimitCountsCharactersNotBytes) {
    std::string chinese;
    for (std::size_t i = 0; i < party::QuestionText::kMaxTextChars; ++i) {
        // This character takes three bytes in UTF-8, so a limit counted in bytes would be passed
        // after a third of the loop.
        chinese += "你";
    }
    ItemPregunta q;
    // The other languages need some text, as an empty one would make the question incomplete
    // whatever the length of the Chinese.
    for (std::string* text : {&q.preguntaSpain, &q.preguntaIngles, &q.preguntaFrances,
                              &q.preguntaAleman, &q.preguntaItaliano, &q.preguntaPortugues}) {
        *text = "t";
    }
    q.preguntaChino = chinese;
    EXPECT_TRUE(party::QuestionText::isComplete(q));
    // One character over the limit is enough to refuse the question.
    q.preguntaChino += "你";
    EXPECT_FALSE(party::QuestionText::isComplete(q));
}

// The shipped text and an equal remote default of the same list are one buffer, not two.
TEST_F(ListaPregAlTest, AShippedListSharesTheBufferOfAnEqualRemoteDefault) {
    writeResource("TXTs/01_TEM_GEN", kLine7 + "\n" + kLine7);
    auto& l = loader();
    auto& h = holder();
    // The holder's default has to equal the shipped text, or there would be no common buffer to
    // look for.
    ASSERT_EQ(h.p_General, kLine7 + "\n" + kLine7);
    l.SetUpQuestionsLocal();
    ASSERT_EQ(l.preguntasNuevas->size(), 2u);
    const std::string_view held = h.p_General;
    // Equal text would not prove sharing, so the addresses are compared: each view must begin and
    // end inside the holder's string. Such views depend on that buffer staying alive and
    // unchanged.
    for (const party::QuestionView& q : *l.preguntasNuevas) {
        EXPECT_GE(q.preguntaSpain.data(), held.data());
        EXPECT_LE(q.preguntaSpain.data() + q.preguntaSpain.size(), held.data() + held.size());
    }
}

TEST_F(ListaPregAlTest, UnknownCategoryReusesThePreviousRecords) {
    writeResource("TXTs/01_TEM_GEN", kLine7 + "\n" + kLine7);
    auto& l = loader();
    l.SetUpQuestionsLocal();
    // No resource belongs to this value, so the load finds no new text and works on the records it
    // already has.
    l.categoria = static_cast<TIPO_CATEGORIA>(12);
    l.SetUpQuestionsLocal();
    // The two records are read again into an emptied list, so the count stays at 2 and does not
    // become 4.
    EXPECT_EQ(l.preguntasNuevas->size(), 2u);
}

TEST_F(ListaPregAlTest, LoadsOnceByItselfLocallyWhenOfflineAndRemotelyAfterTwoSecondsWhenOnline) {
    writeResource("TXTs/01_TEM_GEN", kLine7);
    auto& offline = loader();
    // No network has been set up, so the loader counts as offline and reads the file in its first
    // frame.
    t->step();
    EXPECT_TRUE(offline.empieza);
    EXPECT_EQ(offline.preguntasNuevas->size(), 1u);

    // The network is asked directly: no ad manager has to have checked it first.
    auto network = std::make_shared<platform::Reachability>();
    // Replaces the real state of the network, so the result does not depend on the machine running
    // the test.
    network->setOverride(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    (*t)->services().set(network);
    holder().p_General = kLine7 + "\n" + kLine7;
    auto& online = loader();
    t->step();
    // The flag says that the loader has begun, not that the questions are there: online, the list
    // is still null at this point.
    EXPECT_TRUE(online.empieza);
    EXPECT_EQ(online.preguntasNuevas, nullptr);
    t->advance(1.9);
    EXPECT_EQ(online.preguntasNuevas, nullptr);
    // The wait is now 2.1 s, past the two seconds that the loader gives the remote strings. Two
    // questions, not one, show that the holder was read.
    t->advance(0.2);
    ASSERT_NE(online.preguntasNuevas, nullptr);
    EXPECT_EQ(online.preguntasNuevas->size(), 2u);
}

TEST_F(ListaPregAlTest, ShippedQuestionFilesLoadWithoutSkips) {
    // Made without the temporary folder, so the loader reads the question files that ship with the
    // game.
    testkit::TestEngine shipped;
    for (int c = 0; c < 8; ++c) {
        auto& l = shipped->createObject("L").addComponent<ListaPregAl>();
        l.categoria = static_cast<TIPO_CATEGORIA>(c);
        l.SetUpQuestionsLocal();
        EXPECT_GE(l.preguntasNuevas->size(), 50u) << ListaPregAl::resourceName(l.categoria);
    }
    // The log is checked after the loop and covers all eight categories, since they share one
    // engine.
    EXPECT_FALSE(shipped.logHas("skipped"));
    EXPECT_FALSE(shipped.logHas("missing"));
}

} // namespace
