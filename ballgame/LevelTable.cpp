/*
 * Builds the table of playable levels from a JSON index and the icon files it names. load checks
 * each index entry field by field, reads the entry's icon file once into content_, and keeps the
 * level only if its sixty icons are there. A bad entry costs just that level, while an unreadable
 * index gives an empty table. find and iconsOf then answer from memory, so levels_ and content_
 * have to be filled by load first.
 */
#include "ballgame/LevelTable.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <nlohmann/json.hpp>

namespace ballgame {
namespace {

using json = nlohmann::json;

// The position here is the index into Texts, so the order must stay that of the Texts alias and
// the length must stay 7.
constexpr std::array<const char*, 7> kLanguages = {"es", "en", "fr", "de", "zh", "it", "pt"};
// 4 x 1,048,576 = 4,194,304 bytes; a longer text is refused before it is parsed.
constexpr std::size_t kMaxFile = 4u << 20;
constexpr std::size_t kMaxText = 200;

std::optional<json> readJson(const engine::Resources& resources, const std::string& name,
                             engine::Log& log) {
    std::optional<std::string> text = resources.text(name);
    if (!text || text->size() > kMaxFile) {
        log.warning("ballgame: cannot read " + name);
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next check catches.
    json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log.warning("ballgame: " + name + " is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

// All seven languages are required. On false, `into` may already hold the first few, so callers
// must throw the whole entry away.
bool readTexts(const json& node, Texts& into) {
    if (!node.is_object()) {
        return false;
    }
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
        const auto found = node.find(kLanguages[l]);
        if (found == node.end() || !found->is_string() || found->get<std::string>().empty() ||
            found->get<std::string>().size() > kMaxText) {
            return false;
        }
        into[l] = found->get<std::string>();
    }
    return true;
}

bool readString(const json& node, const char* key, std::string& into) {
    const auto found = node.find(key);
    // size() counts bytes, not characters: at three UTF-8 bytes each, 66 Chinese characters (198
    // bytes) fit in kMaxText and 67 do not.
    if (found == node.end() || !found->is_string() || found->get<std::string>().empty() ||
        found->get<std::string>().size() > kMaxText) {
        return false;
    }
    into = found->get<std::string>();
    return true;
}

template <class T>
bool readNumber(const json& node, const char* key, T& into, double low, double high) {
    // Both limits are inclusive, and they are checked on the double before the cast so that the
    // value fits T. An integer T drops the fraction: 2.9 within 1 to 3 is stored as 2.
    const auto found = node.find(key);
    if (found == node.end() || !found->is_number() || found->get<double>() < low ||
        found->get<double>() > high) {
        return false;
    }
    into = static_cast<T>(found->get<double>());
    return true;
}

std::optional<LevelEntry> readLevel(const json& node) {
    LevelEntry l;
    // This must come before the reads below, because value() throws on JSON that is not an object.
    if (!node.is_object()) {
        return std::nullopt;
    }
    // The chain stops at the first field that fails, leaving the rest at their defaults; the
    // half-filled entry is then dropped. A missing nombreCategoria becomes a null value, which
    // readTexts rejects.
    bool ok = readString(node, "categoria", l.categoria) &&
              readTexts(node.value("nombreCategoria", json()), l.nombreCategoria) &&
              readString(node, "nombreEscena", l.nombreEscena) &&
              readString(node, "nombreEscenaSiguiente", l.nombreEscenaSiguiente) &&
              readString(node, "KeyNivel", l.KeyNivel) &&
              readString(node, "KeyNivelSiguienteDesbloquea", l.KeyNivelSiguienteDesbloquea) &&
              readString(node, "KeyCompletadoNiveles", l.KeyCompletadoNiveles) &&
              readString(node, "KeyCompletadoEstrellas", l.KeyCompletadoEstrellas) &&
              readString(node, "KeyEstrellasNivel", l.KeyEstrellasNivel) &&
              readString(node, "keyScore", l.keyScore) &&
              readString(node, "keyHighScore", l.keyHighScore) &&
              readString(node, "contenido", l.contenido) &&
              readNumber(node, "numeroNivel", l.numeroNivel, 1, 9) &&
              readNumber(node, "primerIcono", l.primerIcono, 0, 10000) &&
              readNumber(node, "numeroBubbles", l.numeroBubbles, 1, 45) &&
              readNumber(node, "tamanoDeLasBolas", l.tamanoDeLasBolas, 1, 3) &&
              readNumber(node, "velocidadEntreIconos", l.velocidadEntreIconos, 0.5, 10) &&
              readNumber(node, "numeroBolasCaenComienza", l.numeroBolasCaenComienza, 1, 14) &&
              readNumber(node, "tiempoPuertaConf", l.tiempoPuertaConf, 1, 30);
    return ok ? std::optional<LevelEntry>(l) : std::nullopt;
}

// One bad icon rejects the whole file. Skipping it would shift the icons after it, and levels
// address icons by position through primerIcono.
std::optional<std::vector<LevelIcon>> readContent(const json& content) {
    const auto icons = content.find("iconos");
    if (icons == content.end() || !icons->is_array()) {
        return std::nullopt;
    }
    std::vector<LevelIcon> read;
    for (const json& icon : *icons) {
        LevelIcon i;
        if (!icon.is_object() || !readString(icon, "emoji", i.emoji) ||
            !readTexts(icon.value("text", json()), i.text)) {
            return std::nullopt;
        }
        read.push_back(std::move(i));
    }
    return read;
}

} // namespace

LevelTable LevelTable::load(const engine::Resources& resources, engine::Log& log) {
    LevelTable table;
    std::optional<json> index = readJson(resources, "content/ballgame/levels", log);
    // contains comes before operator[], which would insert a null entry for a missing key.
    if (!index || !index->contains("niveles") || !(*index)["niveles"].is_array()) {
        log.warning("ballgame: the level table has no levels");
        return table;
    }
    for (const json& node : (*index)["niveles"]) {
        std::optional<LevelEntry> level = readLevel(node);
        if (!level) {
            log.warning("ballgame: a level of the level table is incomplete and left out");
            continue;
        }
        // Levels may share a content file, so it is read once per name. A failed read is cached
        // too, as an empty list: it is not tried again, and the size check below drops every level
        // that names it.
        if (!table.content_.contains(level->contenido)) {
            std::optional<json> file =
                readJson(resources, "content/ballgame/" + level->contenido, log);
            std::optional<std::vector<LevelIcon>> icons = file ? readContent(*file) : std::nullopt;
            table.content_[level->contenido] = icons ? std::move(*icons) : std::vector<LevelIcon>{};
        }
        // primerIcono is a zero-based offset: a level starting at 60 uses icons 60 to 119 and
        // needs a list of at least 120.
        if (table.content_[level->contenido].size() < level->primerIcono + kIconsPerLevel) {
            log.warning("ballgame: level " + level->nombreEscena +
                        " has fewer than sixty icons and is left out");
            continue;
        }
        table.levels_.push_back(std::move(*level));
    }
    return table;
}

// Returns the first match if two levels share a scene name, or null. The pointer refers into
// levels_, so it is valid only as long as the table is.
const LevelEntry* LevelTable::find(const std::string& scene) const {
    for (const LevelEntry& level : levels_) {
        if (level.nombreEscena == scene) {
            return &level;
        }
    }
    return nullptr;
}

std::vector<LevelIcon> LevelTable::iconsOf(const LevelEntry& level) const {
    auto found = content_.find(level.contenido);
    // The range is checked again because the caller may pass an entry that is not from this table;
    // the iterator arithmetic below would otherwise run past the end.
    if (found == content_.end() || found->second.size() < level.primerIcono + kIconsPerLevel) {
        return {};
    }
    auto first = found->second.begin() + static_cast<std::ptrdiff_t>(level.primerIcono);
    return {first, first + static_cast<std::ptrdiff_t>(kIconsPerLevel)};
}

} // namespace ballgame
