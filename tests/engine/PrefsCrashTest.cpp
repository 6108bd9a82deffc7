/*
 * Forks a child that writes to an engine::Prefs store, kills it after a random few milliseconds,
 * then reopens the store in the parent and checks what survived. The child sends a number through
 * a pipe after a write has returned, so the parent can work out what the store must hold without
 * sharing memory with it. One test replays single writes into a model, the other looks for a batch
 * that landed in part. The store file is kept across rounds, so a round starts from what the last
 * kill left. The child must be reaped before the parent opens the store.
 */
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 40;
// Few keys, so writes soon land on keys that already hold a value, often of another kind, and
// removes find something to remove.
constexpr int kKeys = 150;
// Bounds the whole test on a slow or sanitized build; rounds left over are skipped.
constexpr auto kTimeCap = std::chrono::seconds(20);

using Value = std::variant<int, float, std::string>;
using Model = std::map<int, Value>;

// The alternative held in value must match type, because perform reads it with std::get. A Remove
// carries an int 0 that nothing reads.
struct Op {
    enum Type { Int, Float, String, Remove } type;
    int key;
    Value value;
};

// The splitmix64 step: neighbouring inputs come out unrelated, so consecutive indices pick
// scattered keys and kinds. Unsigned arithmetic wraps, which makes the result the same in parent
// and child.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A round's writes follow from the round and the index alone, so the parent knows every write the
// child made from how many it acknowledged.
Op opAt(int round, std::uint32_t index) {
    // Round in the upper half and index in the lower keep the inputs distinct: round 1, index 2
    // gives 0x100000002.
    const std::uint64_t h = mix((static_cast<std::uint64_t>(round) << 32) | index);
    const int key = static_cast<int>(h % kKeys);
    // Carries the round, so a value left over from an older round does not pass for a new one:
    // round 3, index 17 gives 3000017. The largest possible, 39 million plus the writer's limit of
    // 10 million, still fits an int.
    const int value = round * 1'000'000 + static_cast<int>(index);
    // Takes the kind from the upper bits, apart from the low ones that weigh on the key. Of
    // sixteen outcomes two are strings, one a float, one a remove and twelve ints.
    switch ((h >> 32) % 16) {
    case 0:
    case 1:
        return {Op::String, key, "s" + std::to_string(value) + " ✓"};
    case 2:
        return {Op::Float, key, static_cast<float>(index) + 0.5f};
    case 3:
        return {Op::Remove, key, 0};
    default:
        return {Op::Int, key, value};
    }
}

std::string keyName(int key) {
    return "k" + std::to_string(key);
}

// Does to the model what perform does to the store. Erasing an absent key changes nothing, just as
// removing one from the store must not.
void record(Model& model, const Op& op) {
    if (op.type == Op::Remove) {
        model.erase(op.key);
    } else {
        model[op.key] = op.value;
    }
}

void perform(engine::Prefs& prefs, const Op& op) {
    const std::string key = keyName(op.key);
    switch (op.type) {
    case Op::Int:
        prefs.setInt(key, std::get<int>(op.value));
        break;
    case Op::Float:
        prefs.setFloat(key, std::get<float>(op.value));
        break;
    case Op::String:
        prefs.setString(key, std::get<std::string>(op.value));
        break;
    case Op::Remove:
        prefs.remove(key);
        break;
    }
}

// An empty expectation means the key must be absent. The fallbacks -1, -1.0f and "\x01" are values
// opAt cannot produce, so a missing key or one of another kind fails the comparison. Floats are
// compared with == because both sides come from the same expression.
bool holds(const engine::Prefs& prefs, int key, const std::optional<Value>& expected) {
    const std::string name = keyName(key);
    if (!expected) {
        return !prefs.has(name);
    }
    if (const int* i = std::get_if<int>(&*expected)) {
        return prefs.getInt(name, -1) == *i;
    }
    if (const float* f = std::get_if<float>(&*expected)) {
        return prefs.getFloat(name, -1.0f) == *f;
    }
    return prefs.getString(name, "\x01") == std::get<std::string>(*expected);
}

std::optional<Value> find(const Model& model, int key) {
    const auto it = model.find(key);
    return it == model.end() ? std::nullopt : std::optional<Value>(it->second);
}

// Only what a store and a pipe need: no gtest, no return into the caller, no exit handlers.
[[noreturn]] void runWriter(const fs::path& file, int round, int ackFd) {
    int status = 0;
    try {
        engine::Log log;
        engine::Prefs prefs(file, log);
        for (std::uint32_t index = 0; index < 10'000'000; ++index) {
            // The write has to return before its index is sent. The other way round, the parent
            // could count a write that never happened; in this order at most one write is done but
            // not yet acknowledged.
            perform(prefs, opAt(round, index));
            // Four bytes are far below PIPE_BUF, so an index goes into the pipe whole or not at
            // all, even if the kill falls here.
            if (::write(ackFd, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) {
                break;
            }
        }
    } catch (...) {
        // A status the parent's check rejects, so an exception in the store fails the round
        // instead of passing for an early finish.
        status = 3;
    }
    ::_exit(status);
}

constexpr int kPanelKeys = 200;

// Writes whole panels, one batch each: panel n stores n under every key.
[[noreturn]] void runPanelWriter(const fs::path& file, int ackFd) {
    int status = 0;
    try {
        engine::Log log;
        engine::Prefs prefs(file, log);
        // Goes on after the panel found in the store: the fallback -1 makes an empty store start
        // at panel 0, and a store holding 41 starts at 42.
        const std::uint32_t first = static_cast<std::uint32_t>(prefs.getInt("panel0", -1) + 1);
        for (std::uint32_t panel = first; panel < 10'000'000; ++panel) {
            {
                // The inner scope ends the batch before the acknowledgement is sent, so an
                // acknowledged panel is a finished one.
                engine::Prefs::Batch batch(prefs);
                for (int key = 0; key < kPanelKeys; ++key) {
                    prefs.setInt("panel" + std::to_string(key), static_cast<int>(panel));
                }
            }
            // Counts from 0 in each process, as the reader expects: with first at 42, panel 44 is
            // reported as 2.
            const std::uint32_t index = panel - first;
            if (::write(ackFd, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) {
                break;
            }
        }
    } catch (...) {
        status = 3;
    }
    ::_exit(status);
}

// Kills and reaps the writer however the test leaves the round.
class Writer {
public:
    // Takes over the child and the read end of the pipe; both are released in the destructor.
    Writer(pid_t pid, int ackFd) : pid_(pid), ackFd_(ackFd) {}
    ~Writer() {
        // After killAt the pid is -1 and nothing is signalled, since the system may have given a
        // reaped pid to another process.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(ackFd_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Gathers acknowledgements until the deadline, then kills the writer and reads the rest.
    int killAt(Clock::time_point deadline, std::uint32_t& acked, bool& inOrder) {
        for (;;) {
            // Rounded down to whole milliseconds, so a remainder under one millisecond counts as
            // the deadline reached.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                break;
            }
            pollfd p{ackFd_, POLLIN, 0};
            // A timeout or an interrupted poll goes round again to the deadline check. End of
            // stream, when the child finished by itself, leaves the loop early.
            if (::poll(&p, 1, static_cast<int>(left.count())) > 0 && !drain(acked, inOrder)) {
                break;
            }
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // The child is gone and the parent has closed its own write end, so read hands out what is
        // left in the pipe and then reports end of stream. With a write end still open this loop
        // would block for good.
        while (drain(acked, inOrder)) {
        }
        return status;
    }

private:
    // False at end of stream.
    bool drain(std::uint32_t& acked, bool& inOrder) {
        char chunk[4096];
        const ssize_t n = ::read(ackFd_, chunk, sizeof chunk);
        // Interrupted before reading anything: true sends the caller round again.
        if (n < 0 && errno == EINTR) {
            return true;
        }
        if (n <= 0) {
            return false;
        }
        pending_.append(chunk, static_cast<std::size_t>(n));
        std::size_t at = 0;
        // Takes whole indices and leaves a cut one for the next read: 10 pending bytes give two
        // indices and keep 2 bytes.
        for (; at + sizeof(std::uint32_t) <= pending_.size(); at += sizeof(std::uint32_t)) {
            std::uint32_t index = 0;
            std::memcpy(&index, pending_.data() + at, sizeof index);
            // acked is both the count so far and the next index expected: after index 6 it is 7. A
            // gap or a repeat clears inOrder for good.
            inOrder = inOrder && index == acked;
            acked = index + 1;
        }
        pending_.erase(0, at);
        return true;
    }

    pid_t pid_;
    int ackFd_;
    std::string pending_;
};

// The pid in the name keeps test programs running side by side apart. The child inherits this
// object too, but leaves through _exit, so its destructor does not delete the folder under the
// parent.
struct Folder {
    Folder()
        : path(fs::temp_directory_path() /
               ("partygame-prefs-crash-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        // With an error code remove_all reports failure without throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

TEST(PrefsCrashTest, KilledWriterNeverLosesAnAcknowledgedWrite) {
    const Folder folder;
    const fs::path& dir = folder.path;
    const fs::path file = dir / "prefs.db";

    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterMs(2, 50);
    // Carried from round to round like the store itself, so a loss of older values shows up as
    // well.
    Model model;
    const auto started = Clock::now();
    std::uint64_t totalAcked = 0;
    int rounds = 0;

    for (int round = 0; round < kRounds && Clock::now() - started < kTimeCap; ++round, ++rounds) {
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        // Empties the stdio buffers, so the child does not inherit a copy of output not yet
        // printed.
        std::fflush(nullptr);
        // Read before the fork, so the child's start-up uses up part of the delay. A short delay
        // can hit it while it is still opening the store, which leaves acked at 0.
        const auto forked = Clock::now();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // Both sides drop the end they do not use. The parent sees end of stream only once no
        // write end is left open.
        if (pid == 0) {
            ::close(fds[0]);
            runWriter(file, round, fds[1]);
        }
        ::close(fds[1]);

        std::uint32_t acked = 0;
        bool inOrder = true;
        int status = 0;
        {
            Writer writer(pid, fds[0]);
            status =
                writer.killAt(forked + std::chrono::milliseconds(killAfterMs(rng)), acked, inOrder);
        }
        ASSERT_TRUE(inOrder) << "round " << round;
        // A normal exit with 0 is accepted because the writer may leave its loop before the kill
        // reaches it.
        ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                    (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "round " << round << " writer status " << status;
        totalAcked += acked;

        for (std::uint32_t i = 0; i < acked; ++i) {
            record(model, opAt(round, i));
        }
        // The write after the last acknowledged one may or may not have landed.
        const Op next = opAt(round, acked);
        // The two states the store may be in; they differ at most in next.key.
        Model withNext = model;
        record(withNext, next);

        engine::Log log;
        log.setEcho(false);
        log.setCapture(true);
        {
            engine::Prefs prefs(file, log);
            for (int key = 0; key < kKeys; ++key) {
                if (key == next.key) {
                    const bool before = holds(prefs, key, find(model, key));
                    const bool after = holds(prefs, key, find(withNext, key));
                    ASSERT_TRUE(before || after) << "round " << round << " key " << key;
                    // The unacknowledged write did land, so the model takes it over; otherwise the
                    // next round would expect the old value.
                    if (!before) {
                        model = withNext;
                    }
                } else {
                    ASSERT_TRUE(holds(prefs, key, find(model, key)))
                        << "round " << round << " acked " << acked << " key " << key;
                }
            }
        }
        // A kill is an ordinary event for the store, so reopening must not log a warning or an
        // error. ADD_FAILURE goes on, to show every such line.
        for (const auto& line : log.lines()) {
            if (line.level != engine::LogLevel::Info) {
                ADD_FAILURE() << "round " << round << ": " << line.text;
            }
        }
        // The store sets a file it finds damaged aside under such a name; a kill must not lead to
        // that.
        for (const auto& entry : fs::directory_iterator(dir)) {
            ASSERT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << "round " << round;
        }
    }
    EXPECT_GT(rounds, 0);
    // Without a single acknowledged write the rounds would have proved nothing.
    EXPECT_GT(totalAcked, 0u);
    std::printf("prefs crash test: %d rounds, %llu acknowledged writes\n", rounds,
                static_cast<unsigned long long>(totalAcked));
}

TEST(PrefsCrashTest, KilledDuringABatchedPanelWriteKeepsAWholePanel) {
    const Folder folder;
    const fs::path file = folder.path / "prefs.db";
    std::mt19937 rng(20261225);
    std::uniform_int_distribution<int> killAfterMs(5, 60);
    // The panel in the store after the last round; -1 stands for an empty store, matching the
    // fallback in runPanelWriter.
    int stored = -1;
    const auto started = Clock::now();
    for (int round = 0; round < kRounds && Clock::now() - started < kTimeCap; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        std::fflush(nullptr);
        const auto forked = Clock::now();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            runPanelWriter(file, fds[1]);
        }
        ::close(fds[1]);
        std::uint32_t acked = 0;
        bool inOrder = true;
        {
            Writer writer(pid, fds[0]);
            writer.killAt(forked + std::chrono::milliseconds(killAfterMs(rng)), acked, inOrder);
        }
        // With 41 stored and 3 acknowledged, panels 42 to 44 are done and this is 44. With none
        // acknowledged it stays at 41.
        const int lastAcked = stored + static_cast<int>(acked);

        engine::Log log;
        log.setEcho(false);
        engine::Prefs prefs(file, log);
        const int panel = prefs.getInt("panel0", -1);
        // The panel being written at the kill may have landed whole, or not at all.
        ASSERT_TRUE(panel == lastAcked || panel == lastAcked + 1)
            << "round " << round << " found " << panel << " acknowledged " << lastAcked;
        // The other keys must agree with panel0; a mix of two numbers would mean that a batch
        // landed in part.
        for (int key = 1; key < kPanelKeys; ++key) {
            ASSERT_EQ(prefs.getInt("panel" + std::to_string(key), -1), panel)
                << "round " << round << " key " << key;
        }
        // Takes what was found, not what was acknowledged, because the next writer counts on from
        // there.
        stored = panel;
    }
    EXPECT_GT(stored, 0);
}

} // namespace
