/*
 * Turns command-line arguments into an Options value or an error text. Two tables drive the work:
 * one maps each option with a value to a function that converts and stores it, the other maps each
 * plain switch to the bool it sets. The loop goes through the arguments from left to right and
 * stops at the first problem, so a caller must look at the error before using the options. A
 * repeated option keeps its last value.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {

namespace {

// Succeeds only if the whole text is used, so "12x" and an empty text both fail. For an unsigned
// type "-1" fails too, and a value too large for the type is reported as an error.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x': "540x960" gives 540 and 960. Each side must lie between 64 and 8192,
// both included. The outputs may be changed even when the result is false.
bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) &&
           width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

} // namespace

// Written by hand, apart from the tables in parseOptions(), so a new option has to be added in
// both places.
std::string usage() {
    return "Usage: partygame [options]\n"
           "\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --headless             no window: draw off-screen on a simulated clock (1/60 s)\n"
           "  --seconds S            with --headless: run S simulated seconds, then quit\n"
           "  --scene NAME           start in scene NAME instead of the party game\n"
           "  --script FILE          drive the game with the commands in FILE\n"
           "  --seed N               seed the random source (a run repeats with the same seed)\n"
           "  --data-dir DIR         persistent data folder (default: $XDG_DATA_HOME/partygame)\n"
           "  --cache-dir DIR        temporary cache folder (default: $XDG_CACHE_HOME/partygame)\n"
           "  --assets DIR           assets folder (default: the one beside the program)\n"
           "  --settings FILE        settings file (default: assets/settings.json)\n"
           "  --log FILE             also write the log to FILE\n"
           "  --log-level LEVEL      the least important lines shown: debug, info (default),\n"
           "                         warning or error\n"
           "  --device-lang CODE     the device language reported to the game (e.g. de, zh-CN)\n"
           "  --offline              behave as if there were no network\n"
           "  --remote-config-url U  where the remote configuration is fetched from\n"
           "  --window WxH           window size (default 540x960)\n"
           "  --renderer NAME        what draws the window: auto (default: SDL_RENDER_DRIVER if\n"
           "                         set, else SDL's software renderer when the only OpenGL is\n"
           "                         a software one), software or accelerated\n";
}

ParseResult parseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    // The setters and switches below write through this reference straight into the result, so
    // both tables are valid only within this call.
    Options& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // Each setter returns whether the value was acceptable. The text options refuse only an empty
    // value, which can come from "--scene=".
    const std::map<std::string, Setter> valued = {
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t seed = 0;
             bool ok = parseNumber(v, seed);
             o.seed = seed;
             return ok;
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s = 0;
             // from_chars() also reads "inf" and "nan" as doubles. Neither is a usable length of
             // time, so both are refused along with negative numbers.
             bool ok = parseNumber(v, s) && std::isfinite(s) && s >= 0;
             o.seconds = s;
             return ok;
         }},
        {"--scene", [&](const std::string& v) { return !(o.scene = v).empty(); }},
        {"--script", [&](const std::string& v) { return !(o.scriptFile = v).empty(); }},
        {"--data-dir", [&](const std::string& v) { return !(o.dataDir = v).empty(); }},
        {"--cache-dir", [&](const std::string& v) { return !(o.cacheDir = v).empty(); }},
        {"--assets", [&](const std::string& v) { return !(o.assetsDir = v).empty(); }},
        {"--settings", [&](const std::string& v) { return !(o.settingsFile = v).empty(); }},
        {"--log", [&](const std::string& v) { return !(o.logFile = v).empty(); }},
        {"--log-level",
         [&](const std::string& v) {
             const auto level = engine::Log::levelNamed(v);
             // The fallback only gives the field something to hold; an unknown name still makes
             // the setter return false and ends the parsing.
             o.logLevel = level.value_or(engine::LogLevel::Info);
             return level.has_value();
         }},
        {"--device-lang", [&](const std::string& v) { return !(o.deviceLanguage = v).empty(); }},
        {"--remote-config-url",
         [&](const std::string& v) { return !(o.remoteConfigUrl = v).empty(); }},
        {"--window",
         [&](const std::string& v) { return parseSize(v, o.windowWidth, o.windowHeight); }},
        {"--renderer",
         [&](const std::string& v) {
             const auto kind = engine::render::RendererChoice::named(v);
             o.renderer = kind.value_or(engine::render::RendererKind::Automatic);
             return kind.has_value();
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--help", &o.help},         {"-h", &o.help},           {"--version", &o.version},
        {"--headless", &o.headless}, {"--offline", &o.offline},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Accepts "--seed=7" as well as "--seed 7". The cut is at the first '=', so a value may
        // contain more of them: "--scene=a=b" gives the value "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A switch takes no value. "--headless=1" fails this test, is not found among the valued
        // options either and ends as an unknown option.
        if (auto flag = flags.find(name); flag != flags.end() && !inlineValue) {
            *flag->second = true;
            continue;
        }
        auto option = valued.find(name);
        if (option == valued.end()) {
            result.error = "unknown option " + arguments[i];
            return result;
        }
        // An inline value counts even when it is empty; only the two-argument form can run out of
        // arguments.
        if (!inlineValue && i + 1 >= arguments.size()) {
            result.error = name + " needs a value";
            return result;
        }
        // Takes the next argument whatever it looks like and moves the loop past it, so "--scene
        // --headless" asks for a scene called "--headless".
        std::string value = inlineValue ? *inlineValue : arguments[++i];
        if (!option->second(value)) {
            result.error = "bad value for " + name + ": " + value;
            return result;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (o.seconds && !o.headless) {
        result.error = "--seconds goes with --headless";
    }
    return result;
}

} // namespace app
