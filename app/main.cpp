#include "app/App.hpp"
#include "app/Options.hpp"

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
    return app::run(parsed.options);
}
