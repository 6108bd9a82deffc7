/*
 * Checks a folder of ball game content and passes the problems it finds to a callback as a place
 * and a description. The category files come first, because each level is later held against the
 * icon count of the category it shows. The level table is then gone through twice, once to gather
 * the scene names and once to check the levels.
 */
#include "tools/BallContentCheck.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace tools {
namespace {

using json = nlohmann::json;

// Serves twice: as the least number of distinct emoji in a category and as the length of the run
// of icons a level takes from it.
constexpr std::size_t kIconsPerLevel = 60;
constexpr int kLevelsOfIconos = 9;

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON gives a discarded value, which is no object. A missing file
    // reads as empty text and ends the same way, so callers need just their is_object() test.
    return json::parse(text.str(), nullptr, false);
}

// Icon counts of the categories whose files hold what they must.
std::map<std::string, std::size_t> checkCategories(const std::filesystem::path& folder,
                                                   const HasPicture& hasPicture,
                                                   const Report& report) {
    std::map<std::string, std::size_t> counts;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || name == "levels.json") {
            continue;
        }
        json content = readJson(entry.path());
        // `content` is not const, so [] on a missing key adds a null, which then fails the type
        // test.
        if (!content.is_object() || !content["iconos"].is_array() ||
            !content["categoria"].is_string()) {
            report(name, "is not a category of icons");
            continue;
        }
        std::set<std::string> emoji;
        const json& icons = content["iconos"];
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const json& icon = icons[i];
            std::string where = name + " icon " + std::to_string(i);
            if (!icon.is_object() || !icon["emoji"].is_string() ||
                !icon["id"].is_number_integer()) {
                report(where, "has no emoji or id");
                continue;
            }
            std::string picture = icon["emoji"].get<std::string>();
            // Ids must equal positions, so the eighth entry has the id 7.
            if (icon["id"].get<long long>() != static_cast<long long>(i)) {
                report(where, "has the id " + icon["id"].dump());
            }
            if (!emoji.insert(picture).second) {
                report(where, "repeats " + picture);
            }
            if (!hasPicture(picture)) {
                report(where, "'" + picture + "' has no picture in the emoji font");
            }
            if (!icon["text"].is_object()) {
                report(where, "has no text");
            }
        }
        if (emoji.size() < kIconsPerLevel) {
            report(name, "holds " + std::to_string(emoji.size()) + " distinct icons, fewer than " +
                             std::to_string(kIconsPerLevel));
        }
        // Entries are counted, not distinct emoji, and a category with reported icon problems is
        // counted too, so its levels are still range-checked.
        counts[content["categoria"].get<std::string>()] = icons.size();
    }
    return counts;
}

// Both ends belong to the range, and a value that is not a number is outside it.
bool inRange(const json& value, double low, double high) {
    return value.is_number() && value.get<double>() >= low && value.get<double>() <= high;
}

} // namespace

int checkBallContent(const std::filesystem::path& folder, const HasPicture& hasPicture,
                     const Report& report) {
    std::map<std::string, std::size_t> counts = checkCategories(folder, hasPicture, report);
    json table = readJson(folder / "levels.json");
    if (!table.is_object() || !table["niveles"].is_array() || table["niveles"].empty()) {
        report("levels.json", "has no levels");
        return 0;
    }
    const json& levels = table["niveles"];
    std::set<std::string> scenes, keys;
    // The scene names are gathered before the second pass, since a level may lead to one further
    // down the table.
    for (const json& level : levels) {
        if (level.is_object() && level["nombreEscena"].is_string()) {
            scenes.insert(level["nombreEscena"].get<std::string>());
        }
    }
    int iconos = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const json& level = levels[i];
        std::string where = "levels.json level " + std::to_string(i);
        if (!level.is_object()) {
            report(where, "is not an object");
            continue;
        }
        for (const char* key :
             {"nombreEscena", "nombreEscenaSiguiente", "KeyNivel", "KeyNivelSiguienteDesbloquea",
              "KeyCompletadoNiveles", "KeyCompletadoEstrellas", "KeyEstrellasNivel", "keyScore",
              "keyHighScore", "contenido", "categoria"}) {
            if (!level[key].is_string() || level[key].get<std::string>().empty()) {
                report(where, std::string("has no ") + key);
                // The code below reads these values as strings, which would throw on another type.
                // So the check ends here, without the later levels or the totals, and returns the
                // number of levels before this one.
                return static_cast<int>(i);
            }
        }
        if (!scenes.contains(level["nombreEscenaSiguiente"].get<std::string>())) {
            report(where, "leads to a scene no level has");
        }
        // High-score and star keys share one set, so a clash between the two kinds is found as
        // well. After a failed first insert the second is skipped, and the level is reported once.
        if (!keys.insert(level["keyHighScore"].get<std::string>()).second ||
            !keys.insert(level["KeyEstrellasNivel"].get<std::string>()).second) {
            report(where, "shares its stored keys with another level");
        }
        // The last start allowed is the icon count minus sixty, worked out in double because it
        // can go below zero: 59 icons give -1, so no start fits, where an unsigned result would
        // wrap to a huge limit. 60 icons allow just 0, and 100 allow 0 to 40.
        auto count = counts.find(level["contenido"].get<std::string>());
        if (count == counts.end()) {
            report(where, "shows content that does not exist");
        } else if (!inRange(level["primerIcono"], 0,
                            static_cast<double>(count->second) - kIconsPerLevel)) {
            report(where, "starts its sixty icons outside its content");
        }
        const std::pair<const char*, std::pair<double, double>> ranges[] = {
            {"numeroNivel", {1, 9}},
            {"numeroBubbles", {1, 45}},
            {"tamanoDeLasBolas", {1, 3}},
            {"velocidadEntreIconos", {0.5, 10}},
            {"numeroBolasCaenComienza", {1, 14}},
            {"tiempoPuertaConf", {1, 30}}};
        for (const auto& [key, range] : ranges) {
            if (!inRange(level[key], range.first, range.second)) {
                report(where, std::string(key) + " is out of range");
            }
        }
        if (level["categoria"] == "Iconos") {
            ++iconos;
            // dump() writes the number as JSON text, so level 4 must have H_ScoreIcon4 and
            // Scene_Iconos_Estrellas_N4.
            std::string n = level["numeroNivel"].dump();
            if (level["keyHighScore"] != "H_ScoreIcon" + n ||
                level["KeyEstrellasNivel"] != "Scene_Iconos_Estrellas_N" + n) {
                report(where, "does not use the Iconos keys of its level number");
            }
        }
    }
    if (iconos != kLevelsOfIconos) {
        report("levels.json", "has " + std::to_string(iconos) + " Iconos levels instead of 9");
    }
    if (!scenes.contains("scene1Prueba")) {
        report("levels.json", "has no first level scene1Prueba");
    }
    return static_cast<int>(levels.size());
}

} // namespace tools
