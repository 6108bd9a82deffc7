#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/ConfiguraPregunta.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ObjectParts.hpp"
#include "party/VideoClosedNotice.hpp"
#include "party/VirtualBack.hpp"
#include "party/scene/LargerTextParts.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "platform/AdsSdk.hpp"
#include "platform/Reachability.hpp"
#include "platform/Settings.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/PrecargaVideoRecomp.hpp"
#include "shell/Popup.hpp"
#include "shell/ShareScript.hpp"

#include <algorithm>

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// The live manager's rewarded video when it is ready. Otherwise what is true: there is no
// connection, or the video is still coming (asked for again, since a failed load is not retried).
void watchWhenClicked(GameObject& button, GameObject& notReady, GameObject& offline) {
    engine::Ref<GameObject> later(notReady);
    engine::Ref<GameObject> noNetwork(offline);
    engine::Engine& e = button.engine();
    button.getComponent<engine::ui::Button>()->addListener([later, noNetwork, &e] {
        services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
        if (ads && ads->rewardedAd && ads->rewardedAd->isLoaded()) {
            parts::setShown(later, false);
            parts::setShown(noNetwork, false);
            ads->ShowRewardedVideo();
            return;
        }
        const auto* network = e.services().get<platform::Reachability>();
        const bool online = network && network->reachable();
        parts::setShown(later, online);
        parts::setShown(noNetwork, !online);
        if (ads && online) {
            ads->RequestRewardedVideo();
        }
    });
}

GameObject& videoMessage(Context& c, GameObject& card, const char* name, const char* text) {
    engine::ui::Text& message =
        w::localisedText(c.engine, name, card, c.text(text), {40, style::kNo, true});
    shape(message.gameObject()).at({0.5f, 0}, {0, 400}, {800, 110}).pivot({0.5f, 0});
    message.gameObject().setActive(false);
    return message.gameObject();
}

// Closes the live copy as the back key would; without the back-key controller the copy closes
// itself and the category screen gets its back key again, as after a category panel.
void closeWhenClicked(Context& c, GameObject& button, shell::Popup& popup) {
    engine::Ref<shell::Popup> ref(popup);
    engine::Ref<ControlaJuego> game(c.game);
    button.getComponent<engine::ui::Button>()->addListener([ref, game] {
        if (game && pressVirtualBack(game->objetoAtrasJuegoActivo.get())) {
            return;
        }
        if (shell::Popup* p = ref.get()) {
            p->Close();
        }
        if (game) {
            armCategoryBackKey(&game->gameObject());
        }
    });
}

// The message sent with the share picture, from the content file's "share". The sharer puts the
// store address after it, so the place kept for it in the text is dropped.
Localised shareMessage(Context& c) {
    Localised message = c.content.share;
    for (std::string& variant : message) {
        for (auto at = variant.find("{store}"); at != std::string::npos;
             at = variant.find("{store}")) {
            variant.erase(at, std::string_view("{store}").size());
        }
        while (!variant.empty() && variant.back() == ' ') {
            variant.pop_back();
        }
    }
    return message;
}

// "Picture saved!" with the folder under it, over everything near the bottom, for a moment
// after a share that the system kept as a file.
GameObject& buildSavedNotice(Context& c) {
    // A canvas of its own, so that it also shows over the photo review it may be shared from.
    GameObject& layer =
        engine::ui::createCanvas(c.engine, "ShareSavedCanvas", style::kSavedNoticeCanvasOrder);
    GameObject& notice = w::panel(c.engine, "ShareSavedNotice", layer, style::kInk, 70);
    shape(notice).at({0.5f, 0}, {0, style::kBannerRoom + 60}, {940, 200}).pivot({0.5f, 0});
    notice.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& tick = w::disc(c.engine, "ShareSavedTick", notice, style::kYes, 120);
    // Like the card, it takes no taps: what lies under the notice stays usable.
    tick.getComponent<engine::ui::Image>()->raycastTarget = false;
    shape(tick).anchor({0, 0.5f}).pivot({0, 0.5f}).position(40, 0);
    engine::ui::Text& mark =
        w::text(c.engine, "ShareSavedMark", tick, "\u2714", {64, style::kWhite});
    engine::ui::stretch(mark.gameObject());
    engine::ui::Text& title =
        w::localisedText(c.engine, "ShareSavedTitle", notice, c.text("shareSaved"),
                         {50, style::kWhite, true, engine::ui::TextAlignment::MiddleLeft});
    shape(title.gameObject()).stretch({190, 28, 40, 100});
    engine::ui::Text& where =
        w::text(c.engine, "ShareSavedWhere", notice, "",
                {36, style::kLavender, false, engine::ui::TextAlignment::MiddleLeft});
    shape(where.gameObject()).stretch({190, 104, 40, 30});
    // With larger text the notice grows upwards: two lines for its title, which then sits on
    // the folder's name, and three for that name, which may be long.
    using engine::ui::TextAlignment;
    arrangeForLargerText(
        layer,
        {"ShareSavedNotice", "ShareSavedNotice/ShareSavedTitle",
         "ShareSavedNotice/ShareSavedWhere"},
        [](GameObject& self, float scale) {
            const float heading = 2 * 50 * scale * 1.3f;
            const float folder = 3 * 36 * scale * 1.2f;
            constexpr float kPad = 24;
            const float height = 2 * kPad + heading + 4 + folder;
            shape(part(self, "ShareSavedNotice")).size(940, height);
            GameObject& titleText = part(self, "ShareSavedNotice/ShareSavedTitle");
            shape(titleText).stretch({190, kPad, 40, height - kPad - heading});
            titleText.getComponent<engine::ui::Text>()->alignment = TextAlignment::LowerLeft;
            shape(part(self, "ShareSavedNotice/ShareSavedWhere"))
                .stretch({190, kPad + heading + 4, 40, kPad});
        },
        [](GameObject& self) {
            part(self, "ShareSavedNotice/ShareSavedTitle")
                .getComponent<engine::ui::Text>()
                ->alignment = TextAlignment::MiddleLeft;
        });
    notice.setActive(false);
    return notice;
}

constexpr float kUnlockHalo = 260;

// With larger text the offer's parts stand one under another from the card's top under a
// smaller lock, each given the room its words take at full size (the card's flow gives a
// longer text more and moves the rest down), so that a message about the video keeps clear of
// the words above it; the buttons take the card's width, the video button's words beside its
// icon.
void arrangeUnlockCard(GameObject& popup) {
    arrangeForLargerText(
        popup,
        {"UnlockCard", "UnlockCard/UnlockHalo", "UnlockCard/UnlockHalo/UnlockIcon",
         "UnlockCard/UnlockTitle", "UnlockCard/UnlockText", "UnlockCard/VideoNotReady",
         "UnlockCard/VideoOffline", "UnlockCard/VideoLoading",
         "UnlockCard/VideoLoading/VideoLoadingText", "UnlockCard/WatchVideoButton",
         "UnlockCard/WatchVideoButton/WatchVideoButtonLabel", "UnlockCard/CloseButton"},
        [](GameObject& self, float scale) {
            constexpr float kWidth = 960;
            constexpr float kInner = kWidth - 40;
            constexpr float kGap = 20;
            constexpr float kSmallHalo = 180;
            const auto line = [scale](float size) { return size * scale * 1.3f; };
            float y = 30;
            const auto next = [&](const char* path, float width, float height) {
                shape(part(self, path)).at({0.5f, 1}, {0, -y}, {width, height}).pivot({0.5f, 1});
                return height;
            };
            GameObject& halo = part(self, "UnlockCard/UnlockHalo");
            halo.getComponent<engine::ui::Image>()->cornerRadius = kSmallHalo / 2;
            shape(part(self, "UnlockCard/UnlockHalo/UnlockIcon")).size(120, 120);
            y += next("UnlockCard/UnlockHalo", kSmallHalo, kSmallHalo) + kGap;
            y += next("UnlockCard/UnlockTitle", kInner, line(style::kTitleSize)) + kGap;
            y += next("UnlockCard/UnlockText", kInner, 2 * line(48)) + kGap;
            next("UnlockCard/VideoNotReady", kInner, 2 * line(40));
            y += next("UnlockCard/VideoOffline", kInner, 2 * line(40)) + kGap;
            const float button = std::max(160.0f, line(style::kButtonSize) + 40);
            next("UnlockCard/VideoLoading", kInner, button);
            shape(part(self, "UnlockCard/VideoLoading/VideoLoadingText"))
                .stretch({kInner / 2, 0, 20, 0});
            y += next("UnlockCard/WatchVideoButton", kInner, button) + kGap;
            shape(part(self, "UnlockCard/WatchVideoButton/WatchVideoButtonLabel"))
                .stretch({138, 12, 40, 12});
            y += next("UnlockCard/CloseButton", 700, std::max(130.0f, line(48) + 40)) + 40;
            shape(part(self, "UnlockCard")).size(kWidth, y);
        },
        [](GameObject& self) {
            part(self, "UnlockCard/UnlockHalo").getComponent<engine::ui::Image>()->cornerRadius =
                kUnlockHalo / 2;
        });
}

} // namespace

shell::ShareScript& addSharer(Context& c, GameObject& share, const Localised& text) {
    engine::ui::Text& message =
        w::localisedText(c.engine, "ShareMessage", share, text, {40, style::kInk});
    // Only its text is used; it never shows in the picture.
    message.gameObject().setActive(false);
    auto& sharer = share.addComponent<shell::ShareScript>();
    sharer.textoIdioma = message.gameObject();
    sharer.rt = share;
    sharer.imageToShare = "sprites/menu_think";
    if (const auto* settings = c.engine.services().get<platform::Settings>()) {
        sharer.urlGame = settings->storeUrl;
        sharer.subject = settings->shareSubject;
    } else {
        sharer.subject = platform::Settings{}.shareSubject;
    }
    GameObject& notice = buildSavedNotice(c);
    sharer.savedNotice = notice;
    sharer.savedWhere = *notice.findChild("ShareSavedWhere");
    return sharer;
}

GameObject& buildUnlockPanel(Context& c) {
    GameObject& popup =
        buildUnlockPopup(c, "UnlockPanel", c.text("unlockTitle"), c.text("unlockText"));
    buildClosedVideoNotice(c);
    return popup;
}

GameObject& buildUnlockPopup(Context& c, const std::string& name, const Localised& titleText,
                             const Localised& bodyText) {
    GameObject& popup = popupTemplate(c, name);
    auto& closer = *popup.getComponent<shell::Popup>();
    // Its level is set by the button that opens it.
    registerPopup(c, popup, false, false);
    auto& offer = popup.addComponent<services::PrecargaVideoRecomp>();

    GameObject& card = w::panel(c.engine, "UnlockCard", popup, style::kCard, 64);
    shape(card).size(920, 1240);
    GameObject& halo = w::disc(c.engine, "UnlockHalo", card, style::kSoft, kUnlockHalo);
    shape(halo).anchor({0.5f, 1}).pivot({0.5f, 1}).position(0, -60);
    GameObject& lock = w::picture(c.engine, "UnlockIcon", halo, "lock");
    shape(lock).size(170, 170);
    engine::ui::Text& title = w::localisedText(c.engine, "UnlockTitle", card, titleText,
                                               {style::kTitleSize, style::kInk, true});
    shape(title.gameObject()).at({0.5f, 1}, {0, -350}, {840, 120}).pivot({0.5f, 1});
    engine::ui::Text& body =
        w::localisedText(c.engine, "UnlockText", card, bodyText, {48, style::kMuted});
    shape(body.gameObject()).at({0.5f, 1}, {0, -490}, {800, 260}).pivot({0.5f, 1});
    GameObject& notReady = videoMessage(c, card, "VideoNotReady", "videoNotReady");
    GameObject& offline = videoMessage(c, card, "VideoOffline", "videoOffline");
    offer.objetoFallo = notReady;
    GameObject& preparing = engine::ui::createUiObject(c.engine, "VideoLoading", card);
    shape(preparing).at({0.5f, 0}, {0, 220}, {720, 160}).pivot({0.5f, 0});
    // The hourglass and the word sit together just left and right of the middle.
    GameObject& hourglass = w::picture(c.engine, "VideoLoadingIcon", preparing, "loading");
    shape(hourglass).at({0.5f, 0.5f}, {-20, 0}, {96, 96}).pivot({1, 0.5f});
    engine::ui::Text& wait =
        w::localisedText(c.engine, "VideoLoadingText", preparing, c.text("loading"),
                         {48, style::kMuted, true, engine::ui::TextAlignment::MiddleLeft});
    shape(wait.gameObject()).stretch({360, 0, 20, 0});
    offer.objetoPrecarga = preparing;

    w::ButtonLook watchLook{.fill = style::kAccent,
                            .label = {style::kButtonSize, style::kAccentInk, true},
                            .radius = 80,
                            .icon = "video",
                            .iconSize = 76,
                            .centred = true};
    GameObject& watch = w::labelledButton(c.engine, "WatchVideoButton", card, c.text("watchVideo"),
                                          watchLook, c.click);
    shape(watch).at({0.5f, 0}, {0, 220}, {720, 160}).pivot({0.5f, 0});
    watchWhenClicked(watch, notReady, offline);
    offer.objetoContenido = watch;
    w::ButtonLook closeLook{
        .fill = style::kSoft, .label = {48, style::kSoftInk, true}, .radius = 65};
    GameObject& close =
        w::labelledButton(c.engine, "CloseButton", card, c.text("close"), closeLook, c.click);
    shape(close).at({0.5f, 0}, {0, 60}, {520, 130}).pivot({0.5f, 0});
    closeWhenClicked(c, close, closer);
    arrangeUnlockCard(popup);
    return popup;
}

void buildClosedVideoNotice(Context& c) {
    GameObject& holder = engine::ui::createUiObject(c.engine, "VideoClosedNotice", c.canvas);
    engine::ui::stretch(holder);
    w::flowsWithText(holder, c.canvas);
    GameObject& card = w::panel(c.engine, "VideoClosedCard", holder, style::kCard, 48);
    card.getComponent<engine::ui::Image>()->raycastTarget = false;
    shape(card).at({0.5f, 0}, {0, 320}, {920, 220}).pivot({0.5f, 0});
    engine::ui::Text& text = w::localisedText(c.engine, "VideoClosedText", card,
                                              c.text("videoClosedEarly"), {44, style::kInk, true});
    engine::ui::stretch(text.gameObject(), {40, 20, 40, 20});
    holder.addComponent<VideoClosedNotice>().aviso = card;
}

// A square of its own, so the picture has no bars; only what lies inside it is drawn into the
// picture, so nothing of the screen (the banner, a popup) shows in it.
void buildShareScreen(Context& c) {
    constexpr float kSide = 1080;
    GameObject& share = engine::ui::createUiObject(c.engine, "ShareScreen", c.canvas);
    shape(share).size(kSide, kSide);
    share.setTag("PANT_SHARE");
    // Found by its tag, so it stays active; it is only drawn into the shared picture.
    auto& group = share.addComponent<engine::ui::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& layout = share.addComponent<ConfiguraPregunta>();

    GameObject& background = w::panel(c.engine, "ShareBackground", share, style::kBackdrop, 0);
    engine::ui::stretch(background);
    GameObject& glowTop = w::disc(c.engine, "ShareGlow", background, style::kGlow, 620);
    shape(glowTop).anchor({0, 1}).position(40, -60);
    GameObject& glowBottom = w::disc(c.engine, "ShareGlow", background, style::kGlow, 520);
    shape(glowBottom).anchor({1, 0}).position(-30, 60);
    GameObject& logo = w::picture(c.engine, "ShareLogo", share, "menu_think");
    shape(logo).at({0.5f, 1}, {0, -44}, {190, 190}).pivot({0.5f, 1});
    layout.logotipo = logo;
    engine::ui::Text& title = w::localisedText(c.engine, "ShareTitle", share, c.text("gameTitle"),
                                               {88, style::kAccent, true});
    shape(title.gameObject()).at({0.5f, 1}, {0, -240}, {1000, 120}).pivot({0.5f, 1});
    GameObject& card = w::panel(c.engine, "ShareCard", share, style::kCard, 64);
    shape(card).at({0.5f, 1}, {0, -384}, {960, 556}).pivot({0.5f, 1});
    engine::ui::Text& question =
        w::text(c.engine, "ShareQuestion", card, "", {80, style::kInk, true});
    engine::ui::stretch(question.gameObject(), {56, 48, 56, 48});
    layout.nombre = question.gameObject();
    engine::ui::Text& tagline = w::localisedText(c.engine, "ShareTagline", share, c.text("tagline"),
                                                 {50, style::kLavender, true});
    shape(tagline.gameObject()).at({0.5f, 0}, {0, 36}, {980, 100}).pivot({0.5f, 0});
    layout.otrosTextos = {title.gameObject(), tagline.gameObject()};
    addSharer(c, share, shareMessage(c));
}

} // namespace party::scene
