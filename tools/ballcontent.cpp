// Writes the ball game's content (assets/content/ballgame/) from tools/ballcontent.txt: one file
// per category with its icons named in seven languages, and the level table. Emoji names come
// from Unicode CLDR's annotations (Debian's unicode-cldr-core), country names from iso-codes and
// their gettext translations, so no name is typed by hand.
//
//   ballcontent [--list tools/ballcontent.txt] [--cldr DIR] [--iso-codes DIR] [--locale DIR]
//               [--out assets/content/ballgame]
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// This order is shared by Texts, kCatalogues, the arrays in Names and the parts of a title line.
// Changing it in one place alone would file names under the wrong language.
constexpr std::array<const char*, 7> kLanguages = {"es", "en", "fr", "de", "zh", "it", "pt"};
// The gettext catalogues of iso-codes that match the seven languages.
constexpr std::array<const char*, 7> kCatalogues = {"es", "", "fr", "de", "zh_CN", "it", "pt"};
// levelTable uses this to space the levels' first icons so that each level still has this many
// icons from its start onwards.
constexpr std::size_t kIconsPerLevel = 60;
// 64 MiB; readFile refuses a larger file before loading any of it.
constexpr std::uintmax_t kMaxInput = 64u << 20;

using Texts = std::array<std::string, 7>;

// The values of one "level" line. They stand there as number, balls, size, drop, start, hourglass,
// which is not the order of the fields here.
struct Level {
    int number = 0, balls = 0, size = 0, start = 0;
    double drop = 0, hourglass = 0;
};

// One "category" block of the list. icons holds emoji and flags holds country codes; the output
// puts all icons before the flags, whatever order their lines had.
struct Category {
    std::string key;
    Texts title;
    std::vector<Level> levels;
    std::vector<std::string> icons;
    std::vector<std::string> flags;
    // Set by a "sums" line: keycap icons are then labelled with a sum instead of their name.
    bool sums = false;
};

// The list and output defaults are relative, so without options the program has to run from the
// folder that holds tools/ and assets/.
struct Options {
    fs::path list = "tools/ballcontent.txt";
    fs::path cldr = "/usr/share/unicode/cldr/common";
    fs::path isoCodes = "/usr/share/iso-codes/json";
    fs::path locale = "/usr/share/locale";
    fs::path out = "assets/content/ballgame";
};

// Ends the program at once with code 1. Content files written earlier in the run stay on disk.
[[noreturn]] void fail(const std::string& what) {
    std::cerr << "ballcontent: " << what << "\n";
    std::exit(1);
}

// Returns the raw bytes, since the binary catalogues are read through here as well as the text
// files. A missing file ends the program.
std::string readFile(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec || size > kMaxInput) {
        fail("cannot read " + file.string());
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) {
        // Runs of spaces yield no empty items, but an empty field between other separators is
        // kept. getline gives nothing after a final separator, so "a|b|" has two parts, and a
        // title whose last language is empty fails the count of seven.
        if (by != ' ' || !part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Reads the list line by line: a first word, then its values. A "category" line opens a block and
// the lines after it fill that block until the next one. Empty lines and lines starting with '#'
// are skipped, and a malformed line ends the program with its file and line number.
std::vector<Category> readList(const fs::path& file) {
    std::vector<Category> categories;
    std::istringstream in(readFile(file));
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        auto space = line.find(' ');
        std::string word = line.substr(0, space);
        // A word standing alone, such as "sums", has an empty rest.
        std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        auto where = file.string() + ":" + std::to_string(lineNumber);
        if (word == "category") {
            categories.push_back({});
            categories.back().key = rest;
            continue;
        }
        if (categories.empty()) {
            fail(where + ": '" + word + "' before any category");
        }
        Category& c = categories.back();
        if (word == "title") {
            auto parts = split(rest, '|');
            if (parts.size() != 7) {
                fail(where + ": a title needs seven languages");
            }
            std::copy(parts.begin(), parts.end(), c.title.begin());
        } else if (word == "level") {
            std::istringstream values(rest);
            Level l;
            // Extraction stops at the first value that is missing or not a number, so a short line
            // is refused. Anything after the sixth value is ignored.
            if (!(values >> l.number >> l.balls >> l.size >> l.drop >> l.start >> l.hourglass)) {
                fail(where + ": a level needs six values");
            }
            c.levels.push_back(l);
        } else if (word == "icons" || word == "flags") {
            auto items = split(rest, ' ');
            auto& into = word == "icons" ? c.icons : c.flags;
            // Appends, so a category may spread its icons or flags over several lines.
            into.insert(into.end(), items.begin(), items.end());
        } else if (word == "sums") {
            c.sums = true;
        } else {
            fail(where + ": unknown word '" + word + "'");
        }
    }
    return categories;
}

// CLDR writes the emoji without the variation selector U+FE0F.
std::string withoutPresentation(std::string emoji) {
    const std::string selector = "\xEF\xB8\x8F";
    // Removes every selector, so a keycap written as digit, U+FE0F, U+20E3 is looked up as digit,
    // U+20E3. Only the lookup key changes; the content file keeps the emoji as listed.
    for (auto at = emoji.find(selector); at != std::string::npos; at = emoji.find(selector)) {
        emoji.erase(at, selector.size());
    }
    return emoji;
}

std::string unescapeXml(std::string text) {
    static const std::array<std::pair<const char*, const char*>, 5> kEntities = {
        {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}}};
    for (const auto& [entity, plain] : kEntities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), plain);
        }
    }
    return text;
}

// The spoken names (type="tts") of one annotation file, by emoji.
void readAnnotations(const fs::path& file, std::map<std::string, std::string>& names) {
    std::istringstream in(readFile(file));
    std::string line;
    const std::string cpStart = "cp=\"";
    while (std::getline(in, line)) {
        // Works line by line rather than with an XML parser, so an annotation counts only if its
        // element stands on a single line.
        if (line.find("type=\"tts\"") == std::string::npos) {
            continue;
        }
        auto cp = line.find(cpStart);
        auto cpEnd = line.find('"', cp + cpStart.size());
        auto open = line.find('>', cpEnd);
        auto close = line.find("</annotation>", open);
        // The searches run on even after one has failed; this check drops the line before any of
        // the positions is used to cut text.
        if (cp == std::string::npos || cpEnd == std::string::npos || open == std::string::npos ||
            close == std::string::npos) {
            continue;
        }
        // emplace keeps the first name found for an emoji, so the file read first wins.
        names.emplace(unescapeXml(line.substr(cp + cpStart.size(), cpEnd - cp - cpStart.size())),
                      unescapeXml(line.substr(open + 1, close - open - 1)));
    }
}

// A gettext catalogue (.mo) as a map of English message to translation.
std::map<std::string, std::string> readCatalogue(const fs::path& file) {
    std::string data = readFile(file);
    // Puts four bytes together from the highest down, which reads a little-endian number on any
    // machine. The bytes DE 12 04 95 give 0x950412de.
    auto word = [&](std::size_t at) -> std::uint32_t {
        if (at + 4 > data.size()) {
            fail(file.string() + " is cut short");
        }
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) {
            v = (v << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
        }
        return v;
    };
    if (word(0) != 0x950412deu) {
        fail(file.string() + " is not a little-endian gettext catalogue");
    }
    // A table entry is two words, the length of a string and its offset in the file.
    auto piece = [&](std::size_t entry) {
        std::uint32_t length = word(entry), offset = word(entry + 4);
        // Added in 64 bits, because a 32-bit sum could wrap round and pass the check.
        if (static_cast<std::uint64_t>(offset) + length > data.size()) {
            fail(file.string() + " has an entry outside the file");
        }
        return data.substr(offset, length);
    };
    std::map<std::string, std::string> messages;
    // The header holds the number of messages and the offsets of two parallel tables, originals
    // and translations. Entries are 8 bytes each, so message 3 is found 24 bytes into both tables.
    std::uint32_t count = word(8), originals = word(12), translations = word(16);
    for (std::uint32_t i = 0; i < count; ++i) {
        messages.emplace(piece(originals + 8u * i), piece(translations + 8u * i));
    }
    return messages;
}

// Upper-cases the first letter for the scripts the content uses (ASCII and Latin-1 letters).
std::string capitalised(std::string text) {
    if (text.empty()) {
        return text;
    }
    auto first = static_cast<unsigned char>(text[0]);
    if (first >= 'a' && first <= 'z') {
        text[0] = static_cast<char>(first - 'a' + 'A');
    } else if (first == 0xC3 && text.size() > 1) {
        auto second = static_cast<unsigned char>(text[1]);
        // In UTF-8 these capitals lie 0x20 below their small letters: "é" is C3 A9 and "É" is C3
        // 89. B7 is the division sign, and "ÿ" (BF) has its capital outside this range.
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) {
            text[1] = static_cast<char>(second - 0x20);
        }
    }
    return text;
}

// Everything the icons are named from. Both arrays are indexed like kLanguages, and
// countryCatalogue is keyed by the English country name, so a translation is found through the
// name stored in countries.
struct Names {
    std::array<std::map<std::string, std::string>, 7> emoji;
    std::array<std::map<std::string, std::string>, 7> countryCatalogue;
    std::map<std::string, std::pair<std::string, std::string>> countries; // code -> flag, name
};

// Loads all the sources before any content is written; one that is missing or unreadable ends the
// program.
Names readNames(const Options& options) {
    Names names;
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
        std::string file = std::string(kLanguages[l]) + ".xml";
        readAnnotations(options.cldr / "annotations" / file, names.emoji[l]);
        // Read second, so a derived name only fills in emoji that the main annotations lack.
        readAnnotations(options.cldr / "annotationsDerived" / file, names.emoji[l]);
        // A language without a catalogue keeps an empty map, and iconsOf then uses the name from
        // the country list itself.
        if (*kCatalogues[l] != '\0') {
            names.countryCatalogue[l] =
                readCatalogue(options.locale / kCatalogues[l] / "LC_MESSAGES" / "iso_3166-1.mo");
        }
    }
    // With exceptions turned off, a parse error yields a discarded value, which the next line
    // tests.
    json iso = json::parse(readFile(options.isoCodes / "iso_3166-1.json"), nullptr, false);
    if (iso.is_discarded() || !iso.contains("3166-1")) {
        fail("cannot read the ISO 3166 country list");
    }
    for (const auto& country : iso["3166-1"]) {
        // Prefers the common name where the list has one. This exact text is also the key for the
        // translations.
        std::string name = country.value("common_name", country.value("name", ""));
        names.countries[country.value("alpha_2", "")] = {country.value("flag", ""), name};
    }
    return names;
}

// "3 + 4" style sums for the keycaps 0 to 10, the same in every language.
std::optional<std::string> sumFor(const std::string& emoji) {
    static const std::string keycap = "\xE2\x83\xA3";
    int value = -1;
    if (emoji == "\xF0\x9F\x94\x9F") {
        value = 10;
    } else if (emoji.size() > keycap.size() && emoji[0] >= '0' && emoji[0] <= '9' &&
               emoji.ends_with(keycap)) {
        value = emoji[0] - '0';
    }
    if (value < 0) {
        return std::nullopt;
    }
    // The larger half comes first: 7 gives "4 + 3", 10 gives "5 + 5" and 0 gives "0 + 0".
    int first = (value + 1) / 2;
    return std::to_string(first) + " + " + std::to_string(value - first);
}

// Expects the texts in kLanguages order. The ordered JSON type keeps the keys in that order in the
// file.
json localised(const Texts& texts) {
    json object = json::object();
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
        object[kLanguages[l]] = texts[l];
    }
    return object;
}

// Builds the icon list of one category, emoji first and then flags. A repeat or a missing name is
// printed and added to problems instead of stopping the run, so one run shows them all.
json iconsOf(const Category& c, const Names& names, int& problems) {
    json icons = json::array();
    std::set<std::string> seen;
    auto add = [&](const std::string& emoji, const Texts& texts) {
        if (!seen.insert(emoji).second) {
            std::cerr << "ballcontent: " << c.key << " repeats " << emoji << "\n";
            ++problems;
        }
        json icon = json::object();
        // The id is the icon's position in the array, taken before it is appended.
        icon["id"] = icons.size();
        icon["emoji"] = emoji;
        icon["text"] = localised(texts);
        icons.push_back(icon);
    };
    for (const std::string& emoji : c.icons) {
        Texts texts;
        // In a category with sums, an icon that is not a keycap still gets its CLDR name.
        auto sum = c.sums ? sumFor(emoji) : std::nullopt;
        for (std::size_t l = 0; l < kLanguages.size(); ++l) {
            if (sum) {
                texts[l] = *sum;
                continue;
            }
            auto found = names.emoji[l].find(withoutPresentation(emoji));
            if (found == names.emoji[l].end()) {
                std::cerr << "ballcontent: CLDR has no " << kLanguages[l] << " name for " << emoji
                          << " (" << c.key << ")\n";
                ++problems;
                // Leaves this language's text empty; the icon is added all the same.
                continue;
            }
            texts[l] = capitalised(found->second);
        }
        add(emoji, texts);
    }
    for (const std::string& code : c.flags) {
        auto country = names.countries.find(code);
        if (country == names.countries.end()) {
            std::cerr << "ballcontent: iso-codes has no country " << code << "\n";
            ++problems;
            continue;
        }
        const auto& [flag, english] = country->second;
        Texts texts;
        for (std::size_t l = 0; l < kLanguages.size(); ++l) {
            const auto& catalogue = names.countryCatalogue[l];
            auto found = catalogue.find(english);
            // A country missing from the catalogue gives an empty text, which is reported just
            // below.
            texts[l] = *kCatalogues[l] == '\0'    ? english
                       : found != catalogue.end() ? found->second
                                                  : "";
            if (texts[l].empty()) {
                std::cerr << "ballcontent: no " << kLanguages[l] << " name for " << code << "\n";
                ++problems;
            }
        }
        add(flag, texts);
    }
    return icons;
}

// Iconos has a scene for each level, such as "scene2Prueba" for level 2; the levels of any other
// category share one scene named after its key.
std::string sceneName(const Category& c, const Level& l) {
    return c.key == "Iconos" ? "scene" + std::to_string(l.number) + "Prueba" : "scene" + c.key;
}

// Used both for a level's own key and for the one it unlocks, so the two spellings cannot drift
// apart.
std::string levelKey(const Category& c, const Level& l) {
    return "Scene_" + c.key + "_N" + std::to_string(l.number);
}

// Flattens the levels of all categories into one list in file order, so that each can name its
// successor even across a category border. The entries point into categories, which must stay
// unchanged meanwhile.
json levelTable(const std::vector<Category>& categories) {
    struct Entry {
        const Category* category;
        const Level* level;
        std::size_t index; // position of the level inside its category
    };
    std::vector<Entry> entries;
    for (const Category& c : categories) {
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            entries.push_back({&c, &c.levels[i], i});
        }
    }
    json levels = json::array();
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const auto& [c, l, index] = entries[e];
        // The last level leads back to the first.
        const auto& next = entries[(e + 1) % entries.size()];
        std::string n = std::to_string(l->number);
        // The Iconos high scores have their own spelling, which the totals expect.
        std::string scoreName = c->key == "Iconos" ? "Icon" : c->key;
        std::size_t iconCount = c->icons.size() + c->flags.size();
        // Spreads the first icons evenly over what is left beyond 60. With 100 icons and 4 levels,
        // room is 40 and step is 13, so the levels start at 0, 13, 26 and 39, and the last still
        // has 61 icons ahead of it. With 60 icons or fewer, every level starts at 0.
        std::size_t room = iconCount > kIconsPerLevel ? iconCount - kIconsPerLevel : 0;
        std::size_t step = c->levels.size() > 1 ? room / (c->levels.size() - 1) : 0;
        json level = json::object();
        level["categoria"] = c->key;
        level["nombreCategoria"] = localised(c->title);
        level["nombreEscena"] = sceneName(*c, *l);
        level["nombreEscenaSiguiente"] = sceneName(*next.category, *next.level);
        level["numeroNivel"] = l->number;
        level["KeyNivel"] = levelKey(*c, *l);
        level["KeyNivelSiguienteDesbloquea"] = levelKey(*next.category, *next.level);
        level["KeyCompletadoNiveles"] = c->key + "_Completado_Niveles";
        level["KeyCompletadoEstrellas"] = c->key + "_Completado_Estrellas";
        level["KeyEstrellasNivel"] = "Scene_" + c->key + "_Estrellas_N" + n;
        level["keyScore"] = "Score_" + c->key + n;
        level["keyHighScore"] = "H_Score" + scoreName + n;
        level["contenido"] = c->key;
        level["primerIcono"] = index * step;
        level["numeroBubbles"] = l->balls;
        level["tamanoDeLasBolas"] = l->size;
        level["velocidadEntreIconos"] = l->drop;
        level["numeroBolasCaenComienza"] = l->start;
        level["tiempoPuertaConf"] = l->hourglass;
        levels.push_back(level);
    }
    return levels;
}

// Replaces the whole file. A folder that could not be created is noticed here too, because the
// file then fails to open.
void write(const fs::path& file, const json& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content.dump(1) << "\n";
    if (!out) {
        fail("cannot write " + file.string());
    }
}

} // namespace

// Takes options in pairs, loads the list and the names, then writes a file per category and the
// level table last.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        fs::path value = argv[i + 1];
        if (arg == "--list") {
            options.list = value;
        } else if (arg == "--cldr") {
            options.cldr = value;
        } else if (arg == "--iso-codes") {
            options.isoCodes = value;
        } else if (arg == "--locale") {
            options.locale = value;
        } else if (arg == "--out") {
            options.out = value;
        } else {
            fail("unknown option " + arg);
        }
    }
    // argc counts the program's name, so it is odd when every option has its value. A lone last
    // option is skipped by the loop and caught here, before anything is read or written.
    if (argc % 2 == 0) {
        fail("every option takes a value");
    }
    std::vector<Category> categories = readList(options.list);
    Names names = readNames(options);
    int problems = 0;
    std::error_code ec;
    fs::create_directories(options.out, ec);
    for (const Category& c : categories) {
        json content = json::object();
        content["categoria"] = c.key;
        content["titulo"] = localised(c.title);
        content["fuente"] = "Names: Unicode CLDR emoji annotations and ISO 3166 (iso-codes). "
                            "Pictures: Noto Color Emoji (SIL Open Font License 1.1).";
        content["iconos"] = iconsOf(c, names, problems);
        write(options.out / (c.key + ".json"), content);
    }
    json table = json::object();
    table["niveles"] = levelTable(categories);
    write(options.out / "levels.json", table);
    // The files have been written by this point even if there were problems; the exit code tells
    // the caller that they are incomplete or hold repeats.
    if (problems > 0) {
        std::cerr << "ballcontent: " << problems << " problem(s)\n";
        return 1;
    }
    std::cout << "ballcontent: wrote " << categories.size() << " categories to " << options.out
              << "\n";
    return 0;
}
