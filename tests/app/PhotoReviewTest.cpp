// The photo of a finished category: its offer and its review sit over the finish screen, so the
// back key closes them first, one level a press, and a share from the review is seen.
#include "engine/ui/UiSystem.hpp"
#include "tests/app/ScriptedParty.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A pack of one question, played to its finish, and the photo taken.
constexpr const char* kToThePhoto = R"(wait 5.5
tap FirstLanguage_pt
wait 2.8
tap AcceptPolicyButton
wait 1
tap PlayButton
wait 1
wheel -6000
wait 1
tap CategoryButton(Clone)#9
wait 1.5
tap YesButton
wait 1.5
tap NextButton
wait 1.7
expect-active Finish
tap PhotoButton
wait 1.5
expect-active PhotoActions
)";

class PhotoReviewTest : public ::testing::Test {
protected:
    PhotoReviewTest() {
        const auto packs = app.engine().paths().persistentData() / "packs";
        std::filesystem::create_directories(packs);
        std::ofstream(packs / "one.txt") << "# One\nHave you ever baked bread?\n";
    }
    apptest::ScriptedParty app;
};

TEST_F(PhotoReviewTest, TheBackKeyClosesTheReviewThenTheOfferThenTheFinishScreen) {
    const std::string failure = app.run(std::string(kToThePhoto) + R"(tap PhotoSeeButton
wait 1
expect-active PhotoReviewPanel
back
wait 0.5
expect-inactive PhotoReviewPanel
expect-active PhotoActions
expect-active Finish
back
wait 0.5
expect-inactive PhotoActions
expect-active Finish
back
wait 1.5
expect-active CategoriesTitle
quit
)");
    EXPECT_EQ(failure, "");
}

// Whether `upper` is drawn after `lower` on the canvases as they are now.
bool drawnOver(engine::Engine& e, const std::string& upper, const std::string& lower) {
    auto* ui = e.services().get<engine::ui::UiSystem>();
    if (!ui) {
        return false;
    }
    engine::render::DrawList list;
    std::vector<const engine::GameObject*> owners;
    ui->collect(list, owners);
    std::ptrdiff_t lowerAt = -1;
    std::ptrdiff_t upperAt = -1;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        if (owners[i]->name() == lower) {
            lowerAt = static_cast<std::ptrdiff_t>(i);
        } else if (owners[i]->name() == upper) {
            upperAt = static_cast<std::ptrdiff_t>(i);
        }
    }
    return lowerAt >= 0 && upperAt > lowerAt;
}

// The notice takes no taps: the review's close button under it still closes the review.
TEST_F(PhotoReviewTest, AShareFromTheReviewSaysSoOverTheReview) {
    bool over = false;
    const std::string failure =
        app.run(std::string(kToThePhoto) + R"(tap PhotoSeeButton
wait 1
tap PhotoShareButton
wait 0.5
expect-active ShareSavedNotice
shot shared
tap-at 170 1600
wait 0.5
expect-active ShareSavedNotice
expect-inactive PhotoReviewPanel
quit
)",
                [&](const std::string&) {
                    over = drawnOver(app.engine(), "ShareSavedTitle", "PhotoReviewCard");
                });
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(over);
}

TEST_F(PhotoReviewTest, TheOfferKeepsTheFinishScreenFromTakingTaps) {
    // Play Again lies partly beside the offer's card: a tap there must not start the round over
    // under the offer.
    const std::string failure = app.run(std::string(kToThePhoto) + R"(tap-at 540 1340
wait 0.5
expect-active Finish
expect-active PhotoActions
quit
)");
    EXPECT_EQ(failure, "");
}

} // namespace
