/*
 * Checks the power-ups of a ball level: what each press uses up, which sound it plays, how long
 * its effect lasts and when it is refused. The powers() helper stores the counts in the
 * preferences, builds the surrounding controllers and wires them to the magics component. Tests
 * then call its methods as a button would, advance the clock and read the preferences, labels,
 * door positions and generator flag. Sounds go to a recording device, where clips are told apart
 * by name. Two further tests cover the countdown display with its closing sound and the stars on
 * the win popup.
 */
#include "BallFixture.hpp"
#include "ballgame/CRONO_ZORVIK.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/cambioDeMusica.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/magics.hpp"
#include "ballgame/puertas.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/scoreControll.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <optional>

namespace balltest {
namespace {

using ballgame::magics;

// The default of 4410 mono frames at 44100 Hz lasts 0.1 s. The length matters only where code
// waits for a clip to end; the name is what plays() looks for.
engine::audio::ClipPtr tone(const std::string& name, engine::Log& log, int frames = 4410) {
    return engine::audio::AudioClip::fromPcm(name, std::vector<std::int16_t>(frames, 1000), 1,
                                             44100, log);
}

class PowerUpsTest : public BallTest {
protected:
    PowerUpsTest() : audio(std::make_shared<engine::audio::RecordingAudioDevice>()) {
        // The device is registered before any audio source exists. The fixture shares ownership,
        // so it can read the recorded events afterwards.
        engine().services().set<engine::audio::AudioDevice>(audio);
    }
    magics& powers(int hourglasses, int magnets, int wings) {
        // The counts are stored before the component is built, so they are in place whenever it
        // first reads them.
        engine().prefs().setInt(magics::kHourglassKey, hourglasses);
        engine().prefs().setInt(magics::kMagnetKey, magnets);
        engine().prefs().setInt(magics::kWingsKey, wings);
        // The build scope stays open while the objects are wired to each other. It is reset before
        // the first frame, so that frame runs on a finished scene.
        std::optional<engine::Engine::BuildScope> build(engine());
        add<ballgame::settingEnJuego>(ballgame::names::kControladorSetting);
        auto& doors = add<ballgame::puertas>(ballgame::names::kControladorPuertas);
        doors.puertaIzquierda = object("left door");
        doors.puertaDerecha = object("right door");
        auto& effects = add<ballgame::controlEfectos>(ballgame::names::kControlEfectos);
        effects.efectoTiempoModelo = object("hourglass effect");
        effects.efectoTiempoModelo->setActive(false);
        generator = &add<ballgame::ballsGenerator>(ballgame::names::kBallsGenerator);
        // With no balls to choose from, the generator makes none; the tests look only at its
        // isInGeneration flag.
        generator->ballsArray.clear();
        driver = &add<ballgame::questionGenerator>(ballgame::names::kQuestionGenerator);
        // An inactive driver asks no question, which the magnet test relies on.
        driver->gameObject().setActive(false);
        engine::GameObject& holder = object(ballgame::names::kControlMagic);
        // A source that played by itself would add an event and spoil the counts taken by plays().
        holder.addComponent<engine::audio::AudioSource>().playOnAwake = false;
        auto& p = holder.addComponent<magics>();
        p.controlEfectos = effects.gameObject();
        p.ballsGenerator = generator->gameObject();
        p.questionGenerator = driver->gameObject();
        p.magicErrorSound = tone("refusal", engine().log());
        p.magicEffectSound = tone("use", engine().log());
        p.textoGiganteReloj = label("countdown");
        p.numberSandsObject = label("hourglasses");
        p.numberMagnetsObject = label("magnets");
        p.numberWingObject = label("wings");
        p.objetoIconoReloj = object("hourglass icon");
        p.objetoIconoReloj->addComponent<engine::ui::Image>();
        p.relojArenaNormal = "hourglass";
        p.relojArenaGris = "hourglass_grey";
        build.reset();
        t.step();
        return p;
    }
    int plays(const std::string& clip) const {
        int n = 0;
        for (const auto& e : audio->events()) {
            // The condition adds 1 for a Play event of the named clip and 0 for any other event.
            n += e.kind == engine::audio::AudioEvent::Kind::Play && e.clip == clip;
        }
        return n;
    }
    std::string icon(magics& p) {
        return p.objetoIconoReloj->getComponent<engine::ui::Image>()->sprite;
    }

    std::shared_ptr<engine::audio::RecordingAudioDevice> audio;
    ballgame::ballsGenerator* generator = nullptr;
    ballgame::questionGenerator* driver = nullptr;
};

TEST_F(PowerUpsTest, TheLastHourglassPausesTheBallsAndGreysTheButton) {
    auto& p = powers(1, 0, 0);
    EXPECT_EQ(icon(p), "hourglass");
    p.ComodinRelojArena();
    EXPECT_FALSE(generator->isInGeneration);
    EXPECT_EQ(engine().prefs().getInt(magics::kHourglassKey), 0);
    EXPECT_EQ(icon(p), "hourglass_grey");
    EXPECT_EQ(plays("refusal"), 0);
    EXPECT_EQ(plays("use"), 1);
    // After 1.1 s the doors have closed. The left one stands on the negative side, hence the minus
    // sign before the constants.
    t.advance(1.1);
    auto* left = engine().find("left door");
    EXPECT_NEAR(left->transform().localPosition.x, -ballgame::puertas::kClosedX, 1e-3);
    // This is 1.1 + 9.0 = 10.1 s after the press: the pause has ended and the button is unlocked.
    // The doors need about another second to open.
    t.advance(9.0);
    EXPECT_TRUE(generator->isInGeneration);
    EXPECT_FALSE(p.onlyOneClickReloj);
    t.advance(1.1);
    EXPECT_NEAR(left->transform().localPosition.x, -ballgame::puertas::kOpenX, 1e-3);
}

TEST_F(PowerUpsTest, WithoutHourglassesTheCountdownRunsButNothingPauses) {
    auto& p = powers(0, 0, 0);
    EXPECT_EQ(text(p.numberSandsObject), "0");
    EXPECT_EQ(text(p.numberMagnetsObject), "0");
    EXPECT_EQ(text(p.numberWingObject), "0");
    // A press with no hourglass is refused with a sound and leaves the balls running, yet it still
    // starts the large countdown and locks the button.
    p.ComodinRelojArena();
    EXPECT_TRUE(generator->isInGeneration);
    EXPECT_EQ(plays("refusal"), 1);
    EXPECT_TRUE(p.activarTextGiganteReloj);
    t.advance(12);
    p.ComodinRelojArena(); // stays locked for the level
    EXPECT_EQ(plays("refusal"), 2);
    EXPECT_EQ(text(p.textoGiganteReloj), "");
}

TEST_F(PowerUpsTest, TheLargeCountdownIsPaleAtItsEdges) {
    auto& p = powers(0, 0, 0);
    p.tiempoReloj = 10;
    p.ComodinRelojArena();
    // Each number shown, with the colour of its last frame on screen.
    std::vector<std::pair<std::string, bool>> shown;
    // The limit of 720 frames ends the loop even if the countdown never stops.
    for (int frame = 0; frame < 12 * 60 && p.activarTextGiganteReloj; ++frame) {
        t.step();
        auto* label = p.textoGiganteReloj->getComponent<engine::ui::Text>();
        if (label->text.empty()) {
            continue;
        }
        if (shown.empty() || shown.back().first != label->text) {
            shown.emplace_back(label->text, false);
        }
        // The flag is overwritten on every frame, so what remains for a number is the colour of
        // its last frame.
        shown.back().second = label->color == p.colorContadorActivo;
    }
    // Counting from 10 down to 0 gives 11 entries. Stopping here on a shorter list also keeps the
    // index size() - 2 below in range.
    ASSERT_GE(shown.size(), 11u);
    EXPECT_EQ(shown.front(), (std::pair<std::string, bool>{"10", false}));
    // With 11 entries, i runs from 1 to 8, which covers the numbers 9 to 2 in the active colour.
    // The 10, the 1 and the 0 are checked separately as pale.
    for (std::size_t i = 1; i + 2 < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, std::to_string(10 - static_cast<int>(i)));
        EXPECT_TRUE(shown[i].second) << shown[i].first;
    }
    EXPECT_EQ(shown[shown.size() - 2], (std::pair<std::string, bool>{"1", false}));
    EXPECT_EQ(shown.back(), (std::pair<std::string, bool>{"0", false}));
}

TEST_F(PowerUpsTest, ASecondWingsPressWithinTwoSecondsIsRefused) {
    auto& p = powers(0, 0, 2);
    p.ComodinAlas();
    t.advance(1);
    p.ComodinAlas();
    EXPECT_EQ(engine().prefs().getInt(magics::kWingsKey), 1);
    EXPECT_EQ(plays("refusal"), 1);
    EXPECT_EQ(plays("use"), 1);
    // The third press comes 2.1 s after the first but only 1.1 s after the refused one, so a
    // refusal must not restart the wait.
    t.advance(1.1);
    p.ComodinAlas();
    EXPECT_EQ(engine().prefs().getInt(magics::kWingsKey), 0);
}

TEST_F(PowerUpsTest, AMagnetBeforeAnyQuestionDoesNothing) {
    auto& p = powers(0, 1, 0);
    // Without a question to help with, the press costs no magnet, sets no lock and plays no
    // refusal.
    p.ComodinIman();
    EXPECT_EQ(engine().prefs().getInt(magics::kMagnetKey), 1);
    EXPECT_FALSE(p.onlyOneClickIman);
    EXPECT_EQ(plays("refusal"), 0);
}

TEST_F(PowerUpsTest, AGameOverDuringThePauseLeavesTheBallsStopped) {
    // Two hourglasses are given so that a button still locked at the end cannot be put down to an
    // empty stock.
    auto& p = powers(2, 0, 0);
    p.ComodinRelojArena();
    engine().hub().post(ballgame::names::kGameOverGenerated);
    // Eleven seconds outlast the ten-second pause. After the game over, its end neither restarts
    // the balls nor frees the button.
    t.advance(11);
    EXPECT_FALSE(generator->isInGeneration);
    EXPECT_TRUE(p.onlyOneClickReloj);
}

TEST_F(PowerUpsTest, TheCountdownDisplayEndsOnceAfterItsClosingSound) {
    std::optional<engine::Engine::BuildScope> build(engine());
    engine::GameObject& holder = object("crono");
    holder.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    auto& crono = holder.addComponent<ballgame::CRONO_ZORVIK>();
    crono.SegundosEfecto = 1;
    // 44100 / 2 = 22050 frames last half a second, which makes the ending long enough to catch
    // while it is still playing.
    crono.sonidoFinal = tone("closing", engine().log(), 44100 / 2);
    build.reset();
    t.step();
    crono.activadoEfecto = true;
    t.advance(1.2); // the running part: 1.5 s down to 0.5 s
    EXPECT_FALSE(crono.finalizadoCrono);
    // At 1.4 s the ending has begun but is not over; at 1.85 s it is, and the closing sound was
    // played just once.
    t.advance(0.2);
    EXPECT_TRUE(crono.activarFinal);
    EXPECT_FALSE(crono.finalizadoCrono);
    t.advance(0.45);
    EXPECT_TRUE(crono.finalizadoCrono);
    EXPECT_FALSE(crono.activadoEfecto);
    EXPECT_EQ(plays("closing"), 1);
    // Started again at once, it runs its full length: no ending left over from the last run.
    crono.finalizadoCrono = false;
    // After 0.6 s, more than the half second of the closing clip, the second run must still be
    // going. An ending kept from the first run would have stopped it by then.
    crono.activadoEfecto = true;
    t.advance(0.6);
    EXPECT_TRUE(crono.activadoEfecto);
    EXPECT_FALSE(crono.finalizadoCrono);
}

TEST_F(PowerUpsTest, TheWinPopupCopyShowsItsStars) {
    // The popup is given no reference to the score object, so it has to find the two stars by
    // itself.
    auto& score = add<ballgame::scoreControll>(ballgame::names::kControlScore);
    score.numeroDeEstrellas = 2;
    std::optional<engine::Engine::BuildScope> build(engine());
    engine::GameObject& popup = object("25 gana popup(Clone)");
    auto& change = popup.addComponent<ballgame::cambioDeMusica>();
    change.estrellaIzquierda = object("left star");
    change.estrellaMedia = object("middle star");
    change.estrellaDerecha = object("right star");
    for (auto* star :
         {&*change.estrellaIzquierda, &*change.estrellaMedia, &*change.estrellaDerecha}) {
        star->setActive(false);
    }
    build.reset();
    t.step();
    EXPECT_TRUE(change.estrellaIzquierda->activeSelf());
    EXPECT_TRUE(change.estrellaMedia->activeSelf());
    EXPECT_FALSE(change.estrellaDerecha->activeSelf());
    // The same name without its "(Clone)" ending does not count as the win popup.
    EXPECT_FALSE(ballgame::cambioDeMusica::isWinPopup("25 gana popup"));
}

} // namespace
} // namespace balltest
