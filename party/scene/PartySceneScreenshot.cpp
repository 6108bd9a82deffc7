#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "party/PhotoReviewBack.hpp"
#include "party/scene/LargerTextParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "party/scene/PromoParts.hpp"
#include "shell/CamScreenshot.hpp"
#include "shell/ClearOfNotice.hpp"
#include "shell/ShareScript.hpp"
#include "shell/VideoFade.hpp"
#include "shell/ZorvikScreenShare.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

constexpr int kPhotoCanvasOrder = style::kPhotoCanvasOrder;

// The share-screen layout's sharer (tagged "PANT_SHARE"), found when pressed.
void shareWhenClicked(Context& c, GameObject& button, void (shell::ShareScript::*share)()) {
    engine::Engine* e = &c.engine;
    button.getComponent<engine::ui::Button>()->addListener([e, share] {
        GameObject* layout = e->findWithTag("PANT_SHARE");
        if (auto* sharer = layout ? layout->getComponent<shell::ShareScript>() : nullptr) {
            (sharer->*share)();
        }
    });
}

void hideWhenClicked(GameObject& button, GameObject& hidden) {
    engine::Ref<GameObject> ref(hidden);
    button.getComponent<engine::ui::Button>()->addListener(
        [ref] { engine::showIfAlive(ref, false); });
}

// The offer after a photo: a card over a shade that keeps the finish screen's buttons from
// taking taps until the player goes on. Its buttons sit on the shade (the object the photo flow
// shows), drawn over the card.
GameObject& actionsBar(PromoContext& p, GameObject& bar, shell::ZorvikScreenShare& review) {
    Context& c = p.c;
    GameObject& offer =
        w::panel(c.engine, "PhotoActions", bar, engine::Color::black().withAlpha(0.6f), 0);
    engine::ui::stretch(offer);
    offer.setActive(false);
    constexpr float kCardBottom = style::kBannerRoom + 30;
    GameObject& card =
        w::panel(c.engine, "PhotoActionsCard", offer, style::kSoftInk, style::kCardRadius);
    shape(card).at({0.5f, 0}, {0, kCardBottom}, {980, 300}).pivot({0.5f, 0});
    engine::ui::Text& title = w::localisedText(c.engine, "PhotoTitle", card, p.text("photoTaken"),
                                               {56, style::kWhite, true});
    shape(title.gameObject()).at({0.5f, 1}, {0, -26}, {900, 90}).pivot({0.5f, 1});
    w::ButtonLook soft{
        .fill = style::kSoft, .label = {46, style::kSoftInk, true}, .radius = 60, .centred = true};
    GameObject& next = w::labelledButton(c.engine, "PhotoContinueButton", offer, p.text("continue"),
                                         soft, c.click);
    shape(next).at({0.5f, 0}, {-235, kCardBottom + 36}, {430, 130}).pivot({0.5f, 0});
    hideWhenClicked(next, offer);
    w::ButtonLook gold{.fill = style::kAccent,
                       .label = {46, style::kAccentInk, true},
                       .radius = 60,
                       .centred = true};
    GameObject& see =
        w::labelledButton(c.engine, "PhotoSeeButton", offer, p.text("seePhoto"), gold, c.click);
    shape(see).at({0.5f, 0}, {235, kCardBottom + 36}, {430, 130}).pivot({0.5f, 0});
    w::onClick(see, review, &shell::ZorvikScreenShare::ReviewQuestion);
    review.ContinueButton = next;
    review.ReviewButton = see;
    // With larger text the two buttons stand one over the other, each as wide as the card.
    arrangeForLargerText(
        offer,
        {"PhotoActionsCard", "PhotoActionsCard/PhotoTitle", "PhotoContinueButton",
         "PhotoSeeButton"},
        [](GameObject& self, float) {
            constexpr float kRow = 150;
            shape(part(self, "PhotoActionsCard")).size(980, 2 * kRow + 200);
            shape(part(self, "PhotoActionsCard/PhotoTitle")).size(900, 126);
            shape(part(self, "PhotoContinueButton")).size(900, 130).position(0, kCardBottom + 36);
            shape(part(self, "PhotoSeeButton")).size(900, 130).position(0, kCardBottom + 36 + kRow);
        });
    return offer;
}

GameObject& reviewPanel(PromoContext& p, GameObject& holder, shell::ZorvikScreenShare& review,
                        GameObject& actions) {
    Context& c = p.c;
    GameObject& panel =
        w::panel(c.engine, "PhotoReviewPanel", holder, engine::Color::black().withAlpha(0.7f), 0);
    engine::ui::stretch(panel);
    panel.setActive(false);
    GameObject& card =
        w::panel(c.engine, "PhotoReviewCard", panel, style::kCard, style::kCardRadius);
    shape(card).size(900, 1560).position(0, 40);
    GameObject& view = engine::ui::createUiObject(c.engine, "PhotoView", card);
    shape(view).stretch({40, 40, 40, 200});
    auto& image = view.addComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    review.ScreenshotView = image;
    // The photo fades in each time the review opens, rather than popping up.
    view.addComponent<shell::VideoFade>().tiempoFade = 0.4f;
    w::ButtonLook gold{.fill = style::kAccent,
                       .label = {46, style::kAccentInk, true},
                       .radius = 60,
                       .icon = "share",
                       .iconTint = style::kAccentInk,
                       .iconSize = 56,
                       .centred = true};
    GameObject& share =
        w::labelledButton(c.engine, "PhotoShareButton", card, p.text("shareAnyApp"), gold, c.click);
    // The wider of the two: "Compartilhar" beside its icon.
    shape(share).at({1, 0}, {-40, 40}, {480, 130}).pivot({1, 0});
    shareWhenClicked(c, share, &shell::ShareScript::Test);
    w::ButtonLook soft{
        .fill = style::kSoft, .label = {46, style::kSoftInk, true}, .radius = 60, .centred = true};
    GameObject& close =
        w::labelledButton(c.engine, "PhotoCloseButton", card, c.text("close"), soft, c.click);
    shape(close).at({0, 0}, {40, 40}, {320, 130}).pivot({0, 0});
    w::onClick(close, review, &shell::ZorvikScreenShare::HideReview);
    hideWhenClicked(close, actions);
    // With larger text the buttons stand one over the other under a smaller photo.
    arrangeForLargerText(
        panel,
        {"PhotoReviewCard/PhotoView", "PhotoReviewCard/PhotoShareButton",
         "PhotoReviewCard/PhotoCloseButton"},
        [](GameObject& self, float) {
            shape(part(self, "PhotoReviewCard/PhotoView")).stretch({40, 40, 40, 360});
            shape(part(self, "PhotoReviewCard/PhotoShareButton")).size(820, 130).position(-40, 190);
            shape(part(self, "PhotoReviewCard/PhotoCloseButton")).size(820, 130).position(40, 40);
        });
    return panel;
}

} // namespace

void buildScreenshotReview(PromoContext& p) {
    Context& c = p.c;
    // The screen as it is drawn goes into the cache's "Screenshots" folder.
    c.canvas.addComponent<shell::CamScreenshot>();
    // A canvas of its own, over the popups that open later on the scene's canvas.
    GameObject& holder = engine::ui::createCanvas(c.engine, "PhotoReview", kPhotoCanvasOrder);
    auto& review = holder.addComponent<shell::ZorvikScreenShare>();
    review.GameCanvas = c.canvas;
    GameObject& bar = engine::ui::createUiObject(c.engine, "PhotoBar", holder);
    engine::ui::stretch(bar);
    review.ScreenshotCanvas = bar;
    GameObject& actions = actionsBar(p, bar, review);
    review.ReviewPanel = reviewPanel(p, holder, review, actions);
    auto& back = holder.addComponent<PhotoReviewBack>();
    back.review = review;
    back.offer = actions;
    holder.setAsFirstSibling();
}

void photoButton(Context& c, GameObject& parent) {
    // The button sits in the parent's top corner, where the notice that progress cannot be saved
    // reaches with larger text: the room it sits in gives way to that notice.
    GameObject& room = engine::ui::createUiObject(c.engine, "PhotoButtonRoom", parent);
    engine::ui::stretch(room);
    room.addComponent<shell::ClearOfNotice>();
    GameObject& button = w::iconButton(c.engine, "PhotoButton", room, "promo/camera", style::kSoft,
                                       engine::Color::white(), 120, c.click);
    engine::Engine* e = &c.engine;
    button.getComponent<engine::ui::Button>()->addListener([e] {
        if (auto* review = e->findObjectOfType<shell::ZorvikScreenShare>()) {
            review->HaciendoFoto();
        }
    });
    shape(button).anchor({1, 1}).pivot({1, 1}).position(-30, -30);
}

void shareGameButton(PromoContext& p, GameObject& card) {
    Context& c = p.c;
    w::ButtonLook look{.fill = style::kGlassStrong,
                       .label = {40, style::kWhite, true},
                       .radius = 50,
                       .icon = "share",
                       .iconSize = 52,
                       .centred = true};
    GameObject& share =
        w::labelledButton(c.engine, "ShareGameButton", card, p.text("shareGame"), look, c.click);
    shape(share).at({0.5f, 0}, {0, 175}, {620, 120}).pivot({0.5f, 0});
    // With larger text the label would break into two lines beside the icon, leaving it high on
    // a taller button: the button takes the card's width, and its label, on one line, the room
    // up to the button's right end.
    const float iconRoom = 36 + look.iconSize + 26; // as the button lays its label out
    share.addComponent<engine::ui::TextScaleLayout>().arrange = [iconRoom](GameObject& self,
                                                                           float scale) {
        constexpr float kPlainWidth = 620;
        constexpr float kLargerWidth = 880;
        constexpr float kEnd = 36;
        const bool larger = scale > 1;
        self.rect().sizeDelta.x = larger ? kLargerWidth : kPlainWidth;
        if (GameObject* label = self.findChild("ShareGameButtonLabel")) {
            shape(*label).stretch({iconRoom, 12, larger ? kEnd : iconRoom, 12});
            label->getComponent<engine::ui::Text>()->wrap = !larger;
        }
    };
    shareWhenClicked(c, share, &shell::ShareScript::ShareNormal);
}

} // namespace party::scene
