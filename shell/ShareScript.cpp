#include "shell/ShareScript.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "platform/ScreenCapture.hpp"
#include "platform/ShareSheet.hpp"
#include "services/RemoteConfigMain.hpp"
#include "shell/TextoTraducible.hpp"

#include <system_error>

namespace shell {

namespace {

// The picture's object may be kept invisible and behind the panels the player sees: for the
// capture alone it is drawn in front and fully opaque, and put back as it was afterwards.
class ShownForPicture {
public:
    explicit ShownForPicture(engine::GameObject& object)
        : object_(object), index_(object.siblingIndex()),
          group_(object.getComponent<engine::ui::CanvasGroup>()) {
        object_.setAsLastSibling();
        if (group_) {
            alpha_ = group_->alpha;
            group_->alpha = 1;
        }
    }
    ~ShownForPicture() {
        object_.setSiblingIndex(index_);
        if (group_) {
            group_->alpha = alpha_;
        }
    }
    ShownForPicture(const ShownForPicture&) = delete;
    ShownForPicture& operator=(const ShownForPicture&) = delete;

private:
    engine::GameObject& object_;
    int index_;
    engine::ui::CanvasGroup* group_;
    float alpha_ = 1;
};

} // namespace

void ShareScript::declareOperations(engine::OperationTable& table) {
    table.add("ShareNormal", &ShareScript::ShareNormal);
    table.add("WhatsappShare", &ShareScript::WhatsappShare);
    table.add("Test", &ShareScript::Test);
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
    if (!sheet || !writeLivePicture()) {
        co_return;
    }
    composeMessage();
    std::string target;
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
    std::error_code error;
    std::filesystem::create_directories(picturePath().parent_path(), error);
    std::filesystem::copy_file(*source, picturePath(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        engine().log().warning("ShareScript: cannot write " + picturePath().string() + ": " +
                               error.message());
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
        translated->CompruebaIdioma();
    }
    const auto* text = holder ? holder->getComponent<engine::ui::Text>() : nullptr;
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
    sheet.share({picturePath(), kSubject, texto1 + urlGame, targetPackage});
}

} // namespace shell
