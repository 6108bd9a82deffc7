// The catalogue's filters and the more-games share button with larger text, laid out by the
// renderer's fonts: what the layout audit lets through but a player would see as unfinished.
#include "app/App.hpp"
#include "app/DriverScript.hpp"
#include "app/Options.hpp"
#include "app/PlatformServices.hpp"
#include "app/Presentation.hpp"
#include "app/ScriptDriver.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/ReadingSettings.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using Rect = engine::render::RectF;

// Where the named objects are at each stop of a tour of the party menu's two promotion panels.
std::map<std::string, std::map<std::string, Rect>> tour(int languageIndex, const char* language,
                                                        int textStep) {
    testkit::TestEngine t;
    app::Options options;
    options.headless = true;
    options.offline = true;
    std::unique_ptr<app::Presentation> presentation =
        app::Presentation::create(t.engine(), options);
    app::PlatformServices services(t.engine(), options);
    app::registerScenes(t.engine());
    t->prefs().setInt("IDIOMA", languageIndex);
    t->prefs().setInt(platform::reading::kTextKey, textStep);
    platform::reading::apply(t.engine());
    const std::string script = std::string("wait 5.5\ntap FirstLanguage_") + language +
                               "\nwait 2.8\ntap AcceptPolicyButton\nwait 1.5\n"
                               "tap OurGamesButton\nwait 2\nshot catalogue\nback\nwait 1\n"
                               "tap MoreGamesButton\nwait 1.5\nshot more\nquit\n";
    const char* names[] = {"FilterAll",           "FilterFree",        "FilterPaid",
                           "FilterPaidLabel",     "ShareGameButton",   "ShareGameButtonLabel",
                           "ShareGameButtonIcon", "CatalogueGamePrice"};
    std::map<std::string, std::map<std::string, Rect>> at;
    app::ScriptDriver driver(t.engine(), app::DriverScript::parse(script),
                             [&](const std::filesystem::path& file) {
                                 auto* ui = t->services().get<engine::ui::UiSystem>();
                                 ui->layout();
                                 for (const char* name : names) {
                                     if (const engine::GameObject* o = t->find(name)) {
                                         if (const auto rect = ui->screenRect(*o)) {
                                             at[file.stem().string()][name] = *rect;
                                         }
                                     }
                                 }
                                 return true;
                             });
    t->loadScene("party");
    while (driver.beforeFrame()) {
        t.step();
    }
    EXPECT_EQ(driver.failure(), "");
    return at;
}

TEST(PromoLargerText, FiltersStayAlikeInHeightAndTheShareLabelKeepsToOneLine) {
    // Spanish "De pago" broke into two lines on a taller button; German "Kostenpflichtig", the
    // share label and the first game's Italian price ("A PAGAMENTO") did likewise.
    for (const auto& [index, code] : {std::pair{0, "es"}, std::pair{3, "de"}, std::pair{5, "it"}}) {
        SCOPED_TRACE(code);
        const auto plain = tour(index, code, 0);
        const auto larger = tour(index, code, 2);
        const auto& filters = larger.at("catalogue");
        ASSERT_EQ(filters.count("FilterPaid"), 1u);
        EXPECT_NEAR(filters.at("FilterAll").h, filters.at("FilterPaid").h, 1);
        EXPECT_NEAR(filters.at("FilterFree").h, filters.at("FilterPaid").h, 1);
        EXPECT_LT(filters.at("CatalogueGamePrice").h,
                  1.6f * plain.at("catalogue").at("CatalogueGamePrice").h)
            << "one line";
        // The share button keeps its plain height, so its icon stays level with its label.
        const auto& share = larger.at("more");
        const Rect& plainShare = plain.at("more").at("ShareGameButton");
        EXPECT_NEAR(share.at("ShareGameButton").h, plainShare.h, 1);
        EXPECT_GT(share.at("ShareGameButton").w, plainShare.w);
        const Rect& icon = share.at("ShareGameButtonIcon");
        const Rect& button = share.at("ShareGameButton");
        EXPECT_NEAR(icon.y + icon.h / 2, button.y + button.h / 2, 2);
    }
}

} // namespace
