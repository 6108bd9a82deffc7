#include "cardmatch/GameManager.hpp"

#include "cardmatch/ClockCues.hpp"
#include "cardmatch/Deck.hpp"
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
#include <numeric>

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

double lengthOf(const AnimClip& clip) {
    return clip ? clip->length() : 0.0;
}

// The record as the panels show it: grouped like the score when it is a number.
std::string recordForDisplay(const std::string& stored) {
    int record = 0;
    return RecordFile::parse(stored, record) ? NumberFormat::grouped(record) : stored;
}

} // namespace

// One row of the button table: which button, what its press animates, what is said, and which
// operation follows once the animation named by `delay` has had its time.
struct GameManager::ButtonRule {
    enum class Animates { Hit, LostPanel, WonPanel };
    Object GameManager::*button;
    Animates animates;
    AnimClip GameManager::*clip;
    const char* spoken;
    // Null: the record reset, at once.
    const char* then;
    AnimClip GameManager::*delay;
};

void GameManager::declareOperations(engine::OperationTable& table) {
    table.add("Empieza", &GameManager::Empieza);
    table.add("MenuPrincipal", &GameManager::MenuPrincipal);
    table.add("SalirAplicacion", &GameManager::SalirAplicacion);
    table.add("PanelGanador", &GameManager::PanelGanador);
}

// ---------------------------------------------------------------- screens

void GameManager::start() {
    scoreSave = readFile(dataFolder());
    int record = 0;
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
    numeroCorazones = 5;
    tiempoCronometro = tiempoPrincipio;
    estadoFinalizado = false;
    setShown(ObjetoPanel, true);
    InitGame();
    ReadyGame();
    estamosEnPantallaJuego = true;
}

void GameManager::PanelHasPerdido() {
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
    if (launch && !launch->firstScene.empty() && launch->firstScene != engine().sceneName()) {
        engine().loadScene(kPartyMenuScene);
        return;
    }
    engine().quit();
}

// ---------------------------------------------------------------- the deal

void GameManager::InitGame() {
    for (std::size_t i = 0; i < engine().rootCount(); ++i) {
        GameObject& root = engine().root(i);
        if (root.name() == "Canvas") {
            if (GameObject* found = root.findChild("Panel/Grid")) {
                grid = *found;
                return;
            }
        }
    }
    engine().log().warning("GameManager: no Canvas/Panel/Grid to deal the cards into");
}

void GameManager::ReadyGame() {
    isGameOver = false;
    level = 1;
    setText(marcadorNivelJuego, NumberFormat::twoDigits(level));
    SetScore(0, false);
    // The previous game's pending pair resolution was dropped with its other delayed actions.
    isInput = true;
    const auto& size = tileTable[static_cast<std::size_t>(level - 1)];
    tileSizeX = size[0];
    tileSizeY = size[1];
    tileTotal = tileSizeX * tileSizeY;
    cards.assign(static_cast<std::size_t>(tileTotal), nullptr);
    InitGrid();
    ReadyGrid();
    ClearCards();
    after(1.5, [this] {
        play(sonidoNivelEmpieza);
        ShowCards();
    });
}

void GameManager::InitGrid() {
    if (!grid) {
        engine().log().warning("GameManager: no grid to lay the cards out in");
        return;
    }
    for (std::size_t i = 0; i < grid->childCount(); ++i) {
        GameObject& old = grid->child(i);
        // Hidden now, so the old grid is not drawn under the new one until it is gone.
        old.setActive(false);
        engine().destroy(old);
    }
    if (!cardPrefab || tileSizeX < 1 || tileSizeY < 1) {
        engine().log().warning("GameManager: no card template or an empty grid size");
        return;
    }
    const float scale = 2.0f / static_cast<float>(tileSizeX);
    width = scale * static_cast<float>(tileWidth);
    const float middleX = static_cast<float>(tileSizeX - 1) * 0.5f;
    const float middleY = static_cast<float>(tileSizeY - 1) * 0.5f;
    for (int i = 0; i < tileSizeX; ++i) {
        for (int j = 0; j < tileSizeY; ++j) {
            GameObject& copy = engine().instantiate(*cardPrefab, grid.get());
            copy.transform().localScale = {scale, scale, 1};
            copy.transform().localPosition = {(static_cast<float>(i) - middleX) * width,
                                              (static_cast<float>(j) - middleY) * width, 0};
            copy.setActive(true);
            Card* card = copy.getComponent<Card>();
            const std::size_t index =
                static_cast<std::size_t>(i) * static_cast<std::size_t>(tileSizeY) +
                static_cast<std::size_t>(j);
            if (card && index < cards.size()) {
                cards[index] = card;
                card->gameManager = this;
            }
        }
    }
}

void GameManager::ReadyGrid() {
    const std::size_t row = static_cast<std::size_t>(std::max(level - 1, 0));
    const int pairs = row < pairTable.size() ? pairTable[row] : 0;
    counter = pairs;
    std::vector<int> types(static_cast<std::size_t>(std::max(cardTypeTotal, 0)));
    std::iota(types.begin(), types.end(), 0);
    ListExtensions::Shuffle(types, currentMillisecond());
    std::vector<int> deck = Deck::compose(types, pairs, tileTotal);
    if (std::find(deck.begin(), deck.end(), -1) != deck.end()) {
        engine().log().warning("GameManager: " + std::to_string(cardTypeTotal) +
                               " pictures are too few for " + std::to_string(tileTotal) +
                               " cards; some stay blank");
    }
    ListExtensions::Shuffle(deck, currentMillisecond());
    for (std::size_t k = 0; k < cards.size() && k < deck.size(); ++k) {
        if (cards[k]) {
            cards[k]->SetCard(static_cast<int>(k), deck[k]);
        }
    }
}

void GameManager::ClearCards() {
    choiceCard = nullptr;
    for (const auto& card : cards) {
        if (card) {
            card->HideFg();
        }
    }
}

void GameManager::ShowCards() {
    choiceCard = nullptr;
    for (const auto& card : cards) {
        if (card) {
            card->FlipOnCard();
        }
    }
}

void GameManager::HideCards() {
    choiceCard = nullptr;
    for (const auto& card : cards) {
        if (card && card->fg && card->fg->enabled()) {
            card->FlipOffCard();
        }
    }
}

void GameManager::dealLevel() {
    const std::size_t row = static_cast<std::size_t>(level - 1);
    if (level < 1 || row >= tileTable.size()) {
        return;
    }
    tileSizeX = tileTable[row][0];
    tileSizeY = tileTable[row][1];
    tileTotal = tileSizeX * tileSizeY;
    cards.assign(static_cast<std::size_t>(tileTotal), nullptr);
    InitGrid();
    ReadyGrid();
    play(sonidoNivelEmpieza);
    ShowCards();
}

// ---------------------------------------------------------------- play

void GameManager::SetChoice(Card& cd) {
    if (!isInput || !cd.fg || !cd.fg->enabled() || counter <= 0) {
        return;
    }
    play(sonidoPulsarCarta);
    if (!choiceCard) {
        choiceCard = cd;
        highlight(cd, true);
        return;
    }
    if (choiceCard == &cd) {
        highlight(cd, false);
        choiceCard = nullptr;
        return;
    }
    isInput = false;
    highlight(cd, true);
    if (choiceCard->type == cd.type) {
        play(sonidoParejaCorrecta);
        Success(cd);
    } else {
        play(sonidoParejaFallida);
        tiempoCronometro -= static_cast<float>(tiempoExtraAcierto);
        numeroCorazones -= 1;
        Failure(cd);
    }
}

void GameManager::Success(Card& cd) {
    if (isGameOver) {
        return;
    }
    SetScore(puntos + level * level * PuntosPorAcierto, true);
    tiempoCronometro += static_cast<float>(tiempoExtraAcierto);
    counter -= 1;
    if (counter <= 0) {
        LevelUp();
    }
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
    after(0.5, [this] { play(sonidoNivelLogrado); });
    after(0.9, [this] { HideCards(); });
    if (level >= totalLevel) {
        speak(kWinSpeech);
        invoke("PanelGanador", 0.1);
    }
    after(2.5, [this] {
        level += 1;
        if (level <= static_cast<int>(tileTable.size())) {
            speak(kLevelSpeech + std::to_string(level));
        }
        setText(marcadorNivelJuego, NumberFormat::twoDigits(level));
        tiempoCronometro += static_cast<float>(tiempoExtraNivel);
        dealLevel();
    });
}

void GameManager::GameOver(bool /*ok*/) {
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
    sampleScore = puntos;
    puntos = val;
    // A count still running would overwrite the new one.
    scoreTween_.kill();
    if (isTween) {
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
    if (auto* writer = engine().services().get<RecordWriter>()) {
        return *writer;
    }
    return engine().services().set(std::make_shared<RecordWriter>());
}

void GameManager::reportFailedWrites() {
    auto* writer = engine().services().get<RecordWriter>();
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

void GameManager::pressButtonsUnder(GameObject& hit) {
    using A = ButtonRule::Animates;
    using G = GameManager;
    static const ButtonRule kButtons[] = {
        {&G::BotonReiniciarScore, A::Hit, &G::AnimSalirMP, nullptr, nullptr, nullptr},
        {&G::botonStartMenuPrincipal, A::Hit, &G::AnimJugarMP, "Comienza la partida", "Empieza",
         &G::AnimJugarMP},
        {&G::botonJugarPerdio, A::LostPanel, &G::AnimJugarPerdido, "Comienza la Partida", "Empieza",
         &G::animSalePerdido},
        {&G::botonJugarTriunfado, A::WonPanel, &G::AnimJugarTriunfo, "Comienza la Partida",
         "Empieza", &G::animSalePerdido},
        {&G::botonHomePerdido, A::LostPanel, &G::AnimHomePerdido, "Reiniciando partida",
         "MenuPrincipal", &G::animSalePerdido},
        {&G::botonHomeTriunfado, A::WonPanel, &G::AnimHomeTriunfo, "Reiniciando partida",
         "MenuPrincipal", &G::animSalePerdido},
        {&G::botonHomeJuego, A::Hit, &G::AnimHomeJuego, "Reiniciando partida", "MenuPrincipal",
         &G::animSalePerdido},
        {&G::botonSalirJuego, A::Hit, &G::AnimSalirJuego, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
        {&G::botonSalirMenuPrincipal, A::Hit, &G::AnimSalirMP, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
        {&G::botonSalirPerdido, A::LostPanel, &G::AnimSalirPerdido, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
        {&G::botonSalirTriunfado, A::WonPanel, &G::AnimSalirTriunfo, nullptr, "SalirAplicacion",
         &G::AnimSalirMP},
    };
    const engine::Ref<GameObject> hitRef(hit);
    for (const ButtonRule& rule : kButtons) {
        const Object& button = this->*rule.button;
        // An action may have destroyed what was hit (the exit button's scene change does not).
        if (hitRef && button && button->name() == hitRef->name()) {
            runButton(rule, *hitRef);
        }
    }
}

void GameManager::runButton(const ButtonRule& rule, GameObject& hit) {
    GameObject* animated = &hit;
    if (rule.animates == ButtonRule::Animates::LostPanel) {
        animated = panelHasPerdido.get();
    } else if (rule.animates == ButtonRule::Animates::WonPanel) {
        animated = panelHasTriunfado.get();
    }
    BotonPulsado(animated, this->*rule.clip);
    if (rule.spoken) {
        speak(rule.spoken);
    }
    if (!rule.then) {
        resetRecord();
        return;
    }
    invoke(rule.then, lengthOf(this->*rule.delay));
}

void GameManager::BotonPulsado(GameObject* Boton, const AnimClip& animacion) {
    play(sonidoBoton);
    if (Boton) {
        playClip(*Boton, animacion);
    }
}

// ---------------------------------------------------------------- timing and speech

engine::Routine GameManager::DelayAction(double dTime, std::function<void()> callback) {
    co_await engine::seconds(dTime);
    if (callback) {
        callback();
    }
}

void GameManager::after(double seconds, std::function<void()> callback) {
    auto& routines = engine().routines();
    std::erase_if(delayedActions_,
                  [&routines](engine::RoutineId id) { return !routines.running(id); });
    delayedActions_.push_back(startRoutine(DelayAction(seconds, std::move(callback))));
}

void GameManager::dropDelayedActions() {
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
