#pragma once

#include "party/QuestionList.hpp"

#include <string_view>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace party {

class ControlaJuego;
struct ItemCategoria;

// The group round's screens by their scene names, and the steps between them and the main menu.
namespace groupscreens {

inline constexpr const char* kNamesPanel = "PanelGrupoNombres";
inline constexpr const char* kCategoriesPanel = "PanelGrupoCategorias";
inline constexpr const char* kRoundPanel = "PanelGrupoRonda";
// 1: the result shows who said Yes; otherwise (absent included) only how many, as the names
// screen tells the group.
inline constexpr const char* kShowNamesKey = "GRUPO_MOSTRAR_NOMBRES";

// The object of that name, shown or hidden, among every root's tree.
engine::GameObject* find(engine::Engine& e, std::string_view name);
// This frame's back release, taken so that no other screen acts on it too.
bool takeBack(engine::Engine& e);
// The menu's back-key controller stands aside while a group screen is shown, as it does for
// the category screen.
void holdMenuBackKey(ControlaJuego* game);
// Back to the main menu, with its back-key controller.
void openMenu(ControlaJuego* game);
// The questions the category's solo round plays; none when it has no round.
const QuestionList& questionsOf(const ItemCategoria& category);
// Unlocked as the category screen has it: from the start, or by a video.
bool unlocked(engine::Engine& e, const ItemCategoria& category);

} // namespace groupscreens
} // namespace party
