/*
 * Shares pictures through the desktop share sheet and looks at the files that end up in its
 * folder. A successful share writes a picture and a text with the same stem, reports the picture's
 * path in the outcome and names both files in the log. The tests cover that pairing, repeated
 * shares, the removal of old ones and a picture that cannot be copied. The helpers read the folder
 * directly, so the results do not rest on the sheet's own word.
 */
#include "engine/Log.hpp"
#include "platform/DesktopShareSheet.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

std::string readAll(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on file. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           const std::string& extension) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With an error code a folder that does not exist gives an empty list instead of an exception,
    // which the check after a failed share may need. The entries come in no particular order.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class DesktopShareSheetTest : public ::testing::Test {
protected:
    DesktopShareSheetTest() {
        log.setEcho(false);
        log.setCapture(true);
    }

    testkit::TempFolder folder;
    engine::Log log;
    // Built from the folder above and handed to the sheet below, so the three must stay in this
    // order. Neither "data" nor "share" is made here; the sheet has to create them.
    std::filesystem::path shareFolder = folder.path() / "data" / "share";
    platform::DesktopShareSheet sheet{shareFolder, log};
};

TEST_F(DesktopShareSheetTest, PictureAndTextLandInTheShareFolder) {
    const auto picture = folder.path() / "shared img.png";
    // Not a real picture, just bytes that are easy to compare: the sheet copies the file without
    // decoding it. The escape ends after 89 because P is not a hex digit.
    std::ofstream(picture, std::ios::binary) << "\x89PNG picture bytes";

    const platform::ShareOutcome outcome =
        sheet.share({picture, "Party night", "Hello\nFree download:\nhttps://x.test", ""});

    const auto pictures = filesIn(shareFolder, ".png");
    const auto texts = filesIn(shareFolder, ".txt");
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(readAll(pictures[0]), "\x89PNG picture bytes");
    // The shared stem is what ties a text to its picture.
    EXPECT_EQ(pictures[0].stem(), texts[0].stem());
    // The text is the message as it would be pasted; the subject stays out of it.
    EXPECT_EQ(readAll(texts[0]), "Hello\nFree download:\nhttps://x.test\n");
    EXPECT_TRUE(outcome.handedOver);
    EXPECT_EQ(outcome.savedPicture, pictures[0]);
    EXPECT_TRUE(log.contains("Party night"));
    EXPECT_TRUE(log.contains(pictures[0].filename().string()));
    EXPECT_TRUE(log.contains(texts[0].filename().string()));
}

TEST_F(DesktopShareSheetTest, TwoSharesKeepTwoPictures) {
    const auto picture = folder.path() / "shared img.png";
    std::ofstream(picture, std::ios::binary) << "first";
    sheet.share({picture, "s", "t", ""});
    // Same file name, new content, and hardly any time between the shares: a name taken from the
    // source or from the second alone would overwrite the first picture.
    std::ofstream(picture, std::ios::binary | std::ios::trunc) << "second";
    sheet.share({picture, "s", "t", ""});
    EXPECT_EQ(filesIn(shareFolder, ".png").size(), 2u);
}

TEST_F(DesktopShareSheetTest, OnlyTheLatestSharesAreKept) {
    const auto picture = folder.path() / "p.png";
    std::ofstream(picture, std::ios::binary) << "\x89PNG";
    std::filesystem::create_directories(shareFolder);
    // Has the extension of the sheet's own texts but was not written by it, so the removal of old
    // shares must pass it over.
    std::ofstream(shareFolder / "notes.txt") << "the player's own file";
    platform::ShareOutcome last;
    // Five more than are kept, so five pairs have to go.
    const std::size_t shares = platform::DesktopShareSheet::kKeptShares + 5;
    for (std::size_t i = 0; i < shares; ++i) {
        last = sheet.share({picture, "s", "t" + std::to_string(i), ""});
    }
    const auto pictures = filesIn(shareFolder, ".png");
    EXPECT_EQ(pictures.size(), platform::DesktopShareSheet::kKeptShares);
    // One more than the pictures, because notes.txt is counted too.
    EXPECT_EQ(filesIn(shareFolder, ".txt").size(), platform::DesktopShareSheet::kKeptShares + 1);
    // The newest share must not fall to the clean-up, since its path has just been given to the
    // caller.
    EXPECT_TRUE(std::filesystem::exists(last.savedPicture));
    EXPECT_TRUE(std::filesystem::exists(shareFolder / "notes.txt"));
}

TEST_F(DesktopShareSheetTest, MissingPictureIsReportedAndNothingIsWritten) {
    const platform::ShareOutcome outcome = sheet.share({folder.path() / "nope.png", "s", "t", ""});
    EXPECT_FALSE(outcome.handedOver);
    EXPECT_TRUE(outcome.savedPicture.empty());
    EXPECT_TRUE(log.contains("share: cannot copy"));
    // A text without its picture would be half a share, so a failed copy must not leave one
    // behind.
    EXPECT_TRUE(filesIn(shareFolder, ".txt").empty());
}

TEST_F(DesktopShareSheetTest, NoAppCanBeAddressed) {
    EXPECT_FALSE(sheet.isAppInstalled("com.whatsapp", "com.whatsapp.Main"));
}

} // namespace
