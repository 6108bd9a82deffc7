/*
 * Runs the card game: its screens, choice of cards, clock, hearts, score and stored record. Screen
 * methods switch panels and sounds and set the flags that the per-frame update obeys; estadoTiempo
 * true means that the clock stands still. A choice of two cards locks input, and a delayed action
 * unlocks it. Delayed steps are kept in one list so that a new game or a game over can cancel them
 * together. Time or hearts running out leads to the losing panel, and estadoFinalizado lets just
 * one ending through per game.
 */
#include "cardmatch/GameManager.hpp"

#include "cardmatch/ClockCues.hpp"
#include "cardmatch/ListExtensions.hpp"
#include "cardmatch/NumberFormat.hpp"
#include "cardmatch/RecordFile.hpp"
#include "cardmatch/RecordWriter.hpp"
#include "cardmatch/SceneObjects.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/LaunchInfo.hpp"
#include "platform/TextToSpeech.hpp"

#include <algorithm>

namespace PairFlip {

namespace {

using engine::GameObject;
using Object = GameManager::Object;
using namespace objects;

constexpr const char* kWinSpeech =
    "Muy bien. Has Ganado. Eres de los mejores que han jugado. Bravo";
constexpr const char* kLevelSpeech = "Muy bien. Has pasado al nivel";

void highlight(const engine::Ref<Card>& card, bool shown) {
    if (card && card->on) {
        card->on->setEnabled(shown);
    }
}

// The record as the panels show it: grouped like the score when it is a number.
std::string recordForDisplay(const std::string& stored) {
    int record = 0;
    // Text that is not a number is shown as it was stored.
    return RecordFile::parse(stored, record) ? NumberFormat::grouped(record) : stored;
}

} // namespace

void GameManager::declareOperations(engine::OperationTable& table) {
    table.add("Empieza", &GameManager::Empieza);
    table.add("MenuPrincipal", &GameManager::MenuPrincipal);
    table.add("SalirAplicacion", &GameManager::SalirAplicacion);
    // LevelUp invokes PanelGanador by this name, so the two strings have to stay the same.
    table.add("PanelGanador", &GameManager::PanelGanador);
}

// ---------------------------------------------------------------- screens

void GameManager::start() {
    if (const int removed = RecordFile::removeLeftovers(dataFolder()); removed > 0) {
        engine().log().info("Score.txt: removed " + std::to_string(removed) +
                            " temporary files of interrupted writes");
    }
    scoreSave = readFile(dataFolder());
    int record = 0;
    // Remembers whether the file holds a usable number; if not, saveRecordIfRisen writes one even
    // though the score has not passed the record.
    recordStored_ = RecordFile::parse(scoreSave, record);
    if (!recordStored_ && !scoreSave.empty() && scoreSave != RecordFile::kPathEmpty) {
        engine().log().warning("Score.txt: \"" + scoreSave +
                               "\" is not a score; the record starts at 0");
    }
    conversionTextoToInt = record;
    recordMax = record;
    if (platform::TextToSpeech* tts = voice()) {
        tts->initialise("es-ES");
    }
    // The clock's configured value is saved before MenuPrincipal runs, because that method and the
    // later screens reset the clock from it.
    tiempoPrincipio = tiempoCronometro;
    MenuPrincipal();
}

void GameManager::MenuPrincipal() {
    sampleScore = 0;
    puntos = 0;
    ultimaPuntuacion = "0";
    setShown(panelHasTriunfado, false);
    setShown(panelHasPerdido, false);
    setShown(ObjetoPanel, false);
    stop(sonidoPanelPerdistes);
    stop(sonidoFondoPartida);
    play(sonidoMenuPrincipal);
    // Stops the clock while the menu is open; Empieza starts it again.
    estadoTiempo = true;
    tiempoCronometro = tiempoPrincipio;
    setShown(menuPrincipal, true);
    estamosEnMenuPrincipal = true;
    estamosEnPantallaJuego = estamosEnPantallaPerdido = estamosEnPantallaTriunfado = false;
}

void GameManager::Empieza() {
    // A deal still pending from the game before (home pressed during a level change) must not
    // replace this game's grid.
    dropDelayedActions();
    estamosEnMenuPrincipal = estamosEnPantallaJuego = false;
    estamosEnPantallaPerdido = estamosEnPantallaTriunfado = false;
    setShown(panelHasTriunfado, false);
    setShown(panelHasPerdido, false);
    setShown(menuPrincipal, false);
    stop(sonidoPanelPerdistes);
    stop(sonidoMenuPrincipal);
    play(sonidoFondoPartida);
    estadoTiempo = false;
    estadoCorazones = true;
    // A count of 5 also makes Corazones restore the colour of all hearts in the next update.
    numeroCorazones = 5;
    tiempoCronometro = tiempoPrincipio;
    // Allows an ending again. The hearts are refilled above first, so a count of 0 from the last
    // game cannot end this one.
    estadoFinalizado = false;
    setShown(ObjetoPanel, true);
    InitGame();
    ReadyGame();
    estamosEnPantallaJuego = true;
}

void GameManager::PanelHasPerdido() {
    // Corazones calls this in every frame while no hearts are left; the flag makes the repeats do
    // nothing and also keeps a finished win from turning into a loss.
    if (estadoFinalizado) {
        return;
    }
    estamosEnMenuPrincipal = estamosEnPantallaJuego = estamosEnPantallaTriunfado = false;
    stop(sonidoFondoPartida);
    play(sonidoPanelPerdistes);
    setShown(ObjetoPanel, false);
    if (panelHasPerdido) {
        playClip(*panelHasPerdido, animEntradaPerdido);
    }
    // This is the score label's text as the last completed update copied it, already grouped for
    // display.
    setText(marcadorPuntosFinalesPanel, ultimaPuntuacion);
    scoreSave = readFile(dataFolder());
    setText(marcadorScorePanel, recordForDisplay(scoreSave));
    estadoTiempo = true;
    tiempoCronometro = tiempoPrincipio;
    setShown(panelHasPerdido, true);
    estamosEnPantallaPerdido = true;
    estadoFinalizado = true;
}

void GameManager::PanelGanador() {
    // LevelUp calls this with a delay, so a loss may have come first; the ending that was reached
    // first stands.
    if (estadoFinalizado) {
        return;
    }
    stop(sonidoFondoPartida);
    setShown(ObjetoPanel, false);
    if (panelHasTriunfado) {
        playClip(*panelHasTriunfado, animEntradaPerdido);
    }
    setShown(panelHasTriunfado, true);
    estamosEnPantallaTriunfado = true;
    estamosEnMenuPrincipal = estamosEnPantallaJuego = estamosEnPantallaPerdido = false;
    estadoTiempo = true;
    estadoFinalizado = true;
    tiempoCronometro = tiempoPrincipio;
}

void GameManager::SalirAplicacion() {
    // Reached from the party game's menu, the card game goes back there; started on its own it
    // closes the app.
    const auto* launch = engine().services().get<platform::LaunchInfo>();
    // Without launch information, or with an empty first scene, the game counts as started on its
    // own and quits.
    if (launch && !launch->firstScene.empty() && launch->firstScene != engine().sceneName()) {
        engine().loadScene(kPartyMenuScene);
        return;
    }
    engine().quit();
}

// ---------------------------------------------------------------- play

void GameManager::SetChoice(Card& cd) {
    // A press counts only while no pair is being resolved, the card's face is showing and pairs
    // are left. The last test keeps a cleared grid closed until the next deal, even after Success
    // has unlocked input.
    if (!isInput || !cd.fg || !cd.fg->enabled() || counter <= 0) {
        return;
    }
    play(sonidoPulsarCarta);
    if (!choiceCard) {
        choiceCard = cd;
        highlight(cd, true);
        return;
    }
    // Pressing the chosen card again takes the choice back, at no cost in time or hearts.
    if (choiceCard == &cd) {
        highlight(cd, false);
        choiceCard = nullptr;
        return;
    }
    // Locked until the delayed action in Success or Failure runs, so a third card cannot join a
    // pair still being resolved.
    isInput = false;
    highlight(cd, true);
    if (choiceCard->type == cd.type) {
        play(sonidoParejaCorrecta);
        Success(cd);
    } else {
        play(sonidoParejaFallida);
        // A miss costs as many seconds as a match earns, and one heart as well. Corazones notices
        // the lower count in its next run and ends the game at 0.
        tiempoCronometro -= static_cast<float>(tiempoExtraAcierto);
        numeroCorazones -= 1;
        Failure(cd);
    }
}

void GameManager::Success(Card& cd) {
    if (isGameOver) {
        return;
    }
    // Points grow with the square of the level: a match on level 3 is worth 9 * PuntosPorAcierto.
    SetScore(puntos + level * level * PuntosPorAcierto, true);
    tiempoCronometro += static_cast<float>(tiempoExtraAcierto);
    // Lowered at once rather than in the delayed action, so SetChoice already sees a count of 0
    // when input is unlocked.
    counter -= 1;
    if (counter <= 0) {
        LevelUp();
    }
    // The delayed action gets its own references to both cards: choiceCard may change and cd is
    // only borrowed for this call. A card destroyed in the meantime is skipped.
    engine::Ref<Card> first = choiceCard;
    engine::Ref<Card> second(cd);
    after(0.1, [this, first, second] {
        highlight(first, false);
        highlight(second, false);
        for (const auto& card : {first, second}) {
            if (card) {
                card->FlipOffCard();
            }
        }
        choiceCard = nullptr;
        isInput = true;
    });
}

// The cards are not turned over: after a tenth of a second the highlights go, the choice is
// cleared and input opens again.
void GameManager::Failure(Card& cd) {
    if (isGameOver) {
        return;
    }
    engine::Ref<Card> first = choiceCard;
    engine::Ref<Card> second(cd);
    after(0.1, [this, first, second] {
        highlight(first, false);
        highlight(second, false);
        choiceCard = nullptr;
        isInput = true;
    });
}

void GameManager::LevelUp() {
    // The delays all count from this call: the sound at 0.5 seconds, the cards hidden at 0.9 and
    // the next level dealt at 2.5. They must keep this order, or the new grid would be the one
    // hidden.
    after(0.5, [this] { play(sonidoNivelLogrado); });
    after(0.9, [this] { HideCards(); });
    if (level >= totalLevel) {
        speak(kWinSpeech);
        invoke("PanelGanador", 0.1);
    }
    after(2.5, [this] {
        level += 1;
        // Levels count from 1, so the last one in the table equals its size; beyond that nothing
        // is announced.
        if (level <= static_cast<int>(tileTable.size())) {
            speak(kLevelSpeech + std::to_string(level));
        }
        setText(marcadorNivelJuego, NumberFormat::twoDigits(level));
        tiempoCronometro += static_cast<float>(tiempoExtraNivel);
        dealLevel();
    });
}

void GameManager::GameOver(bool /*ok*/) {
    // Repeated calls do nothing. The first cancels pending flips, unlocks and deals, and from then
    // on Success and Failure return without scoring or scheduling anything.
    if (!isGameOver) {
        dropDelayedActions();
        isGameOver = true;
    }
}

// ---------------------------------------------------------------- clock and hearts

void GameManager::Cronometro() {
    if (estadoTiempo || tiempoCronometro < tiempoInicial) {
        return;
    }
    tiempoCronometro -= static_cast<float>(engine().time().deltaTime);
    setText(marcadorTiempoJuego, NumberFormat::seconds(tiempoCronometro));
    setTextColor(marcadorTiempoJuego, colorNormal);
    // copiaTiempo still holds the text update stored in the previous frame, so a cue comes one
    // frame after its number first appears. Storing the new text before this call would change
    // that.
    if (const char* cue = ClockCues::next(copiaTiempo, estadoRobot)) {
        speak(cue);
    }
    if (tiempoCronometro <= 0) {
        PanelHasPerdido();
        estadoTiempo = true;
        setTextColor(marcadorTiempoJuego, colorError);
    }
}

void GameManager::Corazones() {
    const std::array<const Object*, 5> hearts = {&corazon1, &corazon2, &corazon3, &corazon4,
                                                 &corazon5};
    // A full count repaints all five hearts, which is how a new game clears the broken ones.
    if (numeroCorazones == 5) {
        for (const Object* heart : hearts) {
            tint(*heart, colorNormal);
        }
        return;
    }
    if (!estadoCorazones || numeroCorazones < 0 || numeroCorazones > 5) {
        return;
    }
    // With n hearts left, heart n + 1 is the one that just broke.
    tint(*hearts[static_cast<std::size_t>(numeroCorazones)], colorCorazonMalo);
    if (numeroCorazones == 0) {
        PanelHasPerdido();
        estadoTiempo = true;
        setTextColor(marcadorTiempoJuego, colorError);
    }
}

// ---------------------------------------------------------------- score and record

void GameManager::SetScore(int val, bool isTween) {
    // The shown count starts from the previous total, even if an earlier count had not reached it:
    // going from 100 to 125, sampleScore climbs from 100 to 125 in one second while puntos is 125
    // at once.
    sampleScore = puntos;
    puntos = val;
    // A count still running would overwrite the new one.
    scoreTween_.kill();
    if (isTween) {
        // The tween may outlast this object; the weak check in the callback then skips the update.
        engine::Ref<GameManager> self(*this);
        scoreTween_ = engine::tween::install(engine()).integer(*this, sampleScore, val, 1.0,
                                                               [self](int value) {
                                                                   if (self) {
                                                                       self->sampleScore = value;
                                                                       self->UpdateTweenScore();
                                                                   }
                                                               });
        scoreTween_.ease(engine::tween::Ease::Linear);
    }
    setText(marcadorPuntosJuego, NumberFormat::grouped(val));
}

void GameManager::AddScore(int val) {
    SetScore(puntos + val, true);
    tiempoCronometro += static_cast<float>(tiempoExtraAcierto);
}

void GameManager::CalcScore() {
    AddScore(level * level * PuntosPorAcierto);
}

void GameManager::UpdateTweenScore() {
    setText(marcadorPuntosJuego, NumberFormat::grouped(sampleScore));
}

void GameManager::saveRecordIfRisen() {
    // Compares the climbing count, not the final score, so during one count the record can rise
    // and be written in several frames.
    if (sampleScore < recordMax) {
        return;
    }
    const bool rises = sampleScore > recordMax;
    recordMax = sampleScore;
    // Rewriting an unchanged record would only wear the disk; a file that does not hold it yet
    // (first launch, unreadable) gets it once.
    if (!rises && recordStored_) {
        return;
    }
    scoreSave = std::to_string(recordMax);
    writeFile(dataFolder(), scoreSave);
    recordStored_ = true;
}

void GameManager::resetRecord() {
    recordMax = 0;
    scoreSave = "0";
    writeFile(dataFolder(), scoreSave);
    recordStored_ = true;
    engine().log().info(dataFolder());
}

std::string GameManager::writeFile(const std::string& dirPath, const std::string& output) {
    return records().write(dirPath, output);
}

std::string GameManager::readFile(const std::string& dirPath) {
    return records().read(dirPath);
}

RecordWriter& GameManager::records() {
    // The writer is created on first use and registered with the engine's services, where later
    // calls find the same one.
    if (auto* writer = engine().services().get<RecordWriter>()) {
        return *writer;
    }
    return engine().services().set(std::make_shared<RecordWriter>());
}

void GameManager::reportFailedWrites() {
    auto* writer = engine().services().get<RecordWriter>();
    // Looks the writer up without creating it: with no writer nothing has been written, so there
    // is nothing to report.
    if (!writer) {
        return;
    }
    for (const std::string& failure : writer->takeFailures()) {
        // Once: a count that keeps raising the record would repeat it in every frame.
        if (!writeWarned_) {
            engine().log().warning("Score.txt: " + failure);
        }
        writeWarned_ = true;
    }
}

std::string GameManager::dataFolder() const {
    return engine().paths().persistentData().string();
}

// ---------------------------------------------------------------- the frame

void GameManager::update() {
    // The clock runs first because it needs the previous frame's copiaTiempo, which the next line
    // replaces. Hearts and record follow, and the score text is copied last for the losing panel.
    Cronometro();
    copiaTiempo = NumberFormat::seconds(tiempoCronometro);
    setText(marcadorTiempoJuego, copiaTiempo);
    Corazones();
    saveRecordIfRisen();
    reportFailedWrites();
    if (auto* score = textOf(marcadorPuntosJuego)) {
        ultimaPuntuacion = score->text;
    }
    const auto* input = engine().services().get<engine::input::Input>();
    if (!input) {
        return;
    }
    // Buttons act on release, whereas cards react to the press through CardPressInput.
    if (input->pointerReleasedThisFrame()) {
        if (auto* ui = engine().services().get<engine::ui::UiSystem>()) {
            if (GameObject* hit = ui->hitTest(input->releasePosition())) {
                pressButtonsUnder(*hit);
            }
        }
    }
    if (input->backPressedThisFrame()) {
        SalirAplicacion();
    }
}

// ---------------------------------------------------------------- timing and speech

engine::Routine GameManager::DelayAction(double dTime, std::function<void()> callback) {
    // Both parameters are taken by value, so the coroutine holds its own copies after the caller
    // has returned.
    co_await engine::seconds(dTime);
    if (callback) {
        callback();
    }
}

void GameManager::after(double seconds, std::function<void()> callback) {
    auto& routines = engine().routines();
    // Finished routines are removed first, so the list does not grow with each pair played.
    std::erase_if(delayedActions_,
                  [&routines](engine::RoutineId id) { return !routines.running(id); });
    delayedActions_.push_back(startRoutine(DelayAction(seconds, std::move(callback))));
}

void GameManager::dropDelayedActions() {
    // A cancelled callback never runs, so whatever it was to restore, such as isInput after a
    // choice, has to be set by the code that follows.
    for (engine::RoutineId id : delayedActions_) {
        stopRoutine(id);
    }
    delayedActions_.clear();
}

int GameManager::currentMillisecond() const {
    // The game clock's millisecond: as unforeseeable as the wall clock's on a device, and the
    // same on every run of a headless script.
    return ListExtensions::millisecondOf(engine().time().unscaledTime);
}

platform::TextToSpeech* GameManager::voice() const {
    // Null when no speech service is registered; the callers check for that, and the game plays on
    // in silence.
    return engine().services().get<platform::TextToSpeech>();
}

void GameManager::speak(const std::string& text) {
    if (platform::TextToSpeech* tts = voice()) {
        tts->speak(text);
    }
}

void GameManager::onDestroy() {
    // Leaving the game (back to the party menu) ends what it was saying.
    if (platform::TextToSpeech* tts = voice()) {
        tts->stop();
    }
}

void GameManager::onApplicationQuit() {
    if (platform::TextToSpeech* tts = voice()) {
        tts->stop();
    }
}

} // namespace PairFlip
