/*
 * Checks that the system's font lookup gives usable files and that a file can be mapped into
 * memory whole. The lookup test depends on the fonts installed on the machine, while the mapping
 * test writes its own files in a temporary folder.
 */
#include "engine/render/FontPaths.hpp"

#include "engine/render/MappedFile.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::render::FontPaths;
using engine::render::MappedFile;

// The fonts scripts/setup installs are found by fontconfig, each a file of its own kind.
TEST(FontPathsTest, FontconfigFindsEveryFaceTheGameDrawsWith) {
    const FontPaths paths = FontPaths::system();
    for (const auto* path : {&paths.latin, &paths.latinBold, &paths.chinese, &paths.emoji}) {
        ASSERT_FALSE(path->empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(*path)) << path->string();
    }
    EXPECT_NE(paths.latin, paths.latinBold);
    EXPECT_NE(paths.latin, paths.chinese);
    EXPECT_NE(paths.emoji, paths.chinese);
}

TEST(MappedFileTest, MapsAFileWholeAndIsEmptyForWhatCannotBeMapped) {
    testkit::TempFolder folder;
    const auto file = folder.path() / "font.bin";
    {
        // The inner scope closes the stream, so the bytes are in the file before it is mapped.
        std::ofstream out(file, std::ios::binary);
        out << "glyphs";
    }
    MappedFile mapped(file);
    ASSERT_EQ(mapped.size(), 6u);
    EXPECT_EQ(std::memcmp(mapped.data(), "glyphs", 6), 0);
    MappedFile moved = std::move(mapped);
    // Reading the moved-from object is intended: a move must leave it empty, with the mapping held
    // by the new owner alone.
    EXPECT_TRUE(mapped.empty());
    EXPECT_EQ(moved.size(), 6u);

    // Creates a file of zero length. It, a missing file, a folder and an empty path must all give
    // an empty mapping and not throw.
    std::ofstream(folder.path() / "empty.bin").close();
    EXPECT_TRUE(MappedFile(folder.path() / "empty.bin").empty());
    EXPECT_TRUE(MappedFile(folder.path() / "missing.bin").empty());
    EXPECT_TRUE(MappedFile(folder.path()).empty());
    EXPECT_TRUE(MappedFile(std::filesystem::path()).empty());
}

} // namespace
