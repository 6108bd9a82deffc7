#include "app/App.hpp"
#include "app/Options.hpp"

#include <iostream>

int main(int argc, char** argv) {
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
