/*
 * Builds the popups of the menu that give or sell coins and powers, and leaves each root in the
 * MenuContext. A popup is a sheet of text lines, with components on its root that hold the prize
 * or the price; the handlers of the buy and watch buttons reach their target through a Ref and
 * test it first. The pack popups are built before the sheet that lists them, since its buttons
 * take their pointers. Simple sheets give their part names to sheetlayout::followTextScale, while
 * the list, with boxes inside its sheet, is laid out by arrangePowers.
 */
#include "ballgame/ConformarCompra.hpp"
#include "ballgame/PremioPorVideo.hpp"
#include "ballgame/RegalaMonedas.hpp"
#include "ballgame/VerVideo.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/BallWidgets.hpp"
#include "ballgame/scene/MenuParts.hpp"
#include "ballgame/scene/SheetLayout.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "shell/PopupCopy.hpp"

namespace ballgame::menuparts {

using engine::GameObject;
using engine::RectTransform;
using engine::ui::shape;
namespace w = widgets;

namespace {

constexpr float kButtonHeight = 120;
constexpr float kBuyWidth = 400;
// Used for plain text only: arrangePowers replaces this height with kButtonHeight times the scale,
// so kBox counts 120 for the button and not 110.
constexpr float kBuiltBuyHeight = 110;
constexpr float kCloseWidth = 500;

// Builds the popup that confirms one pack. `each` is a single count used for all three powers, and
// `price` feeds both the line on the sheet and the purchase, so what is shown and what is charged
// come from the same arguments.
GameObject* packPopup(MenuContext& c, const std::string& name, const std::string& key,
                      std::int32_t price, std::int32_t each) {
    GameObject* root = nullptr;
    GameObject& sheet = popupSheet(c, name, 820, root);
    sheetLine(c, sheet, name + "Titulo", c.texts.label(key), 60, 100, 64, style::kInk);
    const std::string n = std::to_string(each);
    const std::string first = "⏳ " + n + "    🧲 " + n;
    const std::string last = "🪽 " + n;
    // Gives two versions of the same line: all three powers in a row, or the wings on a second
    // line. With each = 10 the second version reads 10 hourglasses and 10 magnets, then 10 wings
    // below.
    w::textForScale(
        sheetLine(c, sheet, name + "Contenido", first + "    " + last, 210, 150, 90, style::kInk),
        first + "    " + last, first + "\n" + last);
    sheetLine(c, sheet, name + "Precio", "🪙 " + std::to_string(price), 390, 110, 72,
              style::kGoldInk);
    auto& buy = root->addComponent<ConformarCompra>();
    buy.SonidoCompra = engine::audio::AudioClip::load(c.e, "coin");
    buy.precioProductoComprar = price;
    buy.cantidadImanesComprar = each;
    buy.cantidadRelojesComprar = each;
    buy.cantidadAlasComprar = each;
    // The handler keeps a Ref instead of the component's address, so a press after the component
    // is gone does nothing.
    engine::Ref<ConformarCompra> confirm(buy);
    GameObject& b = w::button(c.e, name + "Comprar", sheet, c.texts.label("buy"), "", style::kGold,
                              style::kGoldInk, [confirm] {
                                  if (confirm) {
                                      confirm->ComprarPoderes();
                                  }
                              });
    // Measured from the middle of the sheet's bottom edge: 380 wide and centred at 200, it covers
    // 10 to 390, which mirrors the cancel button at -200 and leaves 20 units between the two.
    shape(b).anchor({0.5f, 0}).pivot({0.5f, 0}).size(380, 120).position(200, 50);
    closeButton(c, sheet, *root, "cancel", -200, 380);
    // Parts are passed by name, so renaming one above means renaming it here too. The contents
    // line is listed a second time at the end, as is the notice in the video popup.
    sheetlayout::followTextScale(*root, {name + "Hoja",
                                         {name + "Titulo", name + "Contenido", name + "Precio"},
                                         name + "Comprar",
                                         name + "Cerrar",
                                         {name + "Contenido"}});
    return root;
}

// A part of the power packs popup laid out for larger text: `top` and `height` in canvas units
// times the text scale, from the top of its parent.
void placeFromTop(GameObject& o, float top, float height) {
    // Changes only the vertical values, so the part keeps its x and width. The minus sign holds
    // for a part anchored and pivoted at its parent's top edge, where going down is negative y.
    RectTransform& rect = o.rect();
    rect.anchoredPosition.y = -top;
    rect.sizeDelta.y = height;
}

// Heights, times the text scale, of a pack's box with larger text: its title and its figures
// take two lines each (the figures over the price), then its buy button.
constexpr float kBoxPad = 16;
constexpr float kBoxTitle = 125;
constexpr float kBoxLine = 115;
constexpr float kBoxGap = 8;
// Adds up to 404: 32 of padding, 125 for the title, 4 between title and figures, 115 for the
// figures, 8 of gap and 120 for the button. The 4 is written out again where arrangePowers places
// the figures, so both must change together.
constexpr float kBox = 2 * kBoxPad + kBoxTitle + 4 + kBoxLine + kBoxGap + kButtonHeight;
constexpr float kSheetTop = 40;
constexpr float kSheetTitle = 100;
constexpr float kSheetGap = 20;
constexpr float kSheetBottom = 40;

// The power packs popup for the text scale `k`: what was built for plain text, or the sheet,
// its title, the packs' boxes and their parts as tall as larger text needs.
void arrangePowers(GameObject& self, float k, const std::vector<std::string>& packs,
                   const std::vector<std::pair<std::string, RectTransform>>& built) {
    // Every stored rect is put back first, whatever the scale. Going from larger text to plain
    // text then needs nothing more, and going from one large scale to another starts from the
    // built values instead of piling changes on changes.
    for (const auto& [path, rect] : built) {
        if (GameObject* o = self.findChild(path)) {
            o->rect() = rect;
        }
    }
    GameObject* sheet = self.findChild("PopupPoderesHoja");
    if (!sheet || k <= 1) {
        return;
    }
    // The running top of the next box, already multiplied by k. At k = 1.5 it starts at 240; each
    // box is 606 tall and moves it by 636, so the boxes start at 240 and 876 and it ends at 1512.
    float top = (kSheetTop + kSheetTitle + kSheetGap) * k;
    if (GameObject* title = sheet->findChild("PopupPoderesTitulo")) {
        placeFromTop(*title, kSheetTop * k, kSheetTitle * k);
    }
    for (const std::string& name : packs) {
        GameObject* box = sheet->findChild(name);
        // A box that isn't found is skipped without moving `top`, so the next one takes its place
        // and no hole is left in the sheet.
        if (!box) {
            continue;
        }
        placeFromTop(*box, top, kBox * k);
        if (GameObject* title = box->findChild(name + "Titulo")) {
            placeFromTop(*title, kBoxPad * k, kBoxTitle * k);
        }
        if (GameObject* line = box->findChild(name + "Linea")) {
            placeFromTop(*line, (kBoxPad + kBoxTitle + 4) * k, kBoxLine * k);
        }
        if (GameObject* buy = box->findChild(name + "Comprar")) {
            // Placed from the bottom of the box, unlike the lines above it. The button's top is
            // then 268 * k from the box's top, and the figures end at 260 * k, which is the
            // kBoxGap of 8.
            shape(*buy).size(kBuyWidth * k, kButtonHeight * k).position(0, kBoxPad * k);
        }
        top += (kBox + kSheetGap) * k;
    }
    const float close = kButtonHeight * k;
    if (GameObject* button = sheet->findChild("PopupPoderesCerrar")) {
        shape(*button).size(kCloseWidth * k, close).position(0, kSheetBottom * k);
    }
    // `top` already includes the gap after the last box, so only the button and the bottom margin
    // are added. With two packs at k = 1.5 that is 1512 + 180 + 60 = 1752.
    sheet->rect().sizeDelta.y = top + close + kSheetBottom * k;
}

// The two power packs in one sheet, each opening its own popup to buy it. With larger text a
// pack's figures stand over its price.
GameObject* powersPopup(MenuContext& c) {
    GameObject* root = nullptr;
    GameObject& sheet = popupSheet(c, "PopupPoderes", 1100, root);
    sheetLine(c, sheet, "PopupPoderesTitulo", c.texts.label("powers"), 60, 100, 70, style::kInk);
    struct Pack {
        const char* name;
        const char* key;
        const char* contents;
        const char* price;
        GameObject* popup;
    };
    // The figures here are display text only; the amounts really bought are the numbers given to
    // packPopup in buildCoinPopups. A change of price or count has to be made in both places. Both
    // popup pointers must already be set, as they are dereferenced below.
    const Pack packs[] = {
        {"PoderesPequeno", "smallPack", "⏳ 3  🧲 3  🪽 3", "🪙 60", c.smallPackPopup},
        {"PoderesGrande", "bigPack", "⏳ 10  🧲 10  🪽 10", "🪙 150", c.bigPackPopup},
    };
    float top = 200;
    std::vector<std::string> shown;
    std::vector<std::pair<std::string, RectTransform>> built;
    // Stores a copy of the part's rect under its path from the root. It must run after the part
    // has its final plain layout, because this copy is what arrangePowers restores. A path that
    // finds nothing is left out.
    auto keep = [&](const std::string& path) {
        if (const GameObject* o = root->findChild(path)) {
            built.emplace_back(path, o->rect());
        }
    };
    for (const Pack& p : packs) {
        const std::string name = p.name;
        GameObject& box = w::panel(c.e, name, sheet, style::kSheetRow, 40);
        // Stretched between the sheet's sides, so the width of -80 means 80 less than the sheet,
        // 40 on each side. Boxes are 320 tall and start every 350, at 200 and 550, leaving 30
        // between them.
        shape(box).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(-80, 320).position(0, -top);
        sheetLine(c, box, name + "Titulo", c.texts.label(p.key), 24, 80, 52, style::kInk);
        const std::string contents = p.contents;
        const std::string price = p.price;
        shown.push_back(name);
        w::textForScale(sheetLine(c, box, name + "Linea", contents + "  ·  " + price, 110, 80, 48,
                                  style::kMuted),
                        contents + "  ·  " + price, contents + "\n" + price);
        // The handler runs long after this function has returned, so it captures these values and
        // not the context `c` or the loop's `p`.
        engine::Engine* e = &c.e;
        GameObject* canvas = c.canvas;
        engine::Ref<GameObject> target(*p.popup);
        GameObject& buy =
            w::button(c.e, name + "Comprar", box, c.texts.label("buy"), "", style::kGold,
                      style::kGoldInk, [e, canvas, target] {
                          if (target) {
                              shell::openPopupCopy(*e, *target, canvas, "power packs");
                          }
                      });
        shape(buy)
            .anchor({0.5f, 0})
            .pivot({0.5f, 0})
            .size(kBuyWidth, kBuiltBuyHeight)
            .position(0, 24);
        top += 350;
        const std::string path = "PopupPoderesHoja/" + name;
        for (const char* part : {"", "/Titulo", "/Linea", "/Comprar"}) {
            const std::string tail = part;
            // Children carry their box's name as a prefix, so "/Titulo" loses its slash and
            // becomes "PopupPoderesHoja/PoderesPequeno/PoderesPequenoTitulo". The empty part
            // stands for the box itself.
            keep(tail.empty() ? path : path + "/" + name + tail.substr(1));
        }
    }
    // Must come before the loop below, which records the button's rect.
    closeButton(c, sheet, *root, "close", 0, kCloseWidth);
    for (const char* part : {"PopupPoderesHoja", "PopupPoderesHoja/PopupPoderesTitulo",
                             "PopupPoderesHoja/PopupPoderesCerrar"}) {
        keep(part);
    }
    // Both lists are captured by value, since they are locals here. The arranger looks its parts
    // up from the `self` it is given and not from `root`, so it works on whichever object carries
    // the component.
    root->addComponent<engine::ui::TextScaleLayout>().arrange =
        [shown, built](GameObject& self, float k) { arrangePowers(self, k, shown, built); };
    return root;
}

} // namespace

void buildCoinPopups(MenuContext& c) {
    {
        GameObject* root = nullptr;
        GameObject& sheet = popupSheet(c, "PopupVideo", 900, root);
        sheetLine(c, sheet, "PopupVideoTitulo", c.texts.label("coinsVideo"), 60, 100, 64,
                  style::kInk);
        sheetLine(c, sheet, "PopupVideoIcono", "🎬", 190, 220, 170, style::kInk);
        sheetLine(c, sheet, "PopupVideoPremio", "+25 🪙", 430, 120, 84, style::kGoldInk);
        auto& prize = root->addComponent<VerVideo>();
        prize.SonidoCompra = engine::audio::AudioClip::load(c.e, "coin");
        // The sheet shows this amount as fixed text, "+25", so the two have to be kept equal.
        prize.premioMonedasVideo = 25;
        engine::ui::Text& notice =
            sheetLine(c, sheet, "PopupVideoAviso", "", 575, 110, 40, style::kAlertInk);
        // The notice starts hidden and has its own space on the sheet. PremioPorVideo receives it
        // together with the two messages, one for a video that isn't ready and one for no
        // connection.
        notice.gameObject().setActive(false);
        auto& video = root->addComponent<PremioPorVideo>();
        video.aviso = notice;
        video.avisoNoListo = c.texts.label("videoNotReady");
        video.avisoSinRed = c.texts.label("videoOffline");
        engine::Ref<PremioPorVideo> ask(video);
        GameObject& watch = w::button(c.e, "PopupVideoVer", sheet, c.texts.label("watch"), "video",
                                      style::kGold, style::kGoldInk, [ask] {
                                          if (ask) {
                                              ask->PideVideo();
                                          }
                                      });
        shape(watch).anchor({0.5f, 0}).pivot({0.5f, 0}).size(380, 120).position(200, 50);
        closeButton(c, sheet, *root, "close", -200, 380);
        sheetlayout::followTextScale(
            *root, {"PopupVideoHoja",
                    {"PopupVideoTitulo", "PopupVideoIcono", "PopupVideoPremio", "PopupVideoAviso"},
                    "PopupVideoVer",
                    "PopupVideoCerrar",
                    {"PopupVideoAviso"}});
        c.videoPopup = root;
    }
    {
        GameObject* root = nullptr;
        GameObject& sheet = popupSheet(c, "PopupRegalo", 900, root);
        sheetLine(c, sheet, "PopupRegaloTitulo", c.texts.label("gift"), 60, 100, 64, style::kInk);
        sheetLine(c, sheet, "PopupRegaloIcono", "🎁", 190, 220, 170, style::kInk);
        engine::ui::Text& before =
            sheetLine(c, sheet, "PopupRegaloAntes", "", 430, 80, 46, style::kMuted);
        sheetLine(c, sheet, "PopupRegaloPremio", "+10 🪙", 520, 120, 84, style::kGoldInk);
        auto& gift = root->addComponent<RegalaMonedas>();
        gift.SonidoCompra = engine::audio::AudioClip::load(c.e, "coin");
        // Repeated as fixed text in the "+10" line above; change both together.
        gift.monedasRegalarVideo = 10;
        // Hands over the muted line between the icon and the prize, which is created without text.
        gift.monedasAntesRegalo = before;
        closeButton(c, sheet, *root, "close", 0, 500);
        sheetlayout::followTextScale(*root, {"PopupRegaloHoja",
                                             {"PopupRegaloTitulo", "PopupRegaloIcono",
                                              "PopupRegaloAntes", "PopupRegaloPremio"},
                                             "",
                                             "PopupRegaloCerrar"});
        c.giftPopup = root;
    }
    c.smallPackPopup = packPopup(c, "PopupPackPequeno", "smallPack", 60, 3);
    c.bigPackPopup = packPopup(c, "PopupPackGrande", "bigPack", 150, 10);
    // Must stay last: powersPopup dereferences the two pack popups assigned just above.
    c.packsPopup = powersPopup(c);
}

} // namespace ballgame::menuparts
