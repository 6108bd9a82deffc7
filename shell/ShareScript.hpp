#pragma once

#include "engine/Component.hpp"

#include <filesystem>
#include <string>

namespace platform {
class ShareSheet;
}

namespace shell {

// Shares a picture with the localised message and the store address through the share sheet:
// a fixed picture to any app, or the live picture of one object, preferably to WhatsApp.
class ShareScript : public engine::ComponentOf<ShareScript> {
public:
    static constexpr const char* kPictureFile = "shared img.png";
    static constexpr const char* kDownloadLine = "\nFree download:\n";
    static constexpr const char* kWhatsappPackage = "com.whatsapp";
    static constexpr const char* kWhatsappActivity = "com.whatsapp.Main";
    static constexpr int kLivePictureSize = 512;
    static constexpr double kNoticeSeconds = 3.5;

    std::string texto1;
    // Carries the message in a Text and its seven variants in a cambioTexto.
    engine::Ref<engine::GameObject> textoIdioma;
    std::string urlGame = "https://play.google.com/store/apps/details?id=com.partygame.haveyouever";
    // The fixed picture: a resource name below assets/ ("sprites/share"), PNG or JPEG.
    std::string imageToShare;
    engine::Ref<engine::GameObject> cam;
    // The last live picture taken.
    std::filesystem::path tex;
    // The object whose picture is the live picture.
    engine::Ref<engine::GameObject> rt;
    // The share's subject line, apart from the message (a setting).
    std::string subject;
    // Shown for a moment when the system kept the picture where the player can find it; its
    // text `savedWhere` gets the folder.
    engine::Ref<engine::GameObject> savedNotice;
    engine::Ref<engine::GameObject> savedWhere;

    static void declareOperations(engine::OperationTable& table);

    void ShareNormal();
    void WhatsappShare();
    void Test();

    std::filesystem::path picturePath() const;
    // A folder as the player would type it: the home folder written "~".
    static std::string shownFolder(const std::filesystem::path& folder);

private:
    void refreshUrl();
    engine::Routine Normal();
    engine::Routine Whatsaap();
    engine::Routine Facebook();
    engine::Routine shareLivePicture(bool preferWhatsapp);
    bool writeFixedPicture();
    bool writeLivePicture();
    void composeMessage();
    platform::ShareSheet* shareSheet();
    void send(platform::ShareSheet& sheet, const std::string& targetPackage);
    void HideSavedNotice();
};

} // namespace shell
