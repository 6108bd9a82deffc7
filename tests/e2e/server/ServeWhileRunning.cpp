// Runs a program while a configuration server on 127.0.0.1 answers it slowly or never, for the
// end-to-end scripts: the program's arguments get the server's address in place of "{url}".
//
//   serve-while-running hang|slow SECONDS -- PROGRAM ARGS...
//
// "hang" accepts every request and never answers it; "slow" answers with an empty document after
// SECONDS. The exit status is the program's.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <httplib.h>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::mutex mutex;
std::condition_variable wake;
bool stopping = false;

// Waits at most `seconds`, less when the run is over.
void pause(double seconds) {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, std::chrono::duration<double>(seconds), [] { return stopping; });
}

int usage() {
    std::fprintf(stderr, "usage: serve-while-running hang|slow SECONDS -- PROGRAM ARGS...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        return usage();
    }
    const std::string mode = argv[1];
    const double seconds = std::atof(argv[2]);
    if ((mode != "hang" && mode != "slow") || seconds < 0) {
        return usage();
    }
    httplib::Server server;
    std::atomic<int> requests = 0;
    server.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        pause(mode == "hang" ? 600.0 : seconds);
        response.set_content("{}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "serve-while-running: no port on 127.0.0.1\n");
        return 2;
    }
    std::thread serving([&] { server.listen_after_bind(); });

    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/config.json";
    std::vector<std::string> args;
    for (int i = 4; i < argc; ++i) {
        std::string arg = argv[i];
        for (auto at = arg.find("{url}"); at != std::string::npos; at = arg.find("{url}")) {
            arg.replace(at, 5, url);
        }
        args.push_back(std::move(arg));
    }
    std::vector<char*> childArgv;
    for (std::string& arg : args) {
        childArgv.push_back(arg.data());
    }
    childArgv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    int result = 2;
    if (posix_spawn(&child, childArgv[0], nullptr, nullptr, childArgv.data(), environ) != 0) {
        std::fprintf(stderr, "serve-while-running: cannot start %s\n", childArgv[0]);
    } else if (waitpid(child, &status, 0) == child) {
        result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::printf("serve-while-running: %d request(s) %s\n", requests.load(),
                mode == "hang" ? "left unanswered" : "answered slowly");
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    server.stop();
    serving.join();
    return result;
}
