/*
 * Checks the message a player sees when asking for a rewarded video that cannot be shown.
 * Connectivity picks the wording, and the presence of an ad manager picks the log line. The
 * message hides after a set time counted from the latest tap, or when a video does show. The ad
 * SDK is told to fail or succeed, and time is advanced by hand.
 */
#include "ballgame/PremioPorVideo.hpp"
#include "ballgame/VerVideo.hpp"
#include "engine/ui/Text.hpp"
#include "tests/services/AdsFixture.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using ballgame::PremioPorVideo;

// The coins-for-a-video popup: its request, its prize and its hidden message line.
class VideoNoticeTest : public adstest::AdsFixture {
protected:
    PremioPorVideo& popup() {
        engine::GameObject& root = engine().createObject("PopupVideo");
        engine::GameObject& line = engine().createObject("PopupVideoAviso", &root);
        auto& text = line.addComponent<engine::ui::Text>();
        line.setActive(false);
        auto& prize = root.addComponent<ballgame::VerVideo>();
        prize.premioMonedasVideo = 25;
        auto& video = root.addComponent<PremioPorVideo>();
        video.aviso = text;
        video.avisoNoListo = "not ready";
        video.avisoSinRed = "offline";
        video.duracionAviso = 3;
        // shown() and the text checks go through this pointer, so popup() has to run before them.
        notice = &text;
        frames();
        return video;
    }

    // Reads the line's own flag, so the state of the popup root plays no part.
    bool shown() const { return notice->gameObject().activeSelf(); }

    engine::ui::Text* notice = nullptr;
};

struct Case {
    const char* name;
    bool withManager;
    bool online;
    const char* message;
    const char* logLine;
};

class VideoNoticeCases : public VideoNoticeTest, public testing::WithParamInterface<Case> {};

TEST_P(VideoNoticeCases, ATapWithoutAVideoSaysWhyForAFewSeconds) {
    const Case& c = GetParam();
    // Set before the manager is created, so that none of its loads can succeed.
    sdk->failLoadsWith("No fill");
    setOnline(c.online);
    if (c.withManager) {
        manager();
        started();
    }
    PremioPorVideo& video = popup();
    EXPECT_FALSE(shown());
    video.PideVideo();
    EXPECT_TRUE(shown());
    EXPECT_EQ(notice->text, c.message);
    EXPECT_TRUE(t.logHas(c.logLine));
    seconds(2.5);
    // A second tap starts the time again.
    video.PideVideo();
    // This makes 5 s since the first tap, so a 3 s message would be gone had the second tap not
    // restarted it. The 0.6 s below bring it to 3.1 s since the second tap.
    seconds(2.5);
    EXPECT_TRUE(shown());
    seconds(0.6);
    EXPECT_FALSE(shown());
}

INSTANTIATE_TEST_SUITE_P(
    Unavailable, VideoNoticeCases,
    testing::Values(Case{"NoManagerOffline", false, false, "offline",
                         "PremioPorVideo: no ad manager, no video to show"},
                    Case{"NoManagerOnline", false, true, "not ready",
                         "PremioPorVideo: no ad manager, no video to show"},
                    Case{"Offline", true, false, "offline", "PremioPorVideo: no video ready"},
                    Case{"NoFill", true, true, "not ready", "PremioPorVideo: no video ready"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(VideoNoticeTest, AVideoThatShowsTakesTheMessageAway) {
    sdk->failLoadsWith("No fill");
    manager();
    started();
    PremioPorVideo& video = popup();
    video.PideVideo();
    ASSERT_TRUE(shown());
    // Loads succeed from here on, but the tap needs a video that is already loaded, hence the new
    // request and the frames before it.
    sdk->failLoadsWith(std::nullopt);
    services::AdmobZorvik::instance->RequestRewardedVideo();
    frames();
    ASSERT_TRUE(lastRewarded().isLoaded());
    video.PideVideo();
    // No frame runs between the tap and this check, so the hiding does not wait for the 3 s to
    // pass.
    EXPECT_FALSE(shown());
    EXPECT_TRUE(video.esperando());
    EXPECT_EQ(lastRewarded().history().shows, 1);
}

} // namespace
