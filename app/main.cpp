#include "app/App.hpp"
#include "app/Options.hpp"
#include "engine/LingeringWorkers.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// An exception escaping any thread ends the run with its message, not with an abort.
[[noreturn]] void onTerminate() {
    std::string what = "of unknown type";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = std::string(": ") + e.what();
        } catch (...) {
        }
    } else {
        what = "(terminate called without one)";
    }
    std::cerr << "partygame: stopped by an uncaught exception " << what << std::endl;
    std::_Exit(70);
}

} // namespace

int main(int argc, char** argv) {
    std::set_terminate(onTerminate);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "partygame: " << parsed.error << "\n\n" << app::usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "partygame " PARTYGAME_VERSION "\n";
        return 0;
    }
    const int status = app::run(parsed.options);
    if (engine::LingeringWorkers::running() > 0) {
        // Everything is saved and closed; only work nobody waits for is still under way (the
        // sound device opened or closed on its worker: a driver probe can take a tenth of a
        // second; a picture decoded ahead). None of it needs to outlive the process, and running
        // the exit handlers beside it would not be safe.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
