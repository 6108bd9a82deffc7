#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Log;
class Resources;
} // namespace engine

namespace ballgame {

using Texts = std::array<std::string, 7>; // es, en, fr, de, zh, it, pt

struct LevelIcon {
    std::string emoji;
    Texts text;
};

// One level scene as the level table describes it.
struct LevelEntry {
    std::string categoria;
    Texts nombreCategoria;
    std::string nombreEscena;
    std::string nombreEscenaSiguiente;
    std::int32_t numeroNivel = 1;
    std::string KeyNivel;
    std::string KeyNivelSiguienteDesbloquea;
    std::string KeyCompletadoNiveles;
    std::string KeyCompletadoEstrellas;
    std::string KeyEstrellasNivel;
    std::string keyScore;
    std::string keyHighScore;
    std::string contenido;
    std::size_t primerIcono = 0;
    std::int32_t numeroBubbles = 20;
    std::int32_t tamanoDeLasBolas = 2;
    float velocidadEntreIconos = 2;
    std::int32_t numeroBolasCaenComienza = 6;
    float tiempoPuertaConf = 10;
};

// The levels of the ball game and their icons, read from assets/content/ballgame/. A level whose
// entry or content is unusable is left out with a log line.
class LevelTable {
public:
    static constexpr std::size_t kIconsPerLevel = 60;

    static LevelTable load(const engine::Resources& resources, engine::Log& log);

    const std::vector<LevelEntry>& levels() const { return levels_; }
    const LevelEntry* find(const std::string& scene) const;
    // The sixty icons of a level.
    std::vector<LevelIcon> iconsOf(const LevelEntry& level) const;

private:
    std::vector<LevelEntry> levels_;
    std::map<std::string, std::vector<LevelIcon>> content_;
};

} // namespace ballgame
