// The menu's text-size and contrast switches keep their corner at every text size: with larger
// text the row of corner buttons and stickers no longer fitted, and the text-size switch was
// moved to the middle, over the big sticker.
#include "engine/Prefs.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/ReadingSettings.hpp"
#include "tests/app/ScriptedParty.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr const char* kMenu = R"(wait 5.5
tap FirstLanguage_de
wait 2.8
tap AcceptPolicyButton
wait 1
shot menu
quit
)";

std::map<std::string, engine::render::RectF> switchesAt(int step) {
    apptest::ScriptedParty app;
    app.engine().prefs().setInt(platform::reading::kTextKey, step);
    platform::reading::apply(app.engine());
    std::map<std::string, engine::render::RectF> at;
    const std::string failure = app.run(kMenu, [&](const std::string&) {
        auto* ui = app.engine().services().get<engine::ui::UiSystem>();
        ui->layout();
        for (const char* name : {"TextSizeButton", "ContrastButton"}) {
            if (const engine::GameObject* o = app.engine().find(name)) {
                if (const auto rect = ui->screenRect(*o)) {
                    at[name] = *rect;
                }
            }
        }
    });
    EXPECT_EQ(failure, "");
    return at;
}

TEST(MenuReadingSwitches, KeepTheirCornerAtEveryTextSize) {
    const auto plain = switchesAt(0);
    ASSERT_EQ(plain.size(), 2u);
    for (int step = 1; step < platform::reading::kTextSteps; ++step) {
        SCOPED_TRACE(step);
        const auto larger = switchesAt(step);
        for (const auto& [name, was] : plain) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(larger.contains(name));
            const engine::render::RectF& now = larger.at(name);
            // Right-aligned in their corner: the right edge may move by a little growth only.
            EXPECT_NEAR(now.x + now.w, was.x + was.w, was.w * 0.2f);
            EXPECT_LT(now.y, was.y + was.h * 0.5f);
        }
    }
}

} // namespace
