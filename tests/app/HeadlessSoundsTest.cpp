#include "app/Options.hpp"
#include "app/Presentation.hpp"
#include "engine/audio/AudioClip.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Headless, no frame is watched: the sounds are read when a scene first asks for one, not all of
// them at start. What a sound file says is still found out, once.
TEST(HeadlessSoundsTest, ASoundIsReadWhenFirstAskedForAndABrokenOneWarnsThen) {
    testkit::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "sounds");
    std::ofstream(assets.path() / "sounds" / "broken.wav", std::ios::binary) << "RIFF, not quite";
    testkit::TestEngine t(1, assets.path());
    app::Options options;
    options.headless = true;
    auto presentation = app::Presentation::create(t.engine(), options);
    ASSERT_TRUE(presentation);
    EXPECT_FALSE(t.logHas("broken")) << "nothing read before it is asked for";

    EXPECT_FALSE(engine::audio::AudioClip::load(t.engine(), "broken"));
    EXPECT_EQ(t.logCount("cannot read sound broken "), 1u);
    EXPECT_FALSE(engine::audio::AudioClip::load(t.engine(), "broken"));
    EXPECT_EQ(t.logCount("cannot read sound broken "), 1u) << "and said once";
}

} // namespace
