/*
 * Writes small trees into temporary folders and checks how text is found by name below a root, and
 * how the data and cache folders are chosen. Explicit overrides come first, then absolute XDG
 * variables, then folders below HOME; with none of these the paths stay empty. The environment
 * belongs to the whole process, so the tests that change it copy the old values first and put them
 * back at the end.
 */
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <cstdlib>
#include <fstream>

namespace {

// Missing parent folders are made first, and binary mode keeps "\r\n" as two bytes on every
// platform. The stream is a temporary, so the file is flushed and closed before the function
// returns.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ResourcesTest, FindsTextByNameWithOrWithoutExtension) {
    testkit::TempFolder folder;
    writeFile(folder.path() / "TXTs" / "01_TEM_GEN.txt", "1|a|b\r\n");
    writeFile(folder.path() / "content" / "data.json", "{}");
    engine::Resources resources(folder.path());
    EXPECT_EQ(resources.text("TXTs/01_TEM_GEN"), "1|a|b\r\n"); // bytes as they are
    EXPECT_EQ(resources.text("TXTs/01_TEM_GEN.txt"), "1|a|b\r\n");
    EXPECT_EQ(resources.text("content/data"), "{}");
    EXPECT_FALSE(resources.text("TXTs/missing"));
}

TEST(ResourcesTest, NamesCannotLeaveTheAssetsFolder) {
    testkit::TempFolder folder;
    writeFile(folder.path() / "secret.txt", "no");
    writeFile(folder.path() / "assets" / "ok.txt", "yes");
    engine::Resources resources(folder.path() / "assets");
    EXPECT_EQ(resources.text("ok"), "yes");
    // "../secret" would lead to secret.txt, which exists, so an empty result shows a refusal and
    // not a missing file. "a/../../secret" aims at the same file with the parent steps behind a
    // folder name.
    for (const char* name : {"../secret", "/etc/passwd", "", "a/../../secret"}) {
        EXPECT_FALSE(resources.text(name)) << name;
    }
}

TEST(ResourcesTest, DefaultRootHoldsTheShippedQuestionFolder) {
    EXPECT_TRUE(std::filesystem::is_directory(engine::Resources::defaultRoot()));
}

TEST(PathsTest, OverridesWinAndFoldersAreCreated) {
    testkit::TempFolder folder;
    // The first override is the data folder and the second the cache folder; both are taken as
    // given, without a "partygame" folder below them.
    engine::Paths paths = engine::Paths::resolve({folder.path() / "d", folder.path() / "c"});
    EXPECT_EQ(paths.persistentData(), folder.path() / "d");
    EXPECT_EQ(paths.temporaryCache(), folder.path() / "c");
    EXPECT_TRUE(paths.ensureExist());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "d"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "c"));
}

TEST(PathsTest, XdgVariablesAreFollowed) {
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    // The values are copied before the first setenv, which may invalidate what getenv returned.
    // After that the two pointers serve only to tell whether a variable was set at all.
    std::string keptData = oldData ? oldData : "", keptCache = oldCache ? oldCache : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    ::setenv("XDG_CACHE_HOME", "/tmp/xdg-cache", 1);
    engine::Paths paths = engine::Paths::resolve({});
    EXPECT_EQ(paths.persistentData(), std::filesystem::path("/tmp/xdg-data/partygame"));
    EXPECT_EQ(paths.temporaryCache(), std::filesystem::path("/tmp/xdg-cache/partygame"));
    // Relative values are ignored: the folders below HOME are taken instead.
    const char* home = std::getenv("HOME");
    if (home && *home) {
        ::setenv("XDG_DATA_HOME", "xdg-data", 1);
        ::setenv("XDG_CACHE_HOME", "./xdg-cache", 1);
        paths = engine::Paths::resolve({});
        EXPECT_EQ(paths.persistentData(), std::filesystem::path(home) / ".local/share/partygame");
        EXPECT_EQ(paths.temporaryCache(), std::filesystem::path(home) / ".cache/partygame");
    }
    oldData ? ::setenv("XDG_DATA_HOME", keptData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldCache ? ::setenv("XDG_CACHE_HOME", keptCache.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
}

TEST(PathsTest, WithoutAbsoluteHomeOrXdgFoldersNothingIsMadeUp) {
    // The optional keeps an unset variable apart from one set to an empty string, so that the loop
    // at the end can restore either state.
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::unsetenv("HOME");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    ::unsetenv("XDG_CACHE_HOME");
    // HOME is gone, the data variable is relative and the cache variable is unset, so neither
    // folder has an absolute base.
    const engine::Paths paths = engine::Paths::resolve({});
    EXPECT_TRUE(paths.persistentData().empty());
    EXPECT_TRUE(paths.temporaryCache().empty());
    EXPECT_NE(paths.missing().find("--data-dir"), std::string::npos);
    ::setenv("HOME", "/home/player", 1);
    // An absolute HOME is enough for both folders: the relative data variable is still set but
    // ignored, so nothing is reported as missing.
    EXPECT_EQ(engine::Paths::resolve({}).temporaryCache(),
              std::filesystem::path("/home/player/.cache/partygame"));
    EXPECT_EQ(engine::Paths::resolve({}).missing(), "");
    for (const Saved& s : saved) {
        s.value ? ::setenv(s.name, s.value->c_str(), 1) : ::unsetenv(s.name);
    }
}

} // namespace
