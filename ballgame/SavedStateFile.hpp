#pragma once

// Reading and writing the ball game's saved-state file. A file that cannot be read as the
// record is put aside (never overwritten) and the defaults are used; a write replaces the file
// in one step, so a crash mid-write keeps the previous record.

#include "ballgame/DatosAGuardar.hpp"
#include "platform/NrbfRecord.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Log;
}

namespace ballgame {

class SavedStateFile {
public:
    static constexpr const char* kClassName = "DatosAGuardar";
    static constexpr const char* kLibraryName =
        "partygame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The record is a few kilobytes; anything far larger is not ours.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    enum class Outcome { Missing, Loaded, Damaged };
    struct Loaded {
        DatosAGuardar datos;
        Outcome outcome = Outcome::Missing;
    };

    static platform::nrbf::ClassRecord toRecord(const DatosAGuardar& datos);
    static std::optional<DatosAGuardar> fromRecord(const platform::nrbf::ClassRecord& record,
                                                   std::string* error = nullptr);

    static Loaded load(const std::filesystem::path& file, engine::Log& log);
    static bool save(const std::filesystem::path& file, const DatosAGuardar& datos,
                     engine::Log& log);
};

} // namespace ballgame
