/*
 * Builds the settings and ranking panels and the shared pieces of the menu's popups, and keeps the
 * day the gift was taken. buildSettings draws the rows and adds a refresher to the context;
 * bindSettings, called after it, ties the actions to those rows. An action stores its setting
 * first and then calls relabel, which runs the refresher, so the values on screen are read back
 * from storage rather than passed along. Rows are found by name, which makes the "FilaAjuste"
 * numbering part of the contract between the two.
 */
#include "ballgame/BloqueaMenu.hpp"
#include "ballgame/EstadisticasCategoria.hpp"
#include "ballgame/ScoreKeys.hpp"
#include "ballgame/estadoJuego.hpp"
#include "ballgame/menuSettings.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/BallWidgets.hpp"
#include "ballgame/scene/MenuParts.hpp"
#include "ballgame/scene/RankingLayout.hpp"
#include "ballgame/settingEnJuego.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/ReadingSettings.hpp"
#include "shell/ClearOfNotice.hpp"
#include "shell/MusicSetting.hpp"
#include "shell/Popup.hpp"
#include "shell/ReadingSwitch.hpp"

#include <algorithm>
#include <chrono>
#include <set>

namespace ballgame::menuparts {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

namespace {

constexpr const char* kGiftDayKey = "RegaloDiaBolas";
constexpr const char* kVoiceKey = "Hablar";

// Whole days since the epoch, counted in UTC, so the number changes at midnight UTC and not at
// local midnight. Second 86399 still gives 0 and second 86400 gives 1.
std::int32_t today() {
    using namespace std::chrono;
    return static_cast<std::int32_t>(
        duration_cast<days>(system_clock::now().time_since_epoch()).count());
}

// The rows stand in an area whose top is the first row's: with larger text it moves down, clear
// of the notice that progress cannot be saved, and takes the rows with it.
constexpr const char* kRowsArea = "FilasAjustes";
constexpr float kRowsTop = 0.12f + menuSettings::kRowInset;

float textScale(engine::Engine& e) {
    const auto* ui = e.services().get<engine::ui::UiSystem>();
    // Without a UI system the layout falls back to the plain size.
    return ui ? ui->readability().textScale : 1;
}

// A settings row within its tap area, clear of the one above. At the
// normal size the icon, the name and the value sit side by side; with larger text the value
// goes under the name, so that both can take the whole width at their full size.
void placeRow(GameObject& o, std::size_t i, float scale) {
    const MenuPanel::Area a = menuSettings::rowArea(i, scale);
    constexpr float kInset = menuSettings::kRowInset;
    const float height = (a.h - kInset) * 1920;
    // rowArea works in fractions of a 1080 by 1920 screen, while the row hangs from the top of the
    // rows area, so kRowsTop is taken off again. A row whose a.y is 0.12 gets an offset of 0 and
    // touches the area's top; the half height is there because the pivot is the centre.
    shape(o)
        .anchor({0, 1})
        .pivot({0.5f, 0.5f})
        .size(a.w * 1080, height)
        .position((a.x + a.w / 2) * 1080, -(a.y + kInset - kRowsTop) * 1920 - height / 2);
    GameObject* icon = o.findChild(o.name() + "Icono");
    GameObject* name = o.findChild(o.name() + "Nombre");
    GameObject* chip = o.findChild(o.name() + "Valor");
    if (!icon || !name || !chip) {
        // The row itself is already placed here; only its inside is left alone when a part is
        // missing.
        return;
    }
    const float iconSide = 120 * std::max(scale, 1.0f);
    shape(*icon).anchor({0, 0.5f}).pivot({0, 0.5f}).size(iconSide, iconSide).position(24, 0);
    if (scale <= 1) {
        engine::ui::stretch(*name, {160, 10, 360, 10});
        shape(*chip).anchor({1, 0.5f}).pivot({1, 0.5f}).size(340, 90).position(-28, 0);
        return;
    }
    constexpr float kPad = 12;
    // Two equal lines between the pads: a row 224 high gives (224 - 24) / 2 = 100 for the name and
    // 94 for the value, the 6 being the gap between them.
    const float half = (height - 2 * kPad) / 2;
    // Both lines start right of the icon: at scale 1.5 it is 180 wide, so left is 24 + 180 + 8 =
    // 212.
    const float left = 24 + iconSide + 8;
    shape(*name)
        .anchors({0, 1}, {1, 1})
        .pivot({0, 1})
        .size(-(left + 24), half)
        .position(left, -kPad);
    // The value's chip stops at 600 on a wide row; on a narrower one it keeps 24 free at the
    // right, as the name does.
    shape(*chip)
        .anchor({0, 0})
        .pivot({0, 0})
        .size(std::min(600.0f, a.w * 1080 - left - 24), half - 6)
        .position(left, kPad);
}

// Creates row i and returns the value's text through `value`, empty until the refresher fills it.
// The name goes through c.label, so relabel rewrites it by key; the value depends on a setting and
// is left to the refresher. The number in the object's name is how the row is found again later.
GameObject& row(MenuContext& c, GameObject& panel, std::size_t i, const std::string& emoji,
                const std::string& key, engine::ui::Text*& value) {
    GameObject& o = engine::ui::createUiObject(c.e, "FilaAjuste" + std::to_string(i), panel);
    auto& look = o.addComponent<engine::ui::Image>(style::kSheetRow);
    look.cornerRadius = 44;
    look.raycastTarget = false;
    w::label(c.e, o.name() + "Icono", o, emoji, 70, style::kInk, false);
    engine::ui::Text& name = c.label(o, o.name() + "Nombre", key, 50, style::kInk);
    name.alignment = engine::ui::TextAlignment::MiddleLeft;
    w::panel(c.e, o.name() + "Valor", o, style::kTeal, 40);
    value = &w::label(c.e, o.name() + "ValorTexto", *o.findChild(o.name() + "Valor"), "", 44,
                      style::kWhite, true);
    // Placed last, because placeRow looks the icon, name and value up as children by name.
    placeRow(o, i, textScale(c.e));
    return o;
}

} // namespace

// A hidden popup template: a full-screen root with a Popup and a centred sheet.
GameObject& popupSheet(MenuContext& c, const std::string& name, float height, GameObject*& root) {
    // The root goes back through the reference parameter, since closeButton needs it as well as
    // the returned sheet.
    root = &engine::ui::createUiObject(c.e, name, *c.canvas);
    engine::ui::stretch(*root);
    root->addComponent<shell::Popup>();
    root->addComponent<engine::audio::AudioSource>().playOnAwake = false;
    // A context without a menu object gets a popup without this component.
    if (c.menuObject) {
        root->addComponent<BloqueaMenu>().controladorMenuPrincipal = *c.menuObject;
    }
    GameObject& sheet = w::panel(c.e, name + "Hoja", *root, style::kSheet, 64);
    shape(sheet).anchor({0.5f, 0.5f}).pivot({0.5f, 0.5f}).size(900, height).position(0, 0);
    root->setActive(false);
    return sheet;
}

engine::ui::Text& sheetLine(MenuContext& c, GameObject& sheet, const std::string& name,
                            const std::string& text, float top, float height, float size,
                            engine::Color color) {
    return w::sheetLine(c.e, sheet, name, text, top, height, size, color);
}

// The popup's close: a button that closes the live copy it sits on.
void closeButton(MenuContext& c, GameObject& sheet, GameObject& root, const std::string& key,
                 float x, float width) {
    // The result of getComponent is dereferenced unchecked, so `root` has to carry a Popup, as the
    // roots made by popupSheet do. The press itself tests the reference and does nothing once the
    // popup is gone.
    engine::Ref<shell::Popup> popup(*root.getComponent<shell::Popup>());
    GameObject& b = w::button(c.e, root.name() + "Cerrar", sheet, c.texts.label(key), "",
                              style::kSheetRow, style::kInk, [popup] {
                                  if (popup) {
                                      popup->Close();
                                  }
                              });
    shape(b).anchor({0.5f, 0}).pivot({0.5f, 0}).size(width, 120).position(x, 50);
}

bool giftAvailable(engine::Engine& e) {
    // A key never written reads as 0, which differs from today's number, so the first gift is
    // available. After markGiftTaken the two are equal until the day number changes.
    return e.prefs().getInt(kGiftDayKey, 0) != today();
}

void markGiftTaken(engine::Engine& e) {
    e.prefs().setInt(kGiftDayKey, today());
}

void buildSettings(MenuContext& c, GameObject& sheet) {
    panelHeader(c, sheet, "settings", 0.01f, 0.1f);
    GameObject& panel = engine::ui::createUiObject(c.e, kRowsArea, sheet);
    // Only the top is inset: the area starts at the first row and runs to the sheet's other edges.
    // placeRow subtracts the same kRowsTop, so the two must change together.
    shape(panel).stretch({0, kRowsTop * 1920, 0, 0});
    engine::Ref<shell::ClearOfNotice> clear(panel.addComponent<shell::ClearOfNotice>());
    engine::ui::Text* language = nullptr;
    engine::ui::Text* music = nullptr;
    engine::ui::Text* voice = nullptr;
    row(c, panel, 0, "🌐", "language", language);
    row(c, panel, 1, "🎵", "music", music);
    row(c, panel, 2, "🗣️", "voice", voice);
    engine::ui::Text* size = nullptr;
    engine::ui::Text* contrast = nullptr;
    row(c, panel, 3, "🔠", "largerText", size);
    row(c, panel, 4, "🌓", "highContrast", contrast);
    engine::Engine* e = &c.e;
    engine::Ref<engine::ui::Text> lang(*language), mus(*music), voi(*voice), big(*size),
        sharp(*contrast);
    std::vector<engine::Ref<GameObject>> rows;
    // Collects rows until the first number that is not found, so a gap in the numbering would
    // leave later rows out of the refresh. The position in the vector is also the row index given
    // to placeRow.
    for (std::size_t i = 0; GameObject* r = panel.findChild("FilaAjuste" + std::to_string(i));
         ++i) {
        rows.emplace_back(*r);
    }
    // Holds references and the engine pointer but not the context, and tests each reference before
    // use, so a destroyed text is passed over. It places the rows again as well as writing their
    // values, because the text size row changes the very scale they are laid out for.
    c.refreshers.push_back([e, lang, mus, voi, big, sharp, rows, clear] {
        // At the plain size the notice ends above the first row: nothing moves there.
        if (clear) {
            clear->setEnabled(textScale(*e) > 1);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (GameObject* r = rows[i].get()) {
                placeRow(*r, i, textScale(*e));
            }
        }
        // Loaded afresh on each run, so the words are those of the language in force now and not
        // of the one the panel was built in.
        SceneTexts t = SceneTexts::load(*e, "content/ballgame_menu");
        if (lang) {
            lang->text = t.label("languageName");
        }
        if (mus) {
            mus->text = t.label(shell::music_setting::storedOff(e->prefs()) ? "off" : "on");
        }
        if (voi) {
            // Only a stored 1 means on; an unset key reads as 0 and shows "off".
            voi->text = t.label(e->prefs().getInt(kVoiceKey, 0) == 1 ? "on" : "off");
        }
        if (big) {
            const int step = platform::reading::textStep(e->prefs());
            // Step 0 is the plain size and shows as "off"; other steps show their own size label.
            big->text = step == 0 ? t.label("off") : shell::ReadingSwitch::sizeLabel(step);
        }
        if (sharp) {
            sharp->text = t.label(platform::reading::highContrast(e->prefs()) ? "on" : "off");
        }
    });
    // Run once now, since the value texts were created empty and would stay so until the first
    // relabel.
    c.refreshers.back()();
}

void bindSettings(const std::shared_ptr<MenuContext>& c, menuSettings& settings) {
    // The path starts at the object that holds `settings`, so the rows area must be its direct
    // child. A row that is not found leaves its slot untouched.
    for (std::size_t i = 0; i < menuSettings::kRows; ++i) {
        if (GameObject* r = settings.gameObject().findChild(std::string(kRowsArea) + "/FilaAjuste" +
                                                            std::to_string(i))) {
            settings.filasDibujadas[i] = *r;
        }
    }
    auto& language = c->menuObject->addComponent<settingEnJuego>();
    engine::Ref<settingEnJuego> switcher(language);
    // The actions hold the shared pointer, which keeps the context alive for as long as they can
    // be called. The index in `filas` has to match the row number used in buildSettings. Here
    // relabel comes last, so that the texts are loaded after the switch.
    settings.filas[0] = [switcher, c] {
        // The switch goes from the language on screen, which a first start took from the
        // device, even before the saved record knows it.
        if (estadoJuego* holder = estadoJuego::estadojuego.get()) {
            holder->datos.idioma = static_cast<std::int32_t>(c->texts.language);
        }
        if (switcher) {
            switcher->cambiarIdioma();
        }
        // A write that failed has said so already.
        if (estadoJuego* holder = estadoJuego::estadojuego.get(); holder && holder->guardadoOk()) {
            c->e.log().info("ballgame: idioma " + std::to_string(holder->datos.idioma) +
                            " guardado en " + holder->rutaArchivo);
        }
        c->relabel();
    };
    settings.filas[1] = [c] {
        engine::Prefs& prefs = c->e.prefs();
        // The new state is the opposite of the stored one and is written before the sound is
        // touched. With no object tagged "musica", or no source on it, the setting still changes.
        const bool nowOff = !shell::music_setting::storedOff(prefs);
        prefs.setInt(shell::music_setting::kKey,
                     nowOff ? shell::music_setting::kOff : shell::music_setting::kOn);
        if (GameObject* music = c->e.findWithTag("musica")) {
            if (auto* source = music->getComponent<engine::audio::AudioSource>()) {
                nowOff ? source->pause()
                       : (source->isPlaying() ? source->unPause() : source->play());
            }
        }
        c->relabel();
    };
    settings.filas[2] = [c] {
        engine::Prefs& prefs = c->e.prefs();
        // Swaps 0 and 1; a stored value other than 1 counts as off and becomes 1.
        prefs.setInt(kVoiceKey, prefs.getInt(kVoiceKey, 0) == 1 ? 0 : 1);
        c->relabel();
    };
    settings.filas[3] = [c] {
        // The step has to change before relabel, whose refresher reads the new scale to place the
        // rows.
        platform::reading::nextTextStep(c->e);
        c->relabel();
    };
    settings.filas[4] = [c] {
        platform::reading::toggleContrast(c->e);
        c->relabel();
    };
}

void buildRanking(MenuContext& c, GameObject& panel) {
    panelHeader(c, panel, "ranking", 0.01f, 0.1f);
    GameObject& view = engine::ui::createUiObject(c.e, panel.name() + "Vista", panel);
    GameObject& list = engine::ui::createUiObject(c.e, panel.name() + "Lista", view);
    view.addComponent<engine::ui::ScrollRect>().content = list;
    // One row per category of the level table, in the table's order.
    std::set<std::string> seen;
    std::size_t i = 0;
    constexpr std::size_t kShown = 9;
    for (const LevelEntry& level : c.table.levels()) {
        // The first level of a category supplies the row's name and keys, and later ones are
        // dropped by the set: levels of categories A, A, B give Ranking0 for A and Ranking1 for B.
        // Once nine rows exist, further categories are passed over.
        if (!seen.insert(level.categoria).second || i >= kShown) {
            continue;
        }
        const std::string name = "Ranking" + std::to_string(i);
        GameObject& o = engine::ui::createUiObject(c.e, name, list);
        auto& look = o.addComponent<engine::ui::Image>(style::kSheetRow);
        look.cornerRadius = 36;
        // A finger on a row scrolls the list it is in.
        look.raycastTarget = true;
        engine::ui::Text& title = w::label(
            c.e, name + "Nombre", o, c.texts.pick(level.nombreCategoria), 44, style::kInk, true);
        title.alignment = engine::ui::TextAlignment::MiddleLeft;
        // A bar is a track with a fill stretched over it. The returned reference is to the fill,
        // which as a Filled image can show a part of its width or height without being resized.
        auto bar = [&](const std::string& part, engine::Color fill) {
            GameObject& track = w::panel(c.e, name + part, o, style::kStarSlot, 12);
            auto& filled = *w::panel(c.e, name + part + "Relleno", track, fill, 12)
                                .getComponent<engine::ui::Image>();
            engine::ui::stretch(filled.gameObject());
            filled.type = engine::ui::Image::Type::Filled;
            return engine::Ref<engine::ui::Image>(filled);
        };
        auto& stats = o.addComponent<EstadisticasCategoria>();
        stats.keyCompletadoNiveles = level.KeyCompletadoNiveles;
        stats.keyCompletadoEstrellas = level.KeyCompletadoEstrellas;
        // The total's key comes from a separate list matched by category; without a match the
        // component keeps its own initial value.
        for (const CategoryTotals& totals : categoryTotals()) {
            if (totals.category == level.categoria) {
                stats.keyHighScoreCatTotal = totals.highScoreTotal;
            }
        }
        stats.objetoRellenoNiveles = bar("Niveles", style::kTeal);
        stats.objetoRellenoEstrellas = bar("Estrellas", style::kGold);
        engine::ui::Text& best = w::label(c.e, name + "Record", o, "0", 46, style::kInk, true);
        best.alignment = engine::ui::TextAlignment::MiddleRight;
        stats.objetoHighScoreNivel = best;
        w::label(c.e, name + "Leyenda", o, "🏅", 40, style::kInk, false);
        ++i;
    }
    GameObject* root = &panel;
    // Rows get no position while they are built; arrangePanel lays them out from the panel, for
    // the scale it is given.
    engine::ui::followTextScale(panel, [root](float k) { rankinglayout::arrangePanel(*root, k); });
}

} // namespace ballgame::menuparts
