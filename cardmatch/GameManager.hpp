/*
 * Holds the state of the card-match game and declares the steps that act on it. The deal methods
 * share grid, cards, the tile sizes and counter: the level number picks a row of tileTable and
 * pairTable, copies of cardPrefab fill the grid, and pictures are then handed out. InitGame has to
 * find the grid before ReadyGame or dealLevel can lay cards into it. Button presses come in
 * through pressButtonsUnder, which starts operations by name after an animation's length.
 */
#pragma once

#include "cardmatch/Card.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Color.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/AnimationClip.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextToSpeech;
}

namespace PairFlip {
// A declaration is enough because the class hands out just a reference to the writer; a source
// that calls it needs the full header.
class RecordWriter;
}

namespace PairFlip {

using AnimClip = std::shared_ptr<const engine::ui::AnimationClip>;

// The card-match game: menu, game panel, lost and won panels, the deal of seven levels of
// growing grids, the countdown with its spoken cues, five hearts, the score and the record file.
class GameManager : public engine::ComponentOf<GameManager> {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Source = engine::Ref<engine::audio::AudioSource>;

    bool estamosEnMenuPrincipal = false;
    bool estamosEnPantallaJuego = false;
    bool estamosEnPantallaPerdido = false;
    bool estamosEnPantallaTriunfado = false;
    bool estamosEnPartida = false;
    bool estadoFinalizado = false;
    bool estadoRobot = false;
    bool comienza = false;

    Source sonidoPulsarCarta;
    Source sonidoParejaCorrecta;
    Source sonidoParejaFallida;
    Source sonidoNivelLogrado;
    Source soundScore;
    Source sonidoNivelEmpieza;
    Source sonidoPanelPerdistes;
    Source sonidoFondoPartida;
    Source sonidoMenuPrincipal;
    Source sonidoBoton;

    Object marcadorPuntosJuego;
    engine::Color colorError = engine::Color::hex(0xFF4D4D);
    engine::Color colorNormal = engine::Color::white();
    Object marcadorTiempoJuego;
    Object marcadorNivelJuego;

    int numeroCorazones = 5;
    engine::Color colorCorazonBueno = engine::Color::white();
    engine::Color colorCorazonMalo = engine::Color::hex(0x333333, 0.5f);
    Object corazon1;
    Object corazon2;
    Object corazon3;
    Object corazon4;
    Object corazon5;
    bool estadoCorazones = false;

    float tiempoCronometro = 60;
    float tiempoInicial = -1;
    bool estadoTiempo = false;
    float tiempoPrincipio = 0;
    std::string copiaTiempo;

    int PuntosPorAcierto = 10;
    int tiempoExtraAcierto = 2;
    int tiempoExtraNivel = 2;

    Object menuPrincipal;
    Object botonStartMenuPrincipal;
    Object botonSalirMenuPrincipal;
    Object ObjetoPanel;
    Object botonHomeJuego;
    Object botonSalirJuego;
    AnimClip AnimJugarMP;
    AnimClip AnimJugarPerdido;
    AnimClip AnimJugarTriunfo;
    // Its length is also the wait before SalirAplicacion for the four exit buttons, whichever clip
    // they play.
    AnimClip AnimSalirMP;
    AnimClip AnimSalirJuego;
    AnimClip AnimSalirPerdido;
    AnimClip AnimSalirTriunfo;
    AnimClip AnimHomeTriunfo;
    AnimClip AnimHomePerdido;
    AnimClip AnimHomeJuego;
    Object panelHasPerdido;
    AnimClip animEntradaPerdido;
    // Its length times the play and home buttons of the lost and won panels and the home button of
    // the game panel, so swapping this clip changes five waits.
    AnimClip animSalePerdido;
    Object marcadorPuntosFinalesPanel;
    Object marcadorScorePanel;
    Object botonJugarPerdio;
    Object botonHomePerdido;
    Object botonSalirPerdido;
    Object panelHasTriunfado;
    Object botonJugarTriunfado;
    Object botonHomeTriunfado;
    Object botonSalirTriunfado;
    Object BotonReiniciarScore;

    int sampleScore = 0;
    int puntos = 0;
    std::string ultimaPuntuacion = "0";
    int recordMax = 0;

    Object cardPrefab;
    // Columns and rows of the current grid. A deal overwrites them from tileTable, so these
    // defaults last until the first one.
    int tileSizeX = 2;
    int tileSizeY = 2;
    int tileWidth = 310;
    int tileHeight = 310;
    // Counts from 1, so the table row is level - 1; dealLevel does nothing outside 1 to 7.
    int level = 1;
    int tileTotal = 0;
    int counter = 0;
    // Distance between neighbouring card centres, worked out by InitGrid from the column count.
    float width = 0;
    bool isInput = true;
    bool isGameOver = true;
    Object scoreLabel;
    int cardTypeTotal = 40;
    // One entry per cell, column by column. An entry stays null when the copied template has no
    // Card, so loops test it before use.
    std::vector<engine::Ref<Card>> cards;
    engine::Ref<Card> choiceCard;
    Object grid;
    int totalLevel = 7;
    // Columns and rows for levels 1 to 7. No row has fewer columns than rows, which matters
    // because InitGrid scales the cards by columns alone.
    std::array<std::array<int, 2>, 7> tileTable{
        {{3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}}};
    // Half of the grid's cells, rounded down: 4 by 3 gives 12 cells and 6 pairs, while 3 by 3
    // gives 9 cells and 4 pairs with one cell over. It must stay in step with tileTable.
    std::array<int, 7> pairTable{4, 6, 8, 10, 12, 15, 18};

    int conversionTextoToInt = 0;
    std::string scoreSave;
    bool estadoEscribir = false;
    bool estadoLeer = false;
    bool estadoBorrar = false;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    void MenuPrincipal();
    void Empieza();
    void InitGame();
    void ReadyGame();
    void InitGrid();
    void ReadyGrid();
    void ClearCards();
    void HideCards();
    void ShowCards();
    void SetChoice(Card& cd);
    void Success(Card& cd);
    void Failure(Card& cd);
    void LevelUp();
    void Cronometro();
    void Corazones();
    void PanelHasPerdido();
    void PanelGanador();
    void SetScore(int val, bool isTween);
    void AddScore(int val);
    void CalcScore();
    void UpdateTweenScore();
    void GameOver(bool ok);
    void BotonPulsado(engine::GameObject* Boton, const AnimClip& animacion);
    void SalirAplicacion();
    std::string writeFile(const std::string& dirPath, const std::string& output);
    std::string readFile(const std::string& dirPath);
    engine::Routine DelayAction(double dTime, std::function<void()> callback);

    // The scene the exit buttons and the back key lead to when the game was reached from the
    // party game's menu.
    static constexpr const char* kPartyMenuScene = "party";

private:
    struct ButtonRule;

    void after(double seconds, std::function<void()> callback);
    void dropDelayedActions();
    // Deals whatever number level holds, so the caller sets level first.
    void dealLevel();
    void saveRecordIfRisen();
    void pressButtonsUnder(engine::GameObject& hit);
    void runButton(const ButtonRule& rule, engine::GameObject& hit);
    void resetRecord();
    RecordWriter& records();
    void reportFailedWrites();
    void speak(const std::string& text);
    platform::TextToSpeech* voice() const;
    std::string dataFolder() const;
    int currentMillisecond() const;

    std::vector<engine::RoutineId> delayedActions_;
    engine::tween::TweenHandle scoreTween_;
    // The file holds recordMax (or writing it was tried), so only a higher score writes again.
    bool recordStored_ = false;
    bool writeWarned_ = false;
};

} // namespace PairFlip
