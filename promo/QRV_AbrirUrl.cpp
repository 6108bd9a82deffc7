/*
 * Fills one promotion button and opens its address on request. Both Init variants set the colour,
 * address and name; the one for remote items also starts a routine that waits for the icon, loads
 * it as a picture and then puts it on the image. AbrirUrl hands over the address held at the
 * moment of the call, so a later Init changes where the button leads.
 */
#include "promo/QRV_AbrirUrl.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "platform/PictureCache.hpp"
#include "platform/PictureDownloader.hpp"
#include "platform/ScreenCapture.hpp"
#include "platform/Settings.hpp"
#include "platform/UrlOpener.hpp"

namespace promo {

void QRV_AbrirUrl::declareOperations(engine::OperationTable& table) {
    table.add("AbrirUrl", &QRV_AbrirUrl::AbrirUrl);
}

void QRV_AbrirUrl::awake() {
    // An address that is already set wins over the settings; without a settings service it stays
    // empty.
    if (direccionUrl.empty()) {
        if (auto* settings = engine().services().get<platform::Settings>()) {
            direccionUrl = settings->storeUrl;
        }
    }
}

void QRV_AbrirUrl::tint(engine::Color c) {
    if (auto* own = getComponent<engine::ui::Image>()) {
        own->color = c;
    }
}

void QRV_AbrirUrl::Init(const CrossPromoItem::Item& i, engine::Color c) {
    tint(c);
    direccionUrl = i.urlPlayStore;
    game_name = i.game;
    SetUpImage(i.urlIcon);
    if (engine::ui::Text* text = nameText.get()) {
        text->text = game_name;
    }
}

void QRV_AbrirUrl::Init(const std::string& name, const std::string& url, const std::string& s,
                        engine::Color c) {
    tint(c);
    direccionUrl = url;
    game_name = name;
    if (engine::ui::Image* icon = IconImage.get()) {
        icon->sprite = s;
    }
    if (engine::ui::Text* text = nameText.get()) {
        text->text = name;
    }
}

void QRV_AbrirUrl::AbrirUrl() {
    auto* opener = engine().services().get<platform::UrlOpener>();
    if (!opener) {
        engine().log().warning("QRV_AbrirUrl: no address opener for " + direccionUrl);
        return;
    }
    opener->open(direccionUrl);
}

std::string QRV_AbrirUrl::iconSprite(const std::string& iconUrl) {
    // The name depends on the address alone, so buttons with the same icon address share one
    // sprite name.
    return "promo/downloaded/" + platform::PictureCache::keyOf(iconUrl);
}

void QRV_AbrirUrl::SetUpImage(const std::string& iconUrl) {
    startRoutine(downloadIcon(iconUrl));
}

// The button shows its template's icon until the download is in; the frame never waits for it.
engine::Routine QRV_AbrirUrl::downloadIcon(std::string iconUrl) {
    // The address is a by-value parameter because the routine goes on over later frames, when the
    // caller's string may be gone.
    auto* downloader = engine().services().get<platform::PictureDownloader>();
    if (!downloader) {
        engine().log().error("QRV_AbrirUrl: no picture downloader for " + iconUrl);
        co_return;
    }
    platform::Task<platform::PictureResult> task = downloader->fetch(iconUrl);
    while (!task.finished()) {
        co_await engine::nextFrame();
    }
    const platform::PictureResult& result = task.result();
    // On failure the routine ends here and the image is left as it was.
    if (!result.ok()) {
        engine().log().error("QRV_AbrirUrl: icon of " + game_name + ": " + result.error);
        co_return;
    }
    auto* pictures = engine().services().get<platform::ScreenCapture>();
    const std::string sprite = iconSprite(iconUrl);
    // The image is looked up after the wait, so no raw pointer is held across frames.
    engine::ui::Image* icon = IconImage.get();
    // The order of the tests matters: the picture is loaded only when there is an image to show
    // it, and the sprite name is assigned only after loading under that name succeeded.
    if (icon && pictures && pictures->loadPicture(sprite, result.file)) {
        icon->sprite = sprite;
        engine().log().info("QRV_AbrirUrl: icon of " + game_name + " shown");
    }
}

} // namespace promo
