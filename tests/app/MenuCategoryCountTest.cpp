// The menu's count of completed categories ("3/16" once the player's packs are in) is set on one
// line at every text size: a break after its slash reads as two numbers.
#include "engine/Prefs.hpp"
#include "engine/ui/TextMeasure.hpp"
#include "engine/ui/UiSystem.hpp"
#include "party/PackFolder.hpp"
#include "platform/ReadingSettings.hpp"
#include "tests/app/ScriptedParty.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs the app once for each text size, from first launch to the menu, and measures the
// completed-categories count as it is drawn there. Each run puts eight pack files in place and
// applies the size before this script starts; the callback given to run() then collects the draw
// commands and compares the count's height with the same text forced onto one line.
constexpr const char* kMenu = R"(wait 5.5
tap FirstLanguage_en
wait 2.8
tap AcceptPolicyButton
wait 1
shot menu
quit
)";

TEST(MenuCategoryCount, TwoDigitTotalsStayOnOneLineAtEveryTextSize) {
    for (int step = 0; step < platform::reading::kTextSteps; ++step) {
        SCOPED_TRACE(step);
        apptest::ScriptedParty app;
        const auto folder = app.test()->paths().persistentData() / party::PackFolder::kFolderName;
        std::filesystem::create_directories(folder);
        // The expected total of 16 includes these eight files. Each stream is a temporary, closed
        // at the end of its statement, so the text is on disk before the app runs.
        for (int i = 0; i < 8; ++i) {
            std::ofstream(folder / ("pack" + std::to_string(i) + ".txt")) << "sung?\n";
        }
        app.engine().prefs().setInt(platform::reading::kTextKey, step);
        platform::reading::apply(app.engine());
        auto* ui = app.engine().services().get<engine::ui::UiSystem>();
        auto* measure = app.engine().services().get<engine::ui::TextMeasure>();
        ASSERT_TRUE(ui && measure);
        bool seen = false;
        const std::string failure = app.run(kMenu, [&](const std::string&) {
            engine::render::DrawList list;
            std::vector<const engine::GameObject*> owners;
            ui->collect(list, owners);
            // owners and the list's commands run in parallel: entry i of one belongs to entry i of
            // the other.
            for (std::size_t i = 0; i < owners.size(); ++i) {
                const auto* text = std::get_if<engine::render::TextDraw>(&list.commands()[i].what);
                if (!text || !owners[i] || owners[i]->name() != "CategoryCount") {
                    continue;
                }
                seen = true;
                EXPECT_EQ(text->text, "0/16");
                const engine::render::RectF& box = list.commands()[i].rect;
                const engine::ui::TextExtent set = measure->extent(*text, {box.w, box.h});
                const engine::ui::TextExtent line = measure->extent(
                    [&] {
                        engine::render::TextDraw one = *text;
                        one.wrap = false;
                        one.bestFit = false;
                        // Uses the size the text really came out at, so that shrinking to fit does
                        // not look like a difference in lines. A second line would add far more
                        // than the tolerance of 1.
                        one.fontSize = set.fontSize;
                        return one;
                    }(),
                    {100000, box.h * 4});
                EXPECT_NEAR(set.size.y, line.size.y, 1) << "set on more than one line";
            }
        });
        EXPECT_EQ(failure, "");
        // Without this, a menu that draws no CategoryCount would pass with nothing measured.
        EXPECT_TRUE(seen);
    }
}

} // namespace
