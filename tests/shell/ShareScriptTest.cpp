/*
 * Follows a share from the button call to what reaches the share sheet. ShareScript refreshes the
 * localised message, takes a live picture of the layout or encodes a fixed one, and sends it with
 * the text, the subject and the store address. The recording sheet and the fake capture sit in the
 * engine's services and keep what they were given, so tests read requests, picture bytes and
 * captured objects from them. The work ends with the frame, so a test steps once between the call
 * and its checks.
 */
#include "shell/ShareScript.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "platform/FakeScreenCapture.hpp"
#include "platform/RecordingShareSheet.hpp"
#include "services/RemoteConfigMain.hpp"
#include "shell/TextoTraducible.hpp"
#include "tests/shell/ShellFixture.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using shell::ShareScript;

constexpr const char* kStore = "https://store.test/app";

// Stands in for the localisation component: the text it re-applies is the one shared.
class LanguageStub : public engine::ComponentOf<LanguageStub>, public shell::TextoTraducible {
public:
    // Tests change this between shares to see that the text is fetched anew for each one.
    std::string current = "Have you ever…?";
    static void declareOperations(engine::OperationTable& table) {
        table.add("CompruebaIdioma", &LanguageStub::CompruebaIdioma);
    }
    // Requires a Text on the same object. It overwrites that text, so a share that sends the
    // current message, not "stale text", shows that this ran first.
    void CompruebaIdioma() override { getComponent<engine::ui::Text>()->text = current; }
};

class ShareScriptTest : public shelltest::ShellFixture {
protected:
    // Registers both fakes, then builds the message, a transparent layout with the sharer on it,
    // and a hidden notice for saved pictures. The casts and references stay valid as long as the
    // services hold these objects.
    ShareScriptTest()
        : sheet(static_cast<platform::RecordingShareSheet&>(
              engine().services().set<platform::ShareSheet>(
                  std::make_shared<platform::RecordingShareSheet>()))),
          capture(engine().services().set<platform::ScreenCapture>(
              std::make_shared<platform::FakeScreenCapture>())) {
        engine::GameObject& message = engine::ui::createUiObject(engine(), "Message", canvas);
        message.addComponent<engine::ui::Text>("stale text");
        language = &message.addComponent<LanguageStub>();
        layout = &box("ShareLayout", canvas);
        layout->addComponent<engine::ui::CanvasGroup>().alpha = 0;
        // Added after the layout so that the layout is not the last sibling. Otherwise a capture
        // that moved it to the end and left it there would go unnoticed by the index check.
        box("PanelAbove", canvas);
        sharer = &layout->addComponent<ShareScript>();
        sharer->textoIdioma = message;
        sharer->rt = *layout;
        sharer->urlGame = kStore;
        sharer->subject = "Party night";
        notice = &box("SavedNotice", canvas);
        where = &box("SavedWhere", *notice);
        where->addComponent<engine::ui::Text>("");
        notice->setActive(false);
        sharer->savedNotice = *notice;
        sharer->savedWhere = *where;
    }

    // The cast holds because the constructor registered a FakeScreenCapture under this service.
    platform::FakeScreenCapture& fakeCapture() {
        return static_cast<platform::FakeScreenCapture&>(capture);
    }

    platform::RecordingShareSheet& sheet;
    platform::ScreenCapture& capture;
    LanguageStub* language = nullptr;
    engine::GameObject* layout = nullptr;
    ShareScript* sharer = nullptr;
    engine::GameObject* notice = nullptr;
    engine::GameObject* where = nullptr;
};

TEST_F(ShareScriptTest, LivePictureIsTakenAtTheEndOfTheFrameAndSharedWithTheMessage) {
    sharer->WhatsappShare();
    // The call itself sends nothing, since the picture does not exist before the end of the frame.
    EXPECT_TRUE(sheet.shares.empty());
    t.step();

    ASSERT_EQ(sheet.shares.size(), 1u);
    const platform::ShareRequest& sent = sheet.shares[0].request;
    // The message, a line break, "Free download:", another line break and then the address.
    // texto1, checked below, holds the same text without the address.
    EXPECT_EQ(sent.text, std::string("Have you ever…?\nFree download:\n") + kStore);
    // The subject is its own setting; the message carries nothing of it.
    EXPECT_EQ(sent.subject, "Party night");
    EXPECT_EQ(sent.file, engine().paths().temporaryCache() / "shared img.png");
    // Empty means no particular app is chosen, here because WhatsApp is not in the fake's
    // installed set.
    EXPECT_EQ(sent.targetPackage, "");
    EXPECT_EQ(sharer->texto1, "Have you ever…?\nFree download:\n");
    ASSERT_EQ(fakeCapture().captures.size(), 1u);
    EXPECT_EQ(fakeCapture().captures[0].objectName, "ShareLayout");
    EXPECT_EQ(fakeCapture().captures[0].sizePx, 512);
    EXPECT_EQ(sheet.shares[0].pictureBytes.substr(0, 4), "\x89PNG");
}

TEST_F(ShareScriptTest, HiddenLayoutIsPutBackAfterTheCapture) {
    // Taken before the share, because the capture may move the layout and make it visible while it
    // is drawn. Both its place and its zero alpha must be back afterwards.
    const int index = layout->siblingIndex();
    sharer->Test();
    t.step();
    EXPECT_EQ(layout->siblingIndex(), index);
    EXPECT_EQ(layout->getComponent<engine::ui::CanvasGroup>()->alpha, 0);
}

// One row of the target table: what is installed, which button is used, and the package the
// request should name, empty for none.
struct TargetCase {
    const char* name;
    bool whatsappInstalled;
    bool preferWhatsapp;
    const char* target;
};

class ShareScriptTarget : public ShareScriptTest,
                          public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ShareScriptTarget, WhatsappOnlyWhenPreferredAndInstalled) {
    if (GetParam().whatsappInstalled) {
        sheet.installed.insert("com.whatsapp");
    }
    // WhatsappShare prefers WhatsApp and Test does not; everything else about the two shares is
    // the same here.
    GetParam().preferWhatsapp ? sharer->WhatsappShare() : sharer->Test();
    t.step();
    ASSERT_EQ(sheet.shares.size(), 1u);
    EXPECT_EQ(sheet.shares[0].request.targetPackage, GetParam().target);
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores. The "anyApp" row has WhatsApp installed but not preferred, which shows that
// being installed is not enough.
INSTANTIATE_TEST_SUITE_P(Targets, ShareScriptTarget,
                         ::testing::Values(TargetCase{"installed", true, true, "com.whatsapp"},
                                           TargetCase{"missing", false, true, ""},
                                           TargetCase{"anyApp", true, false, ""}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ShareScriptTest, SecondShareSendsTheNewPicture) {
    sharer->WhatsappShare();
    t.step();
    language->current = "Second message";
    sharer->WhatsappShare();
    t.step();
    ASSERT_EQ(sheet.shares.size(), 2u);
    // The sheet keeps the bytes of each share separately. Live pictures go to a fixed file name,
    // so the path could not tell a new picture from the old one.
    EXPECT_NE(sheet.shares[0].pictureBytes, sheet.shares[1].pictureBytes);
    EXPECT_EQ(sheet.shares[1].request.text,
              std::string("Second message\nFree download:\n") + kStore);
}

TEST_F(ShareScriptTest, RemoteStoreAddressReplacesTheBuiltInOne) {
    engine::GameObject& holder = engine().createObject("RemoteConfig");
    auto& remote = holder.addComponent<services::RemoteConfigMain>();
    // Lets the remote component run its first frame before its address is set by hand, so that the
    // share finds both the component and the value.
    t.step();
    remote.urlActualizacion = "market://details?id=remote";
    sharer->imageToShare = "sprites/menu_think";
    sharer->ShareNormal();
    t.step();
    EXPECT_EQ(sharer->urlGame, "market://details?id=remote");
}

TEST_F(ShareScriptTest, FixedPictureIsEncodedAsPngNotCopied) {
    sharer->imageToShare = "sprites/menu_think";
    sharer->ShareNormal();
    t.step();
    ASSERT_EQ(sheet.shares.size(), 1u);
    const auto source = engine().resources().locate("sprites/menu_think", {".png", ".jpg"});
    // Fatal on failure, because the path is dereferenced below.
    ASSERT_TRUE(source);
    ASSERT_EQ(fakeCapture().encoded.size(), 1u);
    EXPECT_EQ(fakeCapture().encoded[0], *source);
    std::ifstream in(*source, std::ios::binary);
    // The bytes sent must differ from the source file, so a plain copy would fail here. The next
    // check pins them to the fake's own PNG output.
    EXPECT_NE(sheet.shares[0].pictureBytes, std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(sheet.shares[0].pictureBytes, platform::FakeScreenCapture::pngBytes(0));
    // A fixed picture must not trigger a live capture as well.
    EXPECT_TRUE(fakeCapture().captures.empty());
}

TEST_F(ShareScriptTest, SavedPictureIsShownWithItsFolderForAMoment) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    // A result with a path means the picture was saved there rather than taken by an app, and that
    // is what brings up the notice.
    sheet.outcome = {true, std::filesystem::path(home) / "games" / "share" / "share-1.png"};
    sharer->WhatsappShare();
    t.step();
    EXPECT_TRUE(notice->activeSelf());
    // The file name is dropped and the home folder is shortened: HOME/games/share/share-1.png is
    // shown as ~/games/share.
    EXPECT_EQ(where->getComponent<engine::ui::Text>()->text, "~/games/share");
    t.advance(ShareScript::kNoticeSeconds + 0.1);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(ShareScriptTest, NoNoticeWhenAnAppTookThePicture) {
    // Successful but with an empty path: no file to point to, so the notice stays hidden.
    sheet.outcome = {true, {}};
    sharer->WhatsappShare();
    t.step();
    ASSERT_EQ(sheet.shares.size(), 1u);
    EXPECT_FALSE(notice->activeSelf());
}

TEST(ShareScriptFolder, HomeIsWrittenAsTilde) {
    // Copied into a string, because the pointer from getenv may not survive setenv. The value is
    // put back at the end, since other tests in the process read HOME too.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/root";
    ::setenv("HOME", "/home/ana", 1);
    EXPECT_EQ(ShareScript::shownFolder("/home/ana/.local/share/partygame/share"),
              "~/.local/share/partygame/share");
    // "/home/anabel" begins with the characters of "/home/ana" but is not inside it, so the match
    // has to end at a path separator.
    EXPECT_EQ(ShareScript::shownFolder("/home/anabel/share"), "/home/anabel/share");
    EXPECT_EQ(ShareScript::shownFolder("/tmp/share"), "/tmp/share");
    ::setenv("HOME", home.c_str(), 1);
}

TEST_F(ShareScriptTest, MissingFixedPictureSharesNothing) {
    sharer->imageToShare = "sprites/no_such_picture";
    sharer->ShareNormal();
    t.step();
    EXPECT_TRUE(sheet.shares.empty());
    EXPECT_TRUE(t.logHas("ShareScript: no picture to share"));
}

TEST_F(ShareScriptTest, FailedCaptureEndsTheShare) {
    fakeCapture().failing = true;
    sharer->WhatsappShare();
    t.step();
    EXPECT_TRUE(sheet.shares.empty());
    // A failed capture is logged, and the sheet is never called with a file that was not written.
    EXPECT_TRUE(t.logHas("ShareScript: cannot write"));
}

TEST_F(ShareScriptTest, WithoutShareSheetOnlyALogLine) {
    // The services may have held the last owner of the recorder, so sheet is not touched after
    // this.
    engine().services().remove<platform::ShareSheet>();
    sharer->WhatsappShare();
    t.step();
    EXPECT_TRUE(t.logHas("ShareScript: no share sheet"));
    // The missing sheet is noticed before any picture is taken.
    EXPECT_TRUE(fakeCapture().captures.empty());
}

} // namespace
