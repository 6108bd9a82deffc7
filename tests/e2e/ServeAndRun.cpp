// Serves the files of a folder over HTTP on a free loopback port while it runs a program, for
// end-to-end runs that need a server. "@PORT@" in the program's arguments and in served .json
// files becomes the port. Usage: e2e_serve [--delay SECONDS] FOLDER PROGRAM [ARGS...]; exits as
// the program does. With --delay every answer waits that long (a slow server; a long delay is a
// server that never answers), and the answers still waiting are let go when the program ends.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <iostream>
#include <mutex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::string replaced(std::string text, const std::string& port) {
    const std::string mark = "@PORT@";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), port);
        at += port.size();
    }
    return text;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::mutex mutex;
std::condition_variable wake;
bool ending = false;

void holdAnswer(double seconds) {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, std::chrono::duration<double>(seconds), [] { return ending; });
}

} // namespace

int main(int argc, char** argv) {
    double delay = 0;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--delay") {
        delay = std::atof(argv[2]);
        first = 3;
    }
    if (argc < first + 2 || delay < 0) {
        std::cerr << "usage: e2e_serve [--delay SECONDS] FOLDER PROGRAM [ARGS...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[first];
    httplib::Server server;
    std::string port;
    server.Get(R"(/([A-Za-z0-9_.-]+))",
               [&](const httplib::Request& request, httplib::Response& response) {
                   if (delay > 0) {
                       holdAnswer(delay);
                   }
                   const std::filesystem::path file = folder / request.matches[1].str();
                   if (!std::filesystem::is_regular_file(file)) {
                       response.status = 404;
                       return;
                   }
                   const bool json = file.extension() == ".json";
                   response.set_content(json ? replaced(readFile(file), port) : readFile(file),
                                        json ? "application/json" : "image/png");
               });
    const int bound = server.bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        std::cerr << "e2e_serve: no loopback port\n";
        return 2;
    }
    port = std::to_string(bound);
    std::thread listener([&] { server.listen_after_bind(); });

    std::vector<std::string> args;
    for (int i = first + 1; i < argc; ++i) {
        args.push_back(replaced(argv[i], port));
    }
    std::vector<char*> childArgv;
    for (std::string& a : args) {
        childArgv.push_back(a.data());
    }
    childArgv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    int code = 2;
    if (posix_spawn(&child, childArgv[0], nullptr, nullptr, childArgv.data(), environ) == 0 &&
        waitpid(child, &status, 0) == child) {
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    } else {
        std::cerr << "e2e_serve: cannot run " << args[0] << "\n";
    }
    {
        std::lock_guard lock(mutex);
        ending = true;
    }
    wake.notify_all();
    server.stop();
    listener.join();
    return code;
}
