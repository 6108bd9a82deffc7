/*
 * Reads the scene's tuning from JSON on top of a config that already holds the shipped values.
 * parse passes one config through a reader for each group of settings, and the readers hand the
 * current member over as the fallback, so a bad value costs that setting and not the file. Nested
 * groups are reached through section, which answers with an empty object when the group is
 * unusable, so the readers need no special case. audioOf then answers from the finished config.
 */
#include "party/PartySceneConfig.hpp"

#include "engine/Log.hpp"
#include "party/ContentJson.hpp"

namespace party {

namespace {

namespace cj = contentjson;
using nlohmann::json;

// section returns references to this object, so it has to live outside that function.
const json kEmpty = json::object();

// The member `key` when it is an object; an empty object otherwise (a warning when it is there
// but is something else).
const json& section(const json& node, const char* key, const std::string& where, engine::Log& log) {
    // For a node that is not an object, find gives end(), so it reads like a missing section.
    auto found = node.find(key);
    if (found == node.end()) {
        return kEmpty;
    }
    if (!found->is_object()) {
        log.warning("party content: " + where + "." + key + " is not an object; defaults are used");
        return kEmpty;
    }
    return *found;
}

// Two numbers [first, second]; `fallback` unless both are within `low`..`high` (and, when
// `ascending`, in ascending order).
template <class Pair>
Pair numberPair(const json& node, const char* key, Pair fallback, double low, double high,
                bool ascending, const std::string& where, engine::Log& log) {
    // Pair needs members x and y of one type, since the type of x is used to convert both numbers.
    // It serves Vec2 as well as IntPair.
    auto found = node.find(key);
    if (found == node.end()) {
        return fallback;
    }
    // The size and types are settled before anything is converted: get<double> on a string would
    // throw, and indexing a constant array past its end is undefined.
    bool ok = found->is_array() && found->size() == 2 && (*found)[0].is_number() &&
              (*found)[1].is_number();
    if (ok) {
        double a = (*found)[0].get<double>();
        double b = (*found)[1].get<double>();
        // Both limits are allowed values, and equal numbers count as ascending: [50, 50] passes
        // where [60, 40] does not.
        ok = a >= low && a <= high && b >= low && b <= high && (!ascending || a <= b);
        if (ok) {
            // For IntPair the conversion drops the fraction, so 25.9 becomes 25. The limits were
            // checked first, so the value fits the type.
            return Pair{static_cast<decltype(fallback.x)>(a), static_cast<decltype(fallback.x)>(b)};
        }
    }
    // The limits go through json so that they print briefly, as 0.0..100.0, where std::to_string
    // would write six decimals.
    log.warning("party content: " + where + "." + key + " = " + found->dump() + " is not two" +
                (ascending ? " ascending" : "") + " numbers within " + json(low).dump() + ".." +
                json(high).dump() + "; the default is used");
    return fallback;
}

// Lends the names x and y to the min and max of a RatingRange, so that numberPair can read it in
// whole numbers.
struct IntPair {
    int x;
    int y;
};

void readRanges(const json& root, PartySceneConfig& config, engine::Log& log) {
    const json& ranges = section(root, "ratingRanges", "party_scene.json", log);
    // The order is that of ratingRanges: the name at index i fills the range at index i.
    static constexpr const char* kClasses[] = {"UNO", "DOS", "TRES", "CUATRO"};
    for (std::size_t i = 0; i < 4; ++i) {
        RatingRange& range = config.ratingRanges[i];
        // Each class is judged alone, so one bad range keeps its default while the other three are
        // still taken.
        IntPair read = numberPair(ranges, kClasses[i], IntPair{range.min, range.max}, 0, 100, true,
                                  "ratingRanges", log);
        range = {read.x, read.y};
    }
}

void readStars(const json& root, PartySceneConfig& config, engine::Log& log) {
    auto found = root.find("starThresholds");
    if (found == root.end()) {
        return;
    }
    bool ok = found->is_array() && found->size() == 3;
    // The thresholds are collected here and taken together or not at all. With [40, 70, 60] the
    // third fails against 70, and all three defaults stay, since a mix of old and new values might
    // not ascend.
    std::array<int, 3> read{};
    for (std::size_t i = 0; ok && i < 3; ++i) {
        const json& v = (*found)[i];
        // The order of the tests matters: the type is checked before get<int>, and i == 0 shields
        // read[i - 1] from reaching before the array. A value written as 80.0 is a floating-point
        // number to the parser and is refused.
        ok = v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 100 &&
             (i == 0 || v.get<int>() >= read[i - 1]);
        read[i] = ok ? v.get<int>() : 0;
    }
    if (!ok) {
        log.warning("party content: party_scene.json.starThresholds = " + found->dump() +
                    " is not three ascending whole percentages; the default is used");
        return;
    }
    config.starThresholds = read;
}

void readTimesAndLayout(const json& root, PartySceneConfig& config, engine::Log& log) {
    const std::string where = "party_scene.json";
    config.tiempoLoad =
        static_cast<float>(cj::number(root, "tiempoLoad", config.tiempoLoad, 0, 10, where, log));
    // The lower limit is 0.01, not 0 as for tiempoLoad, so a zero duration is outside the range
    // given here.
    config.SegundosEfecto = static_cast<float>(
        cj::number(root, "SegundosEfecto", config.SegundosEfecto, 0.01, 10, where, log));
    const json& positions = section(root, "posicionY", where, log);
    config.categoryListY = static_cast<float>(
        cj::number(positions, "categoryList", config.categoryListY, -5000, 5000, "posicionY", log));
    config.languageListY = static_cast<float>(
        cj::number(positions, "languageList", config.languageListY, -5000, 5000, "posicionY", log));
    const json& grid = section(root, "grid", where, log);
    config.cellSize = numberPair(grid, "cellSize", config.cellSize, 1, 1080, false, "grid", log);
    config.cellSpacing =
        numberPair(grid, "spacing", config.cellSpacing, 0, 1080, false, "grid", log);
    // The cast drops a fraction, so 2.9 would become 2 columns.
    config.columns =
        static_cast<int>(cj::number(grid, "columns", config.columns, 1, 6, "grid", log));
}

void readColours(const json& root, PartySceneConfig& config, engine::Log& log) {
    const json& colours = section(root, "colors", "party_scene.json", log);
    config.starEarned = cj::colour(colours, "starEarned", config.starEarned, "colors", log);
    config.starUnearned = cj::colour(colours, "starUnearned", config.starUnearned, "colors", log);
    config.majorityBar = cj::colour(colours, "majorityBar", config.majorityBar, "colors", log);
    config.minorityBar = cj::colour(colours, "minorityBar", config.minorityBar, "colors", log);
}

std::vector<std::string> clipList(const json& node, const char* key,
                                  const std::vector<std::string>& fallback, engine::Log& log) {
    auto found = node.find(key);
    if (found == node.end()) {
        return fallback;
    }
    std::vector<std::string> names;
    // An empty list is refused like a wrong type, so a list taken from the file has at least one
    // name. A single element that is not a string rejects the whole list, including the names
    // already collected.
    bool ok = found->is_array() && !found->empty();
    for (std::size_t i = 0; ok && i < found->size(); ++i) {
        ok = (*found)[i].is_string();
        if (ok) {
            names.push_back((*found)[i].get<std::string>());
        }
    }
    if (!ok) {
        log.warning("party content: sounds." + std::string(key) +
                    " is not a list of sound names; the default is used");
        return fallback;
    }
    return names;
}

void readAudio(const json& root, PartySceneConfig& config, engine::Log& log) {
    const json& sounds = section(root, "sounds", "party_scene.json", log);
    // A reference into the config: once a line below has run, s holds the value from the file,
    // which the category entries further down depend on.
    auto& s = config.sounds;
    const std::string where = "sounds";
    s.panelOpens = cj::string(sounds, "panelOpens", s.panelOpens, where, log);
    s.categoryFinished = cj::string(sounds, "categoryFinished", s.categoryFinished, where, log);
    s.back = cj::string(sounds, "back", s.back, where, log);
    s.menuAppears = cj::string(sounds, "menuAppears", s.menuAppears, where, log);
    s.star = cj::string(sounds, "star", s.star, where, log);
    s.click = cj::string(sounds, "click", s.click, where, log);
    s.unlock = cj::string(sounds, "unlock", s.unlock, where, log);
    s.match = clipList(sounds, "match", s.match, log);
    s.noMatch = clipList(sounds, "noMatch", s.noMatch, log);
    s.shuffled = cj::boolean(sounds, "shuffled", s.shuffled, where, log);

    const json& music = section(root, "music", "party_scene.json", log);
    auto& m = config.music;
    m.menu = cj::string(music, "menu", m.menu, "music", log);
    m.categories = cj::string(music, "categories", m.categories, "music", log);
    m.panel = cj::string(music, "panel", m.panel, "music", log);
    m.volume = static_cast<float>(cj::number(music, "volume", m.volume, 0, 1, "music", log));

    // Has to come after the sounds and music, whose final values are the fallbacks here. If the
    // file sets music.panel to "calm", a category that gives only a click gets "calm" as its
    // music.
    const json& categories = section(root, "categories", "party_scene.json", log);
    for (const auto& [key, entry] : categories.items()) {
        const std::string here = "categories." + key;
        // A skipped category has no entry in the map, so audioOf gives it the common panel music
        // and click.
        if (!entry.is_object()) {
            log.warning("party content: " + here + " is not an object; it is ignored");
            continue;
        }
        config.categoryAudio[key] = {cj::string(entry, "music", m.panel, here, log),
                                     cj::string(entry, "click", s.click, here, log)};
    }
}

void readTexts(const json& root, PartySceneConfig& config, engine::Log& log) {
    const json& texts = section(root, "texts", "party_scene.json", log);
    for (const auto& [name, text] : texts.items()) {
        config.texts[name] = cj::localised(text, "texts." + name, log);
    }
}

} // namespace

// Returns by value because the fallback pair is built on the spot and has no lasting home.
CategoryAudio PartySceneConfig::audioOf(std::string_view categoryKey) const {
    auto found = categoryAudio.find(categoryKey);
    return found != categoryAudio.end() ? found->second : CategoryAudio{music.panel, sounds.click};
}

PartySceneConfig PartySceneConfig::parse(std::string_view text, engine::Log& log) {
    PartySceneConfig config;
    json root = cj::parseDocument(text, "party_scene.json", log);
    // The config is complete from its construction, so unreadable text can simply return it.
    if (root.is_discarded()) {
        return config;
    }
    // These readers write to separate members, so their order among themselves is free.
    readRanges(root, config, log);
    readStars(root, config, log);
    readTimesAndLayout(root, config, log);
    readColours(root, config, log);
    readAudio(root, config, log);
    readTexts(root, config, log);
    config.completedCountKey =
        cj::string(root, "completedCountKey", config.completedCountKey, "party_scene.json", log);
    // An empty string is still a string, so it needs its own check after reading. The default
    // comes from a fresh config because this one's has been overwritten by then.
    if (config.completedCountKey.empty()) {
        log.warning("party content: party_scene.json.completedCountKey is empty; the default is "
                    "used");
        config.completedCountKey = PartySceneConfig{}.completedCountKey;
    }
    return config;
}

} // namespace party
