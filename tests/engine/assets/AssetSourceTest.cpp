/*
 * Runs one set of promises against two asset sources, the plain file reader and the SDL loader, so
 * that either can stand behind the resources. Each test gets a fresh temporary folder, a capturing
 * log and a source made by the current parameter's factory. A failed read gives an empty optional
 * and a log line with the path and the reason. The tests at the end cover what the SDL loader
 * alone offers: streams over files and over memory.
 */
#include "engine/Log.hpp"
#include "engine/PlainFileAssets.hpp"
#include "engine/Resources.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <functional>

namespace {

// Binary mode keeps line ends and zero bytes as given, so sizes on disk match the string, and the
// file is closed when the statement ends.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

using MakeSource = std::function<std::unique_ptr<engine::AssetSource>(engine::Log&)>;

// Couples a factory with the name under which its tests appear; the factory takes the log because
// each fixture has its own.
struct SourceKind {
    const char* name;
    MakeSource make;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const SourceKind& kind, std::ostream* out) {
    *out << kind.name;
}

// The core's plain files and the SDL loader keep the same promises.
class AssetSourceTest : public ::testing::TestWithParam<SourceKind> {
protected:
    void SetUp() override {
        log.setEcho(false);
        log.setCapture(true);
        source = GetParam().make(log);
    }

    testkit::TempFolder folder;
    // Declared before the source, which is built on it, so that it is destroyed after it.
    engine::Log log;
    std::unique_ptr<engine::AssetSource> source;
};

TEST_P(AssetSourceTest, ReadsWholeFilesUpToTheirLimit) {
    // The explicit length of 5 keeps the zero byte, at which a plain C string would end. With the
    // 200000 bytes behind it the file has 200005.
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(200000, 'x');
    writeFile(folder.path() / "data.bin", bytes);
    writeFile(folder.path() / "empty.txt", "");
    EXPECT_EQ(source->read(folder.path() / "data.bin", bytes.size()), bytes);
    // An empty file is a successful read of nothing, which differs from the empty optional of a
    // failure.
    EXPECT_EQ(source->read(folder.path() / "empty.txt", 10), "");
    EXPECT_TRUE(log.lines().empty());

    // The limit is inclusive: the exact size passed above, and one byte less refuses the whole
    // file instead of cutting it short.
    EXPECT_FALSE(source->read(folder.path() / "data.bin", bytes.size() - 1));
    EXPECT_TRUE(log.contains("assets: cannot read " + (folder.path() / "data.bin").string() +
                             ": 200005 bytes, more than the limit of 200004"));
}

TEST_P(AssetSourceTest, MissingFilesAndFoldersAreNoAssets) {
    std::filesystem::create_directories(folder.path() / "folder");
    // A folder gets the same answer and the same log line as a name that does not exist.
    for (const char* name : {"missing.txt", "folder"}) {
        const auto file = folder.path() / name;
        EXPECT_FALSE(source->exists(file)) << name;
        EXPECT_FALSE(source->read(file, 100)) << name;
        EXPECT_TRUE(log.contains("assets: cannot read " + file.string() + ": no such file"))
            << name;
    }
}

TEST_P(AssetSourceTest, ListsEveryFileBelowAFolderSorted) {
    writeFile(folder.path() / "b.txt", "");
    writeFile(folder.path() / "a" / "z.png", "");
    writeFile(folder.path() / "a" / "deeper" / "c.json", "");
    std::filesystem::create_directories(folder.path() / "empty");
    // Paths are relative to the folder asked for and use forward slashes. The empty folder leaves
    // no entry, and a missing one gives an empty list.
    EXPECT_EQ(source->list(folder.path()),
              (std::vector<std::string>{"a/deeper/c.json", "a/z.png", "b.txt"}));
    EXPECT_TRUE(source->list(folder.path() / "missing").empty());
}

TEST_P(AssetSourceTest, ResourcesReadTheirTextsThroughIt) {
    writeFile(folder.path() / "TXTs" / "q.txt", "1|a\n");
    writeFile(folder.path() / "TXTs" / "huge.txt", std::string(5 * 1024 * 1024, 'x'));
    // Ownership moves from the fixture to a shared pointer, so source is null from here on.
    std::shared_ptr<const engine::AssetSource> shared = std::move(source);
    const engine::Resources resources(folder.path(), shared);
    EXPECT_EQ(&resources.source(), shared.get());
    EXPECT_EQ(resources.text("TXTs/q"), "1|a\n");
    // The file has 5 * 1024 * 1024 = 5242880 bytes, above the 4194304 allowed for texts; Resources
    // passes the source's refusal on as an empty result.
    EXPECT_FALSE(resources.text("TXTs/huge"));
    EXPECT_TRUE(log.contains("huge.txt: 5242880 bytes, more than the limit of 4194304"));
}

// The last argument turns the kind's name into the test's suffix, so names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, AssetSourceTest,
    ::testing::Values(SourceKind{"PlainFiles",
                                 [](engine::Log& log) {
                                     return std::make_unique<engine::PlainFileAssets>(&log);
                                 }},
                      SourceKind{"SdlLoader",
                                 [](engine::Log& log) {
                                     return std::make_unique<engine::assets::AssetLoader>(log);
                                 }}),
    [](const ::testing::TestParamInfo<SourceKind>& kind) { return std::string(kind.param.name); });

TEST(AssetLoaderTest, StreamsAreRefusedPastTheirLimitAndReadAtTheCallersPace) {
    testkit::TempFolder folder;
    engine::Log log;
    log.setEcho(false);
    log.setCapture(true);
    const engine::assets::AssetLoader loader(log);
    writeFile(folder.path() / "music.ogg", "0123456789");

    // The limit equals the file's size, which is still allowed; 9 further down is not.
    engine::assets::RwopsPtr stream = loader.open(folder.path() / "music.ogg", 10);
    ASSERT_TRUE(stream);
    EXPECT_EQ(SDL_RWsize(stream.get()), 10);
    // Zero filled and one longer than the read, so the three bytes end in a terminator for the
    // string comparison.
    char first[4] = {};
    ASSERT_EQ(SDL_RWread(stream.get(), first, 1, 3), 3u);
    EXPECT_STREQ(first, "012");

    EXPECT_FALSE(loader.open(folder.path() / "music.ogg", 9));
    EXPECT_TRUE(log.contains("music.ogg: 10 bytes, more than the limit of 9"));
    EXPECT_FALSE(loader.open(folder.path() / "none.ogg", 100));
    EXPECT_TRUE(log.contains("none.ogg: no such file"));
}

TEST(AssetLoaderTest, MemoryStreamsReadTheBytesInPlace) {
    const std::string bytes = "mapped font";
    // The stream reads straight from the string's memory, so the string must outlive it and stay
    // unchanged.
    engine::assets::RwopsPtr stream =
        engine::assets::AssetLoader::overMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(stream);
    EXPECT_EQ(SDL_RWsize(stream.get()), static_cast<Sint64>(bytes.size()));
    char read[6] = {};
    SDL_RWread(stream.get(), read, 1, 6);
    EXPECT_EQ(std::string(read, 6), "mapped");
    // No bytes or no pointer gives a null stream, not an empty one, so callers have to test the
    // result.
    EXPECT_FALSE(engine::assets::AssetLoader::overMemory(bytes.data(), 0));
    EXPECT_FALSE(engine::assets::AssetLoader::overMemory(nullptr, 4));
}

} // namespace
