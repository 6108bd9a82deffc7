/*
 * Turns the text of a driver script into a list of checked commands. load() reads the file within
 * a size limit and hands its text to parse(), which splits each line into a word and an argument,
 * finds the word in a table and checks the argument against the form the table asks for. The first
 * problem ends the work and is left in the script's error field, so callers have to test that
 * field before they use the commands.
 */
#include "app/DriverScript.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace app {

namespace {

// The forms an argument can take. A new form needs a case in checkArgument(), which otherwise
// accepts whatever it is given.
enum class Needs { Nothing, Text, Number, Signed, Count, Point, TwoPoints, NameAndText, Key };

// The table is built on the first call and shared afterwards. A word missing here is refused by
// parse() as unknown.
const std::map<std::string, Needs>& grammar() {
    static const std::map<std::string, Needs> commands = {
        {"wait", Needs::Number},
        {"frames", Needs::Count},
        {"tap", Needs::Text},
        {"tap-text", Needs::Text},
        {"tap-world", Needs::Text},
        {"tap-at", Needs::Point},
        {"back", Needs::Nothing},
        {"shot", Needs::Text},
        {"dump", Needs::Text},
        {"expect-text", Needs::NameAndText},
        {"expect-active", Needs::Text},
        {"expect-inactive", Needs::Text},
        {"expect-log", Needs::Text},
        {"wait-log", Needs::Text},
        {"quit", Needs::Nothing},
        {"drag", Needs::TwoPoints},
        {"wheel", Needs::Signed},
        {"shot-of", Needs::NameAndText},
        {"hold", Needs::Text},
        {"type", Needs::Text},
        {"key", Needs::Key},
    };
    return commands;
}

// Besides blanks and tabs this drops '\r', so files with Windows line ends parse the same. A line
// of nothing but such characters becomes empty.
std::string trim(const std::string& s) {
    auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return {};
    }
    auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Conversion alone is not enough: number() also accepts infinities and NaN, which isfinite() turns
// away. With whole set, only digits may appear, so "12" passes while "12.0" and "1e3" are refused
// although both convert.
bool isNumber(const std::string& s, bool whole, double most, bool signedOk = false) {
    const std::optional<double> value = DriverScript::number(s);
    return value && std::isfinite(*value) && std::fabs(*value) <= most &&
           (signedOk || *value >= 0) &&
           (!whole || s.find_first_not_of("0123456789") == std::string::npos);
}

// Pieces may be separated by any run of whitespace. "100 250" passes for a count of 2, while "100"
// alone or "100 -5" fails, the latter because negative numbers are not accepted here.
bool areNumbers(const std::string& argument, std::size_t count) {
    std::istringstream in(argument);
    std::string piece;
    std::size_t found = 0;
    while (in >> piece) {
        if (!isNumber(piece, false, DriverScript::kMostCoordinate)) {
            return false;
        }
        ++found;
    }
    return found == count;
}

// Returns an empty text when the argument fits, otherwise the end of a sentence that parse() puts
// after the line number and the command word.
std::string checkArgument(Needs needs, const std::string& argument) {
    switch (needs) {
    case Needs::Nothing:
        return argument.empty() ? "" : "takes no argument";
    case Needs::Text:
        return argument.empty() ? "needs an argument" : "";
    case Needs::Number:
        return isNumber(argument, false, DriverScript::kMostSeconds)
                   ? ""
                   : "needs a number of seconds up to " +
                         std::to_string(DriverScript::kMostSeconds);
    case Needs::Count:
        return isNumber(argument, true, DriverScript::kMostFrames)
                   ? ""
                   : "needs a whole number up to " + std::to_string(DriverScript::kMostFrames);
    case Needs::Signed:
        return isNumber(argument, false, DriverScript::kMostWheel, true)
                   ? ""
                   : "needs a number between -" + std::to_string(DriverScript::kMostWheel) +
                         " and " + std::to_string(DriverScript::kMostWheel);
    case Needs::Point:
        return areNumbers(argument, 2) ? "" : "needs two canvas coordinates";
    case Needs::TwoPoints:
        return areNumbers(argument, 4) ? "" : "needs four canvas coordinates";
    // The argument arrives trimmed, so a space found in it has something on both sides: a name
    // before it and a text after it.
    case Needs::NameAndText:
        return argument.find(' ') == std::string::npos ? "needs a name and a text" : "";
    case Needs::Key:
        return DriverScript::editKey(argument) ? "" : "needs Backspace or Return";
    }
    return "";
}

} // namespace

std::optional<engine::input::EditKey> DriverScript::editKey(std::string_view name) {
    if (name == "Backspace") {
        return engine::input::EditKey::Backspace;
    }
    if (name == "Return") {
        return engine::input::EditKey::Return;
    }
    return std::nullopt;
}

std::optional<double> DriverScript::number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Testing ptr against the end refuses trailing characters, so "5s" is no number. from_chars()
    // skips no leading blanks and takes no plus sign, which refuses " 5" and "+5" too.
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

DriverScript DriverScript::parse(const std::string& text) {
    DriverScript script;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so the number in a message is the
        // one an editor shows.
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Only a space separates word and argument. "wait 2.5" gives "wait" and "2.5"; with a tab
        // in between, the whole line would be taken as the word. Without a space, substr() up to
        // npos takes the full line.
        auto space = line.find(' ');
        DriverCommand command{number, line.substr(0, space),
                              space == std::string::npos ? "" : trim(line.substr(space + 1))};
        auto rule = grammar().find(command.word);
        if (rule == grammar().end()) {
            script.error = "line " + std::to_string(number) + ": unknown command " + command.word;
            return script;
        }
        if (std::string problem = checkArgument(rule->second, command.argument); !problem.empty()) {
            // Commands accepted earlier stay in the list that is returned, so an error does not
            // mean that the list is empty.
            script.error = "line " + std::to_string(number) + ": " + command.word + " " + problem;
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

DriverScript DriverScript::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // The order matters: the size is asked only if the file opened, and ec is read only after
    // file_size() has set it.
    if (!in || std::filesystem::file_size(file, ec) > kMostBytes || ec) {
        DriverScript script;
        script.error = "cannot read the script " + file.string() + " (or it is larger than " +
                       std::to_string(kMostBytes) + " bytes)";
        return script;
    }
    std::ostringstream text;
    // An empty file inserts nothing and leaves the text empty, which parse() turns into a script
    // with no commands and no error.
    text << in.rdbuf();
    return parse(text.str());
}

} // namespace app
