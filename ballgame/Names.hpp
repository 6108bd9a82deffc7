/*
 * Gathers the strings that serve as lookup keys between components, so that both sides use one
 * spelling. They are matched as text: a changed character here, or a renamed scene object, breaks
 * the link without a compile error. Being inline constexpr, they can be included in many source
 * files without duplicate definitions.
 */
#pragma once

// The names the ball game's components find each other by: scene objects, notifications, tags.
namespace ballgame::names {

inline constexpr const char* kConfigurador = "CONFIGURADOR DE ESCENA";
inline constexpr const char* kQuestionGenerator = "questionGenerator";
inline constexpr const char* kBallsGenerator = "ballsGenerator";
inline constexpr const char* kControlScore = "controlScore";
inline constexpr const char* kControlMagic = "controlMagic";
inline constexpr const char* kControlEfectos = "controlEfectos";
inline constexpr const char* kControladorSetting = "controladorSetting";
inline constexpr const char* kControladorPuertas = "controladorPuertas";
inline constexpr const char* kControladorResplandores = "controladorResplandores";
inline constexpr const char* kTextoPregunta = "TextoPregunta";
inline constexpr const char* kMagnetObjetive = "magnetObjetive(Clone)";
inline constexpr const char* kArranquePopUp = "ArranquePopUp";
// The suffix has a small c here but a capital in kMagnetObjetive; keep each spelling, as a
// case-sensitive comparison tells them apart.
inline constexpr const char* kWinPopupName = "25 gana popup(clone)";

inline constexpr const char* kFindBallWithQuestion = "findBallWithQuestion";
inline constexpr const char* kBallFounded = "ballFounded";
inline constexpr const char* kGameOverGenerated = "gameOverGenerated";
inline constexpr const char* kGeneratedYouWin = "generatedYouWin";
inline constexpr const char* kCreateMagnetEffect = "createMagnetEffect";
inline constexpr const char* kDestroyMagnets = "destroyMagnets";

inline constexpr const char* kMagnetTag = "magnet";

} // namespace ballgame::names
