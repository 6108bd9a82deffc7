/*
 * Checks how the question driver picks a question, in which language it shows and speaks it, and
 * when it stops asking. The driver posts a search for a question's icon; a fake ball with that id
 * answers, and only then does the text appear on the label. The tests build a driver with numbered
 * questions, advance frames until the label fills and compare what was shown. Language tests also
 * set the stored choice and the device language before the driver exists, since it settles its
 * language from them.
 */
#include "BallFixture.hpp"
#include "ballgame/ConfiEscena.hpp"
#include "ballgame/IdiomaPreguntas.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/question.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Prefs.hpp"
#include "platform/DeviceInfo.hpp"

#include <optional>
#include <set>

namespace balltest {
namespace {

using ballgame::questionGenerator;

// Stands for a ball of the scene: answers the driver's search for its icon.
class FakeBall : public engine::ComponentOf<FakeBall> {
public:
    // The id is compared with the icon searched for. Several balls may listen, and those with
    // another id stay silent.
    std::int32_t ballId = 0;
    static void declareOperations(engine::OperationTable& table) {
        table.add(ballgame::names::kFindBallWithQuestion, &FakeBall::findBallWithQuestion);
    }
    void start() override {
        engine().hub().addObserver(*this, ballgame::names::kFindBallWithQuestion);
    }
    void findBallWithQuestion(const engine::Notification& n) {
        // any_cast needs the exact type, so the search must carry a std::int32_t; any other
        // integer type would throw.
        if (std::any_cast<std::int32_t>(n.data) == ballId) {
            engine().hub().post(ballgame::names::kBallFounded, this, std::int32_t{1});
        }
    }
};

class QuestionDriverTest : public BallTest {
protected:
    // A driver with `count` questions, "es N" / "en N" for icon N.
    questionGenerator& driver(int count) {
        // The build scope lasts until the return, so the questions and the label are in place
        // before it closes.
        std::optional<engine::Engine::BuildScope> build(engine());
        auto& d = add<questionGenerator>(ballgame::names::kQuestionGenerator);
        d.displayText = label(ballgame::names::kTextoPregunta);
        // The list is emptied so that the questions made here are the only candidates.
        d.testQuestion1.clear();
        for (int i = 0; i < count; ++i) {
            auto& q = add<ballgame::question>("question " + std::to_string(i));
            // The id equals the number in both texts, so the label alone tells which icon was
            // asked about: "es 7" belongs to ball 7.
            q.questionId = i;
            q.textQuestion = "es " + std::to_string(i);
            q.textEnglishQuestion = "en " + std::to_string(i);
            d.testQuestion1.emplace_back(q.gameObject());
        }
        return d;
    }
    void ball(int id) { add<FakeBall>("ball " + std::to_string(id)).ballId = id; }
    void device(const std::string& language) {
        engine().services().set(
            std::make_shared<platform::DeviceInfo>(platform::DeviceInfo{language}));
    }
    // The questions shown over `rounds` new questions.
    std::set<std::string> asked(questionGenerator& d, int rounds) {
        // Each round waits for a filled label, records it and asks for the next question. The wait
        // depends on showQuestion() emptying the label, otherwise the same text would be recorded
        // again at once. At two frames per candidate, 1200 frames allow for 600 misses; a round
        // that times out adds an empty string, which makes the comparison in the test fail.
        std::set<std::string> seen;
        t.advance(1);
        for (int r = 0; r < rounds; ++r) {
            // Each candidate no ball answers costs two frames.
            for (int frame = 0; frame < 1200 && text(d.displayText).empty(); ++frame) {
                t.step();
            }
            seen.insert(text(d.displayText));
            d.showQuestion();
        }
        return seen;
    }
};

TEST_F(QuestionDriverTest, OnlyTheIconOfTheOneBallPresentIsAsked) {
    engine().prefs().setInt("Idioma", 1);
    // Only one of the 20 questions has a ball to answer it, so twelve rounds must give the same
    // text each time.
    ball(7);
    auto& d = driver(20);
    auto seen = asked(d, 12);
    EXPECT_EQ(seen, (std::set<std::string>{"es 7"}));
    EXPECT_EQ(d.tempQuestionId, 7);
    EXPECT_EQ(d.preguntaActiva, "es 7");
}

TEST_F(QuestionDriverTest, EnglishShowsTheFirstEnglishWording) {
    engine().prefs().setInt("Idioma", 2);
    ball(3);
    auto& d = driver(5);
    EXPECT_EQ(asked(d, 3), (std::set<std::string>{"en 3"}));
    EXPECT_EQ(d.tempNumeroPregunta, 4);
}

TEST_F(QuestionDriverTest, AFreshStoreAsksInTheDeviceLanguageWhenSpanishElseInEnglish) {
    // The last case, "est", begins with the letters "es" but is another language, so comparing
    // only the first two letters is not enough. Both "-" and "_" may follow the language code.
    const std::pair<const char*, int> cases[] = {{"es-ES", 1}, {"es", 1},    {"es_MX", 1},
                                                 {"de-DE", 2}, {"en-US", 2}, {"est", 2}};
    for (auto [language, expected] : cases) {
        // The stored value has to be removed for each case, because a choice already made is kept.
        engine().prefs().remove("Idioma");
        device(language);
        ballgame::IdiomaPreguntas::ensure(engine().prefs(), language);
        EXPECT_EQ(engine().prefs().getInt("Idioma"), expected) << language;
    }
    // The driver of a fresh store asks at once, in English on a German device.
    engine().prefs().remove("Idioma");
    device("de-DE");
    ball(0);
    // The test does not call ensure() after the last removal, so the 2 found at the end was stored
    // in the course of building and running the driver.
    auto& d = driver(1);
    EXPECT_EQ(asked(d, 1), (std::set<std::string>{"en 0"}));
    EXPECT_EQ(engine().prefs().getInt("Idioma"), 2);
}

TEST_F(QuestionDriverTest, AFreshStoreFollowsThePartyGamesSpanishOrEnglish) {
    struct Case {
        int party; // -1: never chosen
        const char* device;
        int expected;
    };
    // "Idioma" and "IDIOMA" are two separate settings that differ only in case. A party value of 0
    // gives 1 and a value of 1 gives 2, even against the device language. For 2, 4 and no choice
    // at all, the result is what the device language alone would give.
    const Case cases[] = {{0, "en-US", 1}, {0, "de-DE", 1}, {1, "es-ES", 2},
                          {2, "es-ES", 1}, {4, "zh-CN", 2}, {-1, "es-MX", 1}};
    for (const Case& c : cases) {
        engine().prefs().remove("Idioma");
        engine().prefs().remove("IDIOMA");
        if (c.party >= 0) {
            engine().prefs().setInt("IDIOMA", c.party);
        }
        ballgame::IdiomaPreguntas::ensure(engine().prefs(), c.device);
        EXPECT_EQ(engine().prefs().getInt("Idioma"), c.expected) << c.party << " " << c.device;
    }
    // The ball game's own choice outlives a later party choice.
    engine().prefs().setInt("Idioma", 2);
    engine().prefs().setInt("IDIOMA", 0);
    ballgame::IdiomaPreguntas::ensure(engine().prefs(), "es-ES");
    EXPECT_EQ(engine().prefs().getInt("Idioma"), 2);
}

TEST_F(QuestionDriverTest, TheLanguageSwitchWritesTheValueTheDriverReads) {
    engine().prefs().setInt("Idioma", 1);
    auto& setting = add<ballgame::settingEnJuego>(ballgame::names::kControladorSetting);
    setting.cambiarIdioma();
    EXPECT_EQ(engine().prefs().getInt("Idioma"), 2);
    setting.cambiarIdioma();
    EXPECT_EQ(engine().prefs().getInt("Idioma"), 1);
    // The setting counts from 0 and the stored value from 1, so 0 becomes 1 and 1 becomes 2.
    EXPECT_EQ(ballgame::IdiomaPreguntas::fromSetting(0), 1);
    EXPECT_EQ(ballgame::IdiomaPreguntas::fromSetting(1), 2);
}

TEST_F(QuestionDriverTest, TheVoiceReadsOnlyWhenOnAndFromTheNextQuestion) {
    engine().prefs().setInt("Idioma", 1);
    engine().prefs().setInt("Hablar", 0);
    ball(2);
    auto& d = driver(3);
    d.idiomaTextoHablado = 0;
    // A question is shown here but not spoken. The helper ends by asking for the next one, so that
    // question is still to come when the voice is turned on.
    asked(d, 1);
    EXPECT_TRUE(voice->spoken().empty());
    d.ActivarVoz();
    asked(d, 1);
    // Stopping here on an empty list keeps the back() calls below valid.
    ASSERT_FALSE(voice->spoken().empty());
    EXPECT_EQ(voice->spoken().back().text, "es 2");
    EXPECT_EQ(voice->spoken().back().locale, "es-ES");
}

TEST_F(QuestionDriverTest, NoQuestionAfterAGameOver) {
    engine().prefs().setInt("Idioma", 1);
    ball(1);
    auto& d = driver(2);
    t.advance(1.5);
    engine().hub().post(ballgame::names::kGameOverGenerated);
    // After the game over this call must leave the old question on the label, whereas during play
    // it moves on to a new one.
    d.showQuestion();
    t.advance(0.5);
    EXPECT_EQ(text(d.displayText), "es 1");
}

TEST_F(QuestionDriverTest, TheLevelLabelsOfLevelFive) {
    std::optional<engine::Engine::BuildScope> build(engine());
    auto& config = add<ballgame::ConfiEscena>(ballgame::names::kConfigurador);
    config.numeroNivel = 5;
    config.numeroBubbles = 16;
    config.objetoNumeroNivel = label("level");
    config.objetoNumeroNivelWin = label("level on the win popup");
    config.objetoNumeroNivelWinSiguiente = label("next level");
    config.objetoNumeroNivelGameOver = label("level on the game-over popup");
    config.objetoNumeroBubblePopUp = label("balls on the start popup");
    // No frame runs between closing the scope and reading the labels, so they must be filled by
    // then.
    build.reset();
    EXPECT_EQ(text(config.objetoNumeroNivel), "NIVEL 05");
    EXPECT_EQ(text(config.objetoNumeroNivelWin), "NIVEL 05");
    EXPECT_EQ(text(config.objetoNumeroNivelGameOver), "NIVEL 05");
    EXPECT_EQ(text(config.objetoNumeroNivelWinSiguiente), "06");
    EXPECT_EQ(text(config.objetoNumeroBubblePopUp), "16");
    // The zero is simply put in front of the number and does not pad it to two digits: 5 gives
    // "05" and 12 gives "012".
    EXPECT_EQ(ballgame::ConfiEscena::levelLabel(12), "NIVEL 012");
}

} // namespace
} // namespace balltest
