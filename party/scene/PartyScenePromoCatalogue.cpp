/*
 * Builds the games catalogue popup: a scrolled list of game rows under three filter buttons, two
 * of which are offered against a rewarded video. buildCatalogue makes the popup, card and scroll
 * first, because the scroll's content object carries the list component and is also what the
 * filters act on. The free and paid games wait in holders among the templates, and these share a
 * single row template. The filters in turn share one unlock object and one unlock popup, so a
 * reward for either locked filter goes through the same place.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "party/BotonActivado.hpp"
#include "party/ControlaJuego.hpp"
#include "party/IdiomaCatalogo.hpp"
#include "party/VuelveAlPanelPrimario.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "party/scene/PromoParts.hpp"
#include "platform/UrlOpener.hpp"
#include "promo/ConfiguraPanel.hpp"
#include "promo/EstadoBotonFiltro.hpp"
#include "promo/ListadoJuegos.hpp"
#include "promo/ModificadorBoton.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/PopupOpener.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
using Filter = promo::EstadoBotonFiltro::CLASE_FILTRO;
namespace w = widgets;

// The scroll view is 900 wide (the 980 card less 40 on each side), so a row of 880 leaves 10 free
// at either side.
constexpr engine::Vec2 kRow{880, 230};

// One game of the list: its position, icon, title, genre, rating, age and price. A press opens
// its store page.
GameObject& gameButton(PromoContext& p) {
    engine::Engine& e = p.c.engine;
    GameObject& row = w::panel(e, "CatalogueGame", p.c.templates, style::kSoft, 40);
    row.setTag(promo::ModificadorBoton::kTag);
    auto& button = row.addComponent<engine::ui::Button>();
    button.scaleOnPress = true;
    // The row's texts start empty and are handed to this component as they are made, so a new part
    // of the row needs both a child object and a field here.
    auto& parts = row.addComponent<promo::ModificadorBoton>();

    GameObject& iconBack = w::panel(e, "CatalogueGameIconBack", row, style::kCard, 36);
    shape(iconBack).at({0, 0.5f}, {24, 0}, {180, 180}).pivot({0, 0.5f});
    // Left out of hit testing, so that a press on the icon's plate goes to the row's button.
    iconBack.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& icon = w::picture(e, "CatalogueGameIcon", iconBack, "promo/placeholder");
    shape(icon).size(140, 140);
    parts.iconoPrefab = *icon.getComponent<engine::ui::Image>();

    GameObject& number = w::disc(e, "CatalogueGameBadge", row, style::kRare, 64);
    // Centred on its own middle, the disc of 64 stays just inside the row's corner: from 8 to 72
    // across and from 4 to 68 down.
    shape(number).anchor({0, 1}).pivot({0.5f, 0.5f}).position(40, -36);
    number.getComponent<engine::ui::Image>()->raycastTarget = false;
    engine::ui::Text& position =
        w::text(e, "CatalogueGamePosition", number, "", {30, style::kWhite, true});
    engine::ui::stretch(position.gameObject());
    parts.posicionPrefab = position;

    engine::ui::Text& title =
        w::text(e, "CatalogueGameTitle", row, "",
                {48, style::kInk, true, engine::ui::TextAlignment::MiddleLeft});
    // The text column starts at 232, which is the icon plate's right edge (24 + 180 = 204) and a
    // gap of 28. The title ends at 702, clear of the age icon that begins at 768.
    shape(title.gameObject()).at({0, 1}, {232, -26}, {470, 70}).pivot({0, 1});
    parts.tituloPrefab = title;
    engine::ui::Text& genre =
        w::text(e, "CatalogueGameGenre", row, "",
                {36, style::kMuted, false, engine::ui::TextAlignment::MiddleLeft});
    shape(genre.gameObject()).at({0, 1}, {232, -100}, {470, 50}).pivot({0, 1});
    parts.categoriaPrefab = genre;
    GameObject& star = w::picture(e, "CatalogueGameStar", row, "star", style::kGold);
    shape(star).at({0, 0}, {232, 28}, {52, 52}).pivot({0, 0});
    // Starts 10 after the star, which ends at 284, and runs to 434. The price's larger width is
    // bounded by that edge.
    engine::ui::Text& rating =
        w::text(e, "CatalogueGameRating", row, "",
                {40, style::kInk, true, engine::ui::TextAlignment::MiddleLeft});
    shape(rating.gameObject()).at({0, 0}, {294, 26}, {140, 56}).pivot({0, 0});
    parts.valoracionPrefab = rating;

    GameObject& age = w::picture(e, "CatalogueGameAge", row, "promo/age_3");
    shape(age).at({1, 1}, {-28, -28}, {84, 84}).pivot({1, 1});
    parts.iconoPegiPrefab = *age.getComponent<engine::ui::Image>();
    engine::ui::Text& price =
        w::text(e, "CatalogueGamePrice", row, "",
                {36, style::kYes, true, engine::ui::TextAlignment::MiddleRight});
    // Room for the longest word of a price ("A PAGAMENTO") at larger text, clear of the rating.
    shape(price.gameObject()).at({1, 0}, {-28, 26}, {320, 56}).pivot({1, 0});
    parts.sistemaPago = price;
    // With larger text a price of two words ("A PAGAMENTO") would break under itself and push
    // the rating's row apart: it keeps to one line in the room left of the rating.
    row.addComponent<engine::ui::TextScaleLayout>().arrange = [](GameObject& self, float scale) {
        constexpr float kPlainWidth = 320;
        // The widest that fits: 880 - 28 - 410 puts the price's left edge at 442, 8 clear of the
        // rating's right edge at 434. Widening either one makes them overlap.
        constexpr float kLargerWidth = 410;
        const bool larger = scale > 1;
        // Found by name at each arrangement, so renaming the price object above without this line
        // would silently leave its width alone.
        if (GameObject* label = self.findChild("CatalogueGamePrice")) {
            label->rect().sizeDelta.x = larger ? kLargerWidth : kPlainWidth;
            label->getComponent<engine::ui::Text>()->wrap = !larger;
        }
    };

    // The link is read when the row is pressed, not now, because the template has no game yet. If
    // the component is gone or no opener service is registered, the press does nothing.
    engine::Ref<promo::ModificadorBoton> ref(parts);
    engine::Engine* engine = &e;
    button.addListener([ref, engine] {
        auto* opener = engine->services().get<platform::UrlOpener>();
        if (promo::ModificadorBoton* game = ref.get(); game && opener) {
            opener->open(game->enlaceAppPrefab);
        }
    });
    return row;
}

// Makes one holder for each list of the content and appends them to the catalogue in the content's
// order. The rows are not made here: a holder carries the games, the age icons' names and the
// shared row template.
void sourceLists(PromoContext& p, promo::ListadoJuegos& catalogue, GameObject& buttonTemplate) {
    for (const CatalogueContent::List& list : p.content.lists) {
        // The holder's name and its payment kind both come from the list's paid flag, so the two
        // cannot disagree.
        GameObject& holder = engine::ui::createUiObject(
            p.c.engine, list.paid ? "PaidGames" : "FreeGames", p.c.templates);
        auto& source = holder.addComponent<promo::ConfiguraPanel>();
        source.AplicacionesDe = list.paid ? promo::ConfiguraPanel::SISTEMA_PAGO_LISTA::APP_PAGO
                                          : promo::ConfiguraPanel::SISTEMA_PAGO_LISTA::APP_GRATIS;
        source.botonApp = buttonTemplate;
        source.iconoPegi_3 = "promo/age_3";
        source.iconoPegi_7 = "promo/age_7";
        source.iconoPegi_12 = "promo/age_12";
        source.iconoPegi_16 = "promo/age_16";
        source.iconoPegi_18 = "promo/age_18";
        source.itemList = list.games;
        catalogue.prefabsListaApp.emplace_back(holder);
    }
}

// The loading indicator in the middle of the list while a filter is applied.
GameObject& loading(PromoContext& p, GameObject& card) {
    GameObject& holder = engine::ui::createUiObject(p.c.engine, "CatalogueLoading", card);
    shape(holder).at({0.5f, 0.5f}, {0, 0}, {600, 140});
    GameObject& hourglass = w::picture(p.c.engine, "CatalogueLoadingIcon", holder, "loading");
    // Pivoted on its right edge, the hourglass spans 184 to 280 of the holder's 600. The words
    // start at 320, which leaves 40 between them.
    shape(hourglass).at({0.5f, 0.5f}, {-20, 0}, {96, 96}).pivot({1, 0.5f});
    engine::ui::Text& wait =
        w::localisedText(p.c.engine, "CatalogueLoadingText", holder, p.c.text("loading"),
                         {48, style::kMuted, true, engine::ui::TextAlignment::MiddleLeft});
    shape(wait.gameObject()).stretch({320, 0, 0, 0});
    return holder;
}

struct FilterSpec {
    const char* name;
    const char* label;
    Filter kind;
    // A reference into the catalogue's content, not a copy: a spec must not outlive the content it
    // was made from.
    const std::string& key;
    bool noVideo;
};

// The unlock object that the filters' rewards go to, and the popup that offers the video.
struct FilterUnlock {
    GameObject& unlock;
    GameObject& popup;
};

// Makes the unlock object and its popup once for the whole filter row. The caller passes the pair
// to the filters, which point their video offer and their reward at it.
FilterUnlock filterUnlock(PromoContext& p) {
    Context& c = p.c;
    GameObject& unlock = c.engine.createObject("DesbloqueoFiltros");
    auto& unlocks = unlock.addComponent<services::ActivaDesbloqueo>();
    unlocks.SonidoDesbloqueo = c.clip(c.content.scene.sounds.unlock);
    unlocks.tipoDeEstadoBoton = services::TIPO_ESTADO_BOTON::ESTADO_FILTRO;
    // Silent until asked: with playOnAwake left on, the source could sound as soon as the scene
    // starts.
    unlock.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    GameObject& popup = buildUnlockPopup(c, "UnlockFilterPanel", p.text("unlockFilterTitle"),
                                         p.text("unlockFilterText"));
    // Over the catalogue: the reward's back press closes only this one.
    popup.getComponent<shell::AsignaPanelSalir>()->esSecundario = true;
    // Takes the back-key object as it is at this moment, so the game must already have it when the
    // catalogue is built.
    popup.addComponent<VuelveAlPanelPrimario>().objAtrasAndroid = c.game.objetoAtrasJuegoActivo;
    return {unlock, popup};
}

// Works in two passes. The first makes the buttons, each with its gold mark; the second tells each
// button about the other marks, which cannot be done earlier because the later marks do not exist
// yet.
std::vector<GameObject*> filters(PromoContext& p, GameObject& card, GameObject& content,
                                 const FilterUnlock& unlock) {
    Context& c = p.c;
    // The last value frees a filter from the video. The same value also decides
    // seActivaSoloPrincipio below, so the filter without a video is the one flagged there too.
    const FilterSpec specs[] = {
        {"FilterAll", "filterAll", Filter::TODOS, p.content.keyAll, true},
        {"FilterFree", "filterFree", Filter::GRATIS, p.content.keyFree, false},
        {"FilterPaid", "filterPaid", Filter::PAGO, p.content.keyPaid, false},
    };
    GameObject& row = engine::ui::createUiObject(c.engine, "CatalogueFilters", card);
    shape(row).at({0.5f, 1}, {0, -180}, {930, 120}).pivot({0.5f, 1});
    std::vector<GameObject*> buttons;
    std::vector<engine::Ref<GameObject>> marks;
    for (std::size_t i = 0; i < std::size(specs); ++i) {
        const FilterSpec& s = specs[i];
        w::ButtonLook look{.fill = style::kSoft,
                           .label = {44, style::kSoftInk, true},
                           .radius = 55,
                           .centred = true};
        GameObject& b = w::labelledButton(c.engine, s.name, row, p.text(s.label), look, c.click);
        // Steps of 315 with buttons of 300 leave gaps of 15: they start at 0, 315 and 630, and the
        // last ends at 930, exactly the row's width. A fourth filter needs new numbers.
        shape(b).at({0, 0.5f}, {static_cast<float>(i) * 315.0f, 0}, {300, 120}).pivot({0, 0.5f});
        // Long words ("Kostenpflichtig") need the button's whole width.
        shape(*b.findChild(std::string(s.name) + "Label")).stretch({14, 12, 14, 12});
        // With larger text a label keeps to one line at its full size and its button widens,
        // so that the filters stay alike in height (the row then goes on below) rather than one
        // of them breaking or shrinking.
        const std::string labelName = std::string(s.name) + "Label";
        // Remembered before any scaling, so that returning to plain size gives best fit back to a
        // label that had it and does not add it to one that had not.
        const bool fits = b.findChild(labelName)->getComponent<engine::ui::Text>()->bestFit;
        b.addComponent<engine::ui::TextScaleLayout>().arrange = [labelName, fits](GameObject& self,
                                                                                  float scale) {
            if (GameObject* label = self.findChild(labelName)) {
                auto* text = label->getComponent<engine::ui::Text>();
                text->wrap = scale <= 1;
                text->bestFit = fits && scale <= 1;
            }
        };
        // The chosen filter sits on gold.
        GameObject& chosen =
            w::panel(c.engine, std::string(s.name) + "Chosen", b, style::kAccent, 55);
        engine::ui::stretch(chosen);
        chosen.getComponent<engine::ui::Image>()->raycastTarget = false;
        // Moved behind its siblings, since the mark covers the whole button and would otherwise
        // hide the label made before it.
        chosen.setAsFirstSibling();
        chosen.setActive(false);
        GameObject& locked = w::picture(c.engine, std::string(s.name) + "Locked", b, "lock");
        // Hung 14 beyond the button's top right corner, so that the padlock stays mostly off the
        // label.
        shape(locked).at({1, 1}, {14, 14}, {64, 64}).pivot({1, 1});
        // An empty object for the unlocked state: it has no graphic, so showing it adds nothing to
        // the button.
        GameObject& open = engine::ui::createUiObject(c.engine, std::string(s.name) + "Open", b);

        auto& filter = b.addComponent<promo::EstadoBotonFiltro>();
        filter.tipoDeFiltro = s.kind;
        filter.keyBotonFiltro = s.key;
        filter.esteBotonNoRecompensa = s.noVideo;
        filter.objetoContentPanel = content;
        filter.objetoCatBloqueada = locked;
        filter.objetoCatDesbloqueada = open;
        filter.objetoDesbloquea = unlock.unlock;
        filter.objetoAdmobZorvikVideo = c.adManager;
        b.addComponent<shell::PopupOpener>().popupPrefab = unlock.popup;
        auto& mark = b.addComponent<BotonActivado>();
        mark.indicaBotonActivo = chosen;
        mark.seActivaSoloPrincipio = s.noVideo;
        // One press has two listeners, added in this order: the filter's own action, then the gold
        // mark.
        w::onClick(b, filter, &promo::EstadoBotonFiltro::ArrancaBotonAccion);
        w::onClick(b, mark, &BotonActivado::IndicaBotonActivado);
        marks.emplace_back(chosen);
        buttons.push_back(&b);
    }
    for (GameObject* b : buttons) {
        auto* mark = b->getComponent<BotonActivado>();
        for (const auto& other : marks) {
            // Leaves out the button's own mark. With three filters, each ends up with the two
            // others in its list.
            if (other.get() != mark->indicaBotonActivo.get()) {
                mark->otrosIndicadores.push_back(other);
            }
        }
    }
    return buttons;
}

} // namespace

GameObject& buildCatalogue(PromoContext& p) {
    Context& c = p.c;
    GameObject& popup = popupTemplate(c, "GamesCatalogue");
    registerPopup(c, popup, false, false);
    GameObject& card = promoCard(p, popup, "Catalogue", p.text("ourGames"), "promo/catalogue",
                                 style::kCard, style::kInk);
    // The list starts at 320, 20 below the filter row (180 + 120 = 300), and stops 190 above the
    // card's foot, 34 clear of the close button's top at 156.
    GameObject& content = promoScroll(p, card, "Catalogue", 320, 190, kRow, 18);
    auto& language = content.addComponent<IdiomaCatalogo>();
    // Matched by index and bounded by the language component's array, so the content must hold at
    // least that many genres, in the same order.
    for (std::size_t i = 0; i < language.generos.size(); ++i) {
        language.generos[i] = p.content.genres[i];
    }
    language.gratis = p.text("free");
    language.pago = p.text("paid");
    auto& catalogue = content.addComponent<promo::ListadoJuegos>();
    // Created after the scroll view and on the same card, so it comes later among the siblings and
    // lies over the list.
    catalogue.objetoCargando = loading(p, card);
    catalogue.numeroColumnasContent = 1;
    catalogue.colorTextoGratis = p.content.freeColour;
    catalogue.colorTextoPago = p.content.paidColour;
    sourceLists(p, catalogue, gameButton(p));
    // Needs the content object, which the filter buttons keep as their target.
    filters(p, card, content, filterUnlock(p));
    return popup;
}

} // namespace party::scene
