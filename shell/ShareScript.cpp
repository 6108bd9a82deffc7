/*
 * Builds a picture file and a message and hands both to the platform's share sheet. Each sharing
 * operation refreshes the store address and starts a routine that waits for the end of the frame,
 * finds the sheet, writes the picture, composes the message and sends it. A missing sheet or a
 * failed picture ends the routine before anything is sent. Both kinds of picture go to the same
 * path, and the message passes between the steps in texto1 and urlGame.
 */
#include "shell/ShareScript.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/ScreenCapture.hpp"
#include "platform/ShareSheet.hpp"
#include "services/RemoteConfigMain.hpp"
#include "shell/TextoTraducible.hpp"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace shell {

namespace {

// The picture's object may be kept invisible and behind the panels the player sees, or scrolled
// in part out of view: for the capture alone it is drawn in front, fully opaque and whole (the
// scroll views around it do not clip it), and put back as it was afterwards. Its texts are set
// at their plain size: the picture is read on other screens, and a layout that grows with
// larger text may grow past this one.
class ShownForPicture {
public:
    // Each value is saved before it is changed, so that the destructor can put it back. The
    // sibling index in particular has to be read before setAsLastSibling() moves the object.
    explicit ShownForPicture(engine::GameObject& object)
        : object_(object), index_(object.siblingIndex()),
          group_(object.getComponent<engine::ui::CanvasGroup>()),
          ui_(object.engine().services().get<engine::ui::UiSystem>()) {
        object_.setAsLastSibling();
        if (group_) {
            alpha_ = group_->alpha;
            group_->alpha = 1;
        }
        if (ui_) {
            readability_ = ui_->readability();
            // Only the text scale is replaced; the copy keeps the other readability settings as
            // they are.
            engine::ui::Readability plain = readability_;
            plain.textScale = 1;
            ui_->setReadability(plain);
        }
        for (engine::GameObject* above = object.parent(); above; above = above->parent()) {
            auto* scroll = above->getComponent<engine::ui::ScrollRect>();
            // Only views that are enabled are switched off and noted, so one that was already off
            // stays off afterwards.
            if (scroll && scroll->enabled()) {
                scroll->setEnabled(false);
                scrolls_.emplace_back(*scroll);
            }
        }
    }
    ~ShownForPicture() {
        object_.setSiblingIndex(index_);
        if (group_) {
            group_->alpha = alpha_;
        }
        for (const engine::Ref<engine::ui::ScrollRect>& scroll : scrolls_) {
            // The reference reads null if the view was destroyed in the meantime.
            if (scroll) {
                scroll->setEnabled(true);
            }
        }
        if (ui_) {
            ui_->setReadability(readability_);
        }
    }
    ShownForPicture(const ShownForPicture&) = delete;
    ShownForPicture& operator=(const ShownForPicture&) = delete;

private:
    engine::GameObject& object_;
    int index_;
    engine::ui::CanvasGroup* group_;
    float alpha_ = 1;
    std::vector<engine::Ref<engine::ui::ScrollRect>> scrolls_;
    engine::ui::UiSystem* ui_;
    engine::ui::Readability readability_;
};

} // namespace

void ShareScript::declareOperations(engine::OperationTable& table) {
    table.add("ShareNormal", &ShareScript::ShareNormal);
    table.add("WhatsappShare", &ShareScript::WhatsappShare);
    table.add("Test", &ShareScript::Test);
    // Listed because send() schedules it by this name through invoke().
    table.add("HideSavedNotice", &ShareScript::HideSavedNotice);
}

void ShareScript::ShareNormal() {
    refreshUrl();
    startRoutine(Normal());
}

void ShareScript::WhatsappShare() {
    refreshUrl();
    startRoutine(Whatsaap());
}

void ShareScript::Test() {
    refreshUrl();
    startRoutine(Facebook());
}

std::filesystem::path ShareScript::picturePath() const {
    return engine().paths().temporaryCache() / kPictureFile;
}

void ShareScript::refreshUrl() {
    // Without a remote configuration the address keeps its last value, at first the default from
    // the header.
    if (services::RemoteConfigMain* remote = services::RemoteConfigMain::instance.get()) {
        urlGame = remote->urlActualizacion;
    }
}

engine::Routine ShareScript::Normal() {
    co_await engine::endOfFrame();
    platform::ShareSheet* sheet = shareSheet();
    if (!sheet || !writeFixedPicture()) {
        co_return;
    }
    composeMessage();
    send(*sheet, "");
}

engine::Routine ShareScript::Whatsaap() {
    return shareLivePicture(true);
}

engine::Routine ShareScript::Facebook() {
    return shareLivePicture(false);
}

engine::Routine ShareScript::shareLivePicture(bool preferWhatsapp) {
    co_await engine::endOfFrame();
    platform::ShareSheet* sheet = shareSheet();
    // The sheet is tested first, so no picture is taken when there is nothing to share it with.
    if (!sheet || !writeLivePicture()) {
        co_return;
    }
    composeMessage();
    std::string target;
    // The package is named only when the app is installed; otherwise the target is the same as for
    // a share without a preference.
    if (preferWhatsapp && sheet->isAppInstalled(kWhatsappPackage, kWhatsappActivity)) {
        target = kWhatsappPackage;
    }
    send(*sheet, target);
}

bool ShareScript::writeFixedPicture() {
    const auto source = engine().resources().locate(imageToShare, {".png", ".jpg", ".jpeg"});
    if (imageToShare.empty() || !source) {
        engine().log().warning("ShareScript: no picture to share \"" + imageToShare + "\"");
        return false;
    }
    auto* encoder = engine().services().get<platform::ScreenCapture>();
    if (!encoder) {
        engine().log().info("ShareScript: no picture encoder, nothing shared");
        return false;
    }
    std::error_code error;
    // This overload reports through the error code instead of throwing; whether the picture was
    // written is judged by the encoder's answer.
    std::filesystem::create_directories(picturePath().parent_path(), error);
    // Whatever the resource's own format, the file is the PNG its name promises.
    if (!encoder->encodePicture(*source, picturePath())) {
        engine().log().warning("ShareScript: cannot write " + picturePath().string());
        return false;
    }
    return true;
}

bool ShareScript::writeLivePicture() {
    auto* capture = engine().services().get<platform::ScreenCapture>();
    if (!capture) {
        engine().log().info("ShareScript: no screen capture, nothing shared");
        return false;
    }
    engine::GameObject* source = rt.get();
    if (!source) {
        engine().log().warning("ShareScript: no object to take the picture of");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(picturePath().parent_path(), error);
    bool written = false;
    {
        // The inner braces end this object's life right after the capture, so the screen is
        // restored before either outcome is handled.
        ShownForPicture shown(*source);
        written = capture->captureObject(*source, kLivePictureSize, picturePath());
    }
    if (!written) {
        engine().log().warning("ShareScript: cannot write " + picturePath().string());
        return false;
    }
    tex = picturePath();
    return true;
}

void ShareScript::composeMessage() {
    engine::GameObject* holder = textoIdioma.get();
    if (auto* translated = holder ? holder->getComponent<TextoTraducible>() : nullptr) {
        // Applied before the Text is read below, so that the message follows the language stored
        // now.
        translated->CompruebaIdioma();
    }
    const auto* text = holder ? holder->getComponent<engine::ui::Text>() : nullptr;
    // With no holder or no Text the message is just the download line; send() appends the address
    // after it.
    texto1 = (text ? text->text : std::string()) + kDownloadLine;
}

platform::ShareSheet* ShareScript::shareSheet() {
    auto* sheet = engine().services().get<platform::ShareSheet>();
    if (!sheet) {
        engine().log().info("ShareScript: no share sheet, nothing shared");
    }
    return sheet;
}

void ShareScript::send(platform::ShareSheet& sheet, const std::string& targetPackage) {
    const platform::ShareOutcome outcome =
        sheet.share({picturePath(), subject, texto1 + urlGame, targetPackage});
    engine::GameObject* notice = savedNotice.get();
    // The notice needs all three: the sheet took the share, it reports a saved picture, and the
    // notice object exists.
    if (!outcome.handedOver || outcome.savedPicture.empty() || !notice) {
        return;
    }
    if (engine::GameObject* where = savedWhere.get()) {
        if (auto* text = where->getComponent<engine::ui::Text>()) {
            text->text = shownFolder(outcome.savedPicture.parent_path());
        }
    }
    notice->setAsLastSibling();
    notice->setActive(true);
    // Drops the timer of an earlier share. With shares at 0 and 2 seconds, the first timer would
    // hide the notice at 3.5, only 1.5 seconds into the second showing, instead of at 5.5.
    cancelInvoke("HideSavedNotice");
    invoke("HideSavedNotice", kNoticeSeconds);
}

void ShareScript::HideSavedNotice() {
    if (engine::GameObject* notice = savedNotice.get()) {
        notice->setActive(false);
    }
}

std::string ShareScript::shownFolder(const std::filesystem::path& folder) {
    const std::string text = folder.string();
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') {
        return text;
    }
    std::string prefix = home;
    // Trailing slashes are dropped, but a home of "/" keeps its one character.
    while (prefix.size() > 1 && prefix.back() == '/') {
        prefix.pop_back();
    }
    if (text == prefix) {
        return "~";
    }
    // The slash test tells a folder inside the home from one that only begins alike: with a home
    // of /home/player, /home/player/Pictures becomes ~/Pictures, while /home/player2 stays as it
    // is.
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0 &&
        text[prefix.size()] == '/') {
        return "~" + text.substr(prefix.size());
    }
    return text;
}

} // namespace shell
