/*
 * Exercises the more-games panel and its counter, online with a remote list and offline with a
 * built-in one. A test first connects, fills the holder's list, makes the panel and counter, and
 * then runs frames, during which rows are built and the count text is written. Icons take a slower
 * path: they are requested from a loopback server, handed back when the downloader is polled, and
 * passed as bytes to the picture service before a row's sprite changes. Addresses opened by a row
 * are recorded instead of reaching a browser.
 */
#include "promo/MoreGames.hpp"

#include "platform/FakeScreenCapture.hpp"
#include "platform/PictureDownloader.hpp"
#include "platform/RecordingUrlOpener.hpp"
#include "promo/CrossPromoItem.hpp"
#include "promo/FuenteCrossPromo.hpp"
#include "promo/NumberOfGames.hpp"
#include "promo/QRV_AbrirUrl.hpp"
#include "tests/platform/LoopbackServer.hpp"
#include "tests/promo/CatalogueFixture.hpp"
#include "tests/testkit/TestPictures.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace cataloguetest {
namespace {

using promo::CrossPromoItem;
using promo::MoreGames;
using promo::QRV_AbrirUrl;
using ::testing::ElementsAre;

// Holds a parsed remote list, as the game controller does.
class ListHolder : public engine::ComponentOf<ListHolder>, public promo::FuenteCrossPromo {
public:
    // Null means the list is not parsed yet, which differs from a parsed but empty one: the panel
    // keeps its size on null and shrinks to zero on empty.
    const CrossPromoItem* listaCrossPromo() const override { return parsed ? &list : nullptr; }
    CrossPromoItem list;
    bool parsed = true;
};

// The more-games panel, online or offline, with a loopback server for the icons, a picture
// downloader polled every frame and the address opener recorded.
class MoreGamesTest : public CatalogueFixture {
protected:
    static const engine::Color kOne, kTwo, kThree;

    MoreGamesTest() {
        // The two fakes are registered under their interface types, so code asking for the
        // interface gets them. The fixture keeps its own shared pointers to inspect what they
        // recorded.
        engine().services().set<platform::ScreenCapture>(pictures);
        engine().services().set<platform::UrlOpener>(opener);
        engine().services().set(downloader);
        holder = &engine().createObject("ControlaJuego").addComponent<ListHolder>();
        rowTemplate = &engine::ui::createUiObject(engine(), "MoreGamesButton", *templates);
        rowTemplate->addComponent<engine::ui::Image>();
        auto& parts = rowTemplate->addComponent<QRV_AbrirUrl>();
        GameObject& icon = engine::ui::createUiObject(engine(), "Icon", *rowTemplate);
        // The sprite name marks an icon that has not arrived; the download test waits for it to
        // change.
        parts.IconImage =
            icon.addComponent<engine::ui::Image>(engine::Color::white(), "placeholder");
        parts.nameText = engine::ui::createUiObject(engine(), "Name", *rowTemplate)
                             .addComponent<engine::ui::Text>();
    }

    // Connectivity is set before the manager is made and started. The tests call this before
    // panel(), so the panel finds the connection state already settled.
    void connect(bool online) {
        setOnline(online);
        manager();
        started();
    }

    // The .invalid domain is reserved and never resolves, so rows made with the default address
    // cannot pick up an icon from the network.
    void remote(int entries, const std::string& iconUrl = "https://icons.invalid/x.png") {
        for (int i = 0; i < entries; ++i) {
            holder->list.crossItems.push_back({"Game " + std::to_string(i), iconUrl,
                                               "https://store.example/game" + std::to_string(i)});
        }
    }

    MoreGames& panel() {
        engine::Engine::BuildScope scope(engine());
        GameObject& o = engine::ui::createUiObject(engine(), "MoreGames", canvas);
        // An arbitrary height that no row count here produces. Seeing 777 later proves the panel
        // left its size alone; 0 proves it wrote one.
        o.rect().sizeDelta = {0, 777};
        auto& grid = o.addComponent<engine::ui::GridLayoutGroup>();
        // A row takes 180 plus 20 spacing, so the height checks multiply the number of rows by
        // 200.
        grid.cellSize = {900, 180};
        grid.spacing = {0, 20};
        auto& more = o.addComponent<MoreGames>();
        more.buttonPrefab = *rowTemplate;
        more.color1 = kOne;
        more.color2 = kTwo;
        more.color3 = kThree;
        more.notInternet = {{"Offline A", "https://store.example/a", "offline_a"},
                            {"Offline B", "https://store.example/b", "offline_b"},
                            {"Offline C", "https://store.example/c", "offline_c"},
                            {"Offline D", "https://store.example/d", "offline_d"}};
        return more;
    }

    engine::ui::Text& counter() {
        engine::Engine::BuildScope scope(engine());
        GameObject& o = engine::ui::createUiObject(engine(), "Count", canvas);
        // The question mark stays until a count is written, which separates "nothing written" from
        // a count of 0.
        auto& text = o.addComponent<engine::ui::Text>("?");
        o.addComponent<promo::NumberOfGames>().numberOfGamesText = text;
        return text;
    }

    // Turns each row's tint into 1, 2 or 3, or 0 for a colour that is none of the panel's three,
    // so the whole pattern can be compared at once. It reads the image on the row itself, not the
    // icon below it.
    std::vector<int> colours(const MoreGames& more) const {
        std::vector<int> which;
        for (std::size_t i = 0; i < more.gameObject().childCount(); ++i) {
            const engine::Color c =
                more.gameObject().child(i).getComponent<engine::ui::Image>()->color;
            which.push_back(c == kOne ? 1 : c == kTwo ? 2 : c == kThree ? 3 : 0);
        }
        return which;
    }

    QRV_AbrirUrl& row(const MoreGames& more, std::size_t i) const {
        return *more.gameObject().child(i).getComponent<QRV_AbrirUrl>();
    }

    // Frames, the downloads handed back in each, until `done` or about ten seconds.
    template <class Done>
    void until(Done done) {
        // Running out of time is not a failure here; the function just returns, and the caller's
        // next expectation decides the test.
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Polled before the frames run, so a finished download is handed over first and the
            // same round's frames can act on it.
            downloader->poll();
            frames();
        }
    }

    std::shared_ptr<platform::FakeScreenCapture> pictures =
        std::make_shared<platform::FakeScreenCapture>();
    std::shared_ptr<platform::RecordingUrlOpener> opener =
        std::make_shared<platform::RecordingUrlOpener>(engine().log());
    // Member initialisers run before the constructor body, so the downloader and both fakes exist
    // by the time they are registered as services.
    std::shared_ptr<platform::PictureDownloader> downloader =
        std::make_shared<platform::PictureDownloader>(
            t.folder() / "cache" / "pictures",
            platform::PictureDownloader::Limits{std::chrono::milliseconds(3000), 64 * 1024, 512});
    ListHolder* holder = nullptr;
    GameObject* rowTemplate = nullptr;
};

const engine::Color MoreGamesTest::kOne = engine::Color::hex(0xFF0000);
const engine::Color MoreGamesTest::kTwo = engine::Color::hex(0x00FF00);
const engine::Color MoreGamesTest::kThree = engine::Color::hex(0x0000FF);

TEST_F(MoreGamesTest, OnlineAnEmptyRemoteListGivesNoRowsNoHeightAndACountOfZero) {
    connect(true);
    auto& more = panel();
    auto& count = counter();
    frames();
    EXPECT_EQ(more.gameObject().childCount(), 0u);
    EXPECT_EQ(more.height, 0);
    EXPECT_EQ(more.gameObject().rect().sizeDelta.y, 0);
    EXPECT_EQ(count.text, "0");
}

TEST_F(MoreGamesTest, OnlineEightGamesAreTintedByACycleOfSevenAndTakeEightRows) {
    connect(true);
    remote(8);
    auto& more = panel();
    auto& count = counter();
    frames();
    // The row number modulo seven picks the tint: 0 gives the first colour, 1 the second, 2 to 6
    // the third. Row 7 wraps to 0 and is tinted like row 0.
    EXPECT_THAT(colours(more), ElementsAre(1, 2, 3, 3, 3, 3, 3, 1));
    EXPECT_FLOAT_EQ(more.c, 200);
    EXPECT_FLOAT_EQ(more.height, 8 * 200);
    // Eight rows of 200 replace the 777 set by panel(), while the width of 0 is kept.
    EXPECT_EQ(more.gameObject().rect().sizeDelta, (engine::Vec2{0, 1600}));
    EXPECT_EQ(count.text, "8");
    EXPECT_EQ(row(more, 7).nameText->text, "Game 7");
    row(more, 7).AbrirUrl();
    EXPECT_THAT(opener->opened, ElementsAre("https://store.example/game7"));

    // The list shrinks after the rows were built; the counter reads it again in later frames.
    holder->list.crossItems.pop_back();
    frames();
    EXPECT_EQ(count.text, "7") << "the count follows the list";
}

TEST_F(MoreGamesTest, OfflineTheBuiltInListIsShownAndTheCountSaysThree) {
    connect(false);
    // Filled although offline, to show that these eight entries reach neither the rows nor the
    // count.
    remote(8);
    auto& more = panel();
    auto& count = counter();
    frames();
    ASSERT_EQ(more.gameObject().childCount(), 4u);
    EXPECT_THAT(colours(more), ElementsAre(1, 2, 3, 3));
    // A built-in entry names its sprite directly, so its icon is there without a download.
    EXPECT_EQ(row(more, 1).IconImage->sprite, "offline_b");
    EXPECT_EQ(row(more, 1).direccionUrl, "https://store.example/b");
    EXPECT_EQ(more.height, 4 * 200);
    // Offline the text follows neither list: there are eight remote entries and four rows, and it
    // reads 3.
    EXPECT_EQ(count.text, "3");
}

// Family mode leaves the adult games out of both lists and out of the count; off, they are back.
class MoreGamesFamilyTest : public MoreGamesTest,
                            public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(MoreGamesFamilyTest, AdultGamesAreLeftOutOfTheListAndTheCount) {
    const auto [online, family] = GetParam();
    connect(online);
    // Ages 3 and 16 stay below the adult limit of 18, so family mode drops only the middle entry,
    // and the remaining names must keep their order.
    holder->list.crossItems = {{"Kids", "🧸", "https://store.example/kids", 3},
                               {"Night", "🍸", "https://store.example/night", 18},
                               {"Teens", "🎸", "https://store.example/teens", 16}};
    auto& more = panel();
    more.hideAdult = family;
    // Built-in entries carry a flag instead of an age; marking the third makes "Offline C" the one
    // that family mode leaves out.
    more.notInternet[2].adult = true;
    auto& count = counter();
    // The panel and the counter each have their own setting. Both must be set, and before the
    // first frames, or the rows and the number would disagree.
    count.gameObject().getComponent<promo::NumberOfGames>()->hideAdult = family;
    frames();
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < more.gameObject().childCount(); ++i) {
        shown.push_back(row(more, i).nameText->text);
    }
    using Names = std::vector<std::string>;
    if (online) {
        EXPECT_EQ(shown, (family ? Names{"Kids", "Teens"} : Names{"Kids", "Night", "Teens"}));
        EXPECT_EQ(count.text, family ? "2" : "3");
    } else {
        EXPECT_EQ(shown, (family ? Names{"Offline A", "Offline B", "Offline D"}
                                 : Names{"Offline A", "Offline B", "Offline C", "Offline D"}));
    }
    // Hidden games leave no gap: online in family mode two rows remain and the height is 400, not
    // 600.
    EXPECT_FLOAT_EQ(more.height, static_cast<float>(shown.size()) * 200);
}

// Two booleans combined give four runs. The first is the connection and the second family mode, in
// the order GetParam() is unpacked.
INSTANTIATE_TEST_SUITE_P(OnlineOrNotFamilyOrNot, MoreGamesFamilyTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(MoreGamesTest, OnlineBeforeTheListIsParsedNothingIsMadeAndTheSizeStays) {
    connect(true);
    holder->parsed = false;
    auto& more = panel();
    auto& count = counter();
    frames();
    EXPECT_EQ(more.gameObject().childCount(), 0u);
    // The height from panel() survives, unlike with an empty list, and the counter keeps its
    // question mark.
    EXPECT_EQ(more.gameObject().rect().sizeDelta.y, 777);
    EXPECT_EQ(count.text, "?");
}

TEST_F(MoreGamesTest, IconsArriveFromTheNetworkAndAFailedOneKeepsThePlaceholder) {
    testkit::LoopbackServer good("/good.png");
    good.serve(testkit::reply(testkit::pngPicture(32, 32)));
    testkit::LoopbackServer bad("/bad.png");
    bad.serve(testkit::reply("<html>not a picture</html>"));
    connect(true);
    // One entry for each outcome: a real PNG, a reply that is not a picture, and an address that
    // is neither http nor https.
    holder->list.crossItems = {{"Good", good.url(), "https://store.example/good"},
                               {"Bad", bad.url(), "https://store.example/bad"},
                               {"Refused", "file:///etc/passwd", "https://store.example/x"}};
    auto& more = panel();
    frames();
    EXPECT_EQ(row(more, 0).IconImage->sprite, "placeholder") << "until it arrives";
    until([&] { return row(more, 0).IconImage->sprite != "placeholder"; });
    // The sprite name is derived from the icon's address, so the expected value is computed with
    // the same function.
    EXPECT_EQ(row(more, 0).IconImage->sprite, QRV_AbrirUrl::iconSprite(good.url()));
    // One load only: the HTML reply is not passed on as a picture, and the bytes that are must
    // match what the server sent.
    ASSERT_EQ(pictures->loaded.size(), 1u);
    EXPECT_EQ(pictures->loaded[0].second, testkit::pngPicture(32, 32));
    // Waits for both failures to be logged. Checked sooner, the placeholders could still be there
    // just because the downloads had not ended.
    until([&] { return t.logHas("icon of Bad") && t.logHas("icon of Refused"); });
    EXPECT_EQ(row(more, 1).IconImage->sprite, "placeholder");
    EXPECT_EQ(row(more, 2).IconImage->sprite, "placeholder");
    EXPECT_TRUE(t.logHas("icon of Bad: not a PNG or JPEG picture"));
    EXPECT_TRUE(t.logHas("not an http or https address"));
    row(more, 1).AbrirUrl();
    EXPECT_THAT(opener->opened, ElementsAre("https://store.example/bad"))
        << "a button without its icon still opens its address";
}

} // namespace
} // namespace cataloguetest
