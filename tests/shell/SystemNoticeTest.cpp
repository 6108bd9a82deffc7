/*
 * Fills up, or makes read-only, a tiny mounted file system and watches whether the player is told
 * that progress is not being saved. The engine's data folder lies on that disk, so real write
 * failures drive the saving state, and stepping frames by hand lets the notice react and time out.
 * Where the disk cannot be mounted, the tests are skipped.
 */
#include "shell/SystemNotice.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "tests/testkit/SmallDisk.hpp"

#include <gtest/gtest.h>

namespace {

using shell::SystemNotice;
using shell::SystemNoticeTexts;

class SystemNoticeTest : public ::testing::Test {
protected:
    SystemNoticeTest() : disk_(1024 * 1024) {}
    void SetUp() override {
        if (!disk_.ok()) {
            GTEST_SKIP() << disk_.why();
        }
    }
    std::unique_ptr<engine::Engine> makeEngine() {
        engine::EngineConfig config;
        config.paths.dataDir = disk_.root() / "data";
        config.paths.cacheDir = disk_.root() / "cache";
        config.echoLog = false;
        config.captureLog = true;
        return std::make_unique<engine::Engine>(config);
    }
    static void frames(engine::Engine& engine, int count) {
        for (int i = 0; i < count; ++i) {
            engine.frame(1.0 / 60.0);
        }
    }
    static bool shown(SystemNotice& notice) { return notice.panel->activeSelf(); }

    testkit::SmallDisk disk_;
};

TEST_F(SystemNoticeTest, AFullDiskIsSaidOnceOnScreenInThePlayersLanguage) {
    auto engine = makeEngine();
    engine->prefs().setInt("IDIOMA", 3);
    engine->prefs().setRetryInterval(std::chrono::milliseconds(0));
    SystemNotice& notice = SystemNotice::create(*engine);
    frames(*engine, 2);
    EXPECT_FALSE(shown(notice));

    disk_.fill();
    // At most 400 answers of 400 characters are written, so a disk that never refuses ends in the
    // ASSERT below, not in an endless loop.
    for (int i = 0; i < 400 && engine->prefs().saving() == engine::Prefs::Saving::Saved; ++i) {
        engine->prefs().setString("answer" + std::to_string(i), std::string(400, 'z'));
    }
    ASSERT_EQ(engine->prefs().saving(), engine::Prefs::Saving::Retrying);
    frames(*engine, 1);
    EXPECT_TRUE(shown(notice));
    EXPECT_EQ(notice.label->text, SystemNoticeTexts::text(SystemNoticeTexts::Kind::DiskFull, 3));
    // Two spare frames make up for the cast, which drops a fraction of a frame.
    frames(*engine, static_cast<int>(SystemNotice::kShownSeconds * 60) + 2);
    EXPECT_FALSE(shown(notice));
    engine->prefs().setInt("more", 1);
    frames(*engine, 2);
    EXPECT_FALSE(shown(notice)) << "once, not on every refused write";

    disk_.empty();
    frames(*engine, 2);
    EXPECT_EQ(engine->prefs().saving(), engine::Prefs::Saving::Saved);
    EXPECT_EQ(engine->log().count("cannot save progress"), 1u);
}

TEST_F(SystemNoticeTest, AReadOnlyDataFolderIsSaidOnScreen) {
    // This engine is a temporary, gone at the end of the statement, so the language is stored
    // before the disk turns read-only and the second engine can read it back.
    makeEngine()->prefs().setInt("IDIOMA", 4);
    ASSERT_TRUE(disk_.remountReadOnly());
    auto engine = makeEngine();
    SystemNotice& notice = SystemNotice::create(*engine);
    frames(*engine, 1);
    EXPECT_TRUE(shown(notice));
    EXPECT_EQ(notice.label->text, SystemNoticeTexts::text(SystemNoticeTexts::Kind::NotSaved, 4));
}

} // namespace
