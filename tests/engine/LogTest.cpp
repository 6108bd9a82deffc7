/*
 * Checks the log under several threads, its level filter and its level names. Lines go two ways:
 * to the file, and to the kept list and the listener, which is called on the main thread even for
 * lines that workers wrote. The threaded test therefore joins the workers and calls deliverPending
 * before it counts.
 */
#include "engine/Log.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using engine::Log;
using engine::LogLevel;

TEST(LogTest, WorkersWriteWholeLinesAndTheMainThreadReceivesEveryOneInOrder) {
    // The process id in the name keeps test runs at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("partygame-log-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    Log log;
    log.setEcho(false);
    log.setCapture(true);
    ASSERT_TRUE(log.openFile(file));
    const std::thread::id main = std::this_thread::get_id();
    bool listenedOffMain = false;
    std::size_t heard = 0;
    log.setListener([&](const engine::LogLine&) {
        // Remembers a single call on a wrong thread, however many right ones follow.
        listenedOffMain = listenedOffMain || std::this_thread::get_id() != main;
        ++heard;
    });

    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    std::vector<std::thread> workers;
    for (int w = 0; w < kThreads; ++w) {
        workers.emplace_back([&log, w] {
            for (int i = 0; i < kLines; ++i) {
                log.info("worker " + std::to_string(w) + " line " + std::to_string(i));
            }
        });
    }
    for (int i = 0; i < kLines; ++i) {
        log.info("main line " + std::to_string(i));
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // Hands over the worker lines that are still waiting. All workers have ended, so no line can
    // arrive after this.
    log.deliverPending();

    EXPECT_FALSE(listenedOffMain);
    // Four workers and the main thread write 500 lines each, 2500 in all.
    EXPECT_EQ(heard, static_cast<std::size_t>((kThreads + 1) * kLines));
    ASSERT_EQ(log.lines().size(), static_cast<std::size_t>((kThreads + 1) * kLines));
    // Holds the next expected number for each writer; a writer seen for the first time starts at
    // 0.
    std::map<std::string, int> next;
    for (const auto& line : log.lines()) {
        const std::string who = line.text.substr(0, line.text.find(" line "));
        // Lines of different writers may mix, but each writer's own numbers must rise by one
        // without gaps or repeats.
        EXPECT_EQ(line.text, who + " line " + std::to_string(next[who]++));
    }

    std::ifstream in(file);
    std::string text;
    std::size_t written = 0;
    while (std::getline(in, text)) {
        // Two lines run together or torn apart would fail here or change the count below.
        EXPECT_EQ(text.rfind("info: ", 0), 0u) << text;
        EXPECT_NE(text.find(" line "), std::string::npos) << text;
        ++written;
    }
    EXPECT_EQ(written, static_cast<std::size_t>((kThreads + 1) * kLines));
    std::filesystem::remove(file);
}

TEST(LogTest, TheMinimumLevelFiltersWhatIsWrittenOutButNotWhatIsKept) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("partygame-log-level-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    Log log;
    log.setEcho(false);
    log.setCapture(true);
    log.setMinimumLevel(LogLevel::Warning);
    ASSERT_TRUE(log.openFile(file));
    log.debug("d");
    log.info("i");
    log.warning("w");
    log.error("e");
    // The log is still open, so its lines must reach the file without waiting for it to close.
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "warning: w\nerror: e\n");
    // All four are kept, including the two below the minimum level.
    EXPECT_EQ(log.lines().size(), 4u);
    std::filesystem::remove(file);
}

TEST(LogTest, LevelsAreNamedAsTheCommandLineTakesThem) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        EXPECT_EQ(Log::levelNamed(Log::levelName(level)), level);
    }
    EXPECT_EQ(Log::levelNamed("verbose"), std::nullopt);
    // Names are matched by exact case.
    EXPECT_EQ(Log::levelNamed("INFO"), std::nullopt);
    EXPECT_EQ(Log::levelNamed(""), std::nullopt);
}

} // namespace
