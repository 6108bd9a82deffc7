/*
 * Converts the saved game state to and from a class record and keeps it in a file. forEachMember
 * is the single list of names and fields: toRecord walks it to write and fromRecord walks it to
 * check and read, so the two cannot drift apart. load goes from bytes to decoded record to state,
 * and on any failure sets the file aside and returns defaults. save takes the opposite way and
 * replaces the file in one step.
 */
#include "ballgame/SavedStateFile.hpp"

#include "engine/Log.hpp"
#include "platform/AtomicFile.hpp"

#include <fstream>
#include <unordered_map>

namespace ballgame {

namespace {

namespace fs = std::filesystem;
using platform::nrbf::Member;
using platform::nrbf::PrimitiveType;

// Visits the record's members in the file's order, with the names the file gives them.
template <class Datos, class Visit>
void forEachMember(Datos& d, Visit&& visit) {
    visit("idioma", d.idioma);
    visit("efectosSonido", d.efectosSonido);
    visit("musica", d.musica);
    visit("textoHablado", d.textoHablado);
    auto perLevel = [&](const char* prefix, auto& table) {
        for (std::size_t c = 0; c < DatosAGuardar::kCategorias.size(); ++c) {
            for (int level = 0; level < DatosAGuardar::kNiveles; ++level) {
                // Levels are counted from 0 in the table but from 1 in the name, so the entry at
                // index 0 has a name ending in "1".
                visit(std::string(prefix) + DatosAGuardar::kCategorias[c] +
                          std::to_string(level + 1),
                      table[c][static_cast<std::size_t>(level)]);
            }
        }
    };
    perLevel("numeroDeEstrellasFase", d.numeroDeEstrellasFase);
    perLevel("maximaPuntuacionFase", d.maximaPuntuacionFase);
    visit("numeroDeMonedas", d.numeroDeMonedas);
    visit("numeroDeRelojes", d.numeroDeRelojes);
    visit("numeroDeImanes", d.numeroDeImanes);
    visit("numeroDeAlas", d.numeroDeAlas);
    visit("tutorialVisto", d.tutorialVisto);
}

// Overload resolution picks the file type from the field's C++ type, the same way for writing and
// for the check on reading.
constexpr PrimitiveType typeOf(const bool&) {
    return PrimitiveType::Boolean;
}
constexpr PrimitiveType typeOf(const std::int32_t&) {
    return PrimitiveType::Int32;
}

// The damaged file moves to the first free "<name>.damaged-N", so an earlier one is kept too.
fs::path putAside(const fs::path& file) {
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        // += appends to the file name without a separator: "state" becomes "state.damaged-1" in
        // the same directory.
        aside += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(aside, ec) && !ec) {
            fs::rename(file, aside, ec);
            // An empty path tells the caller that the file was not moved, either because the
            // rename failed or because no free name up to 999 was found.
            return ec ? fs::path() : aside;
        }
    }
    return {};
}

} // namespace

platform::nrbf::ClassRecord SavedStateFile::toRecord(const DatosAGuardar& datos) {
    platform::nrbf::ClassRecord record;
    record.libraryName = kLibraryName;
    record.className = kClassName;
    forEachMember(datos, [&](std::string name, const auto& value) {
        // Booleans are widened to 0 or 1 here; the type stored beside the value keeps them apart
        // from real integers.
        record.members.push_back(
            {std::move(name), typeOf(value), static_cast<std::int32_t>(value)});
    });
    return record;
}

// Accepts only an exact match: the right class, each expected member once and with its type, and
// nothing more. The text behind `error` is written only on refusal, and the pointer may be null.
std::optional<DatosAGuardar> SavedStateFile::fromRecord(const platform::nrbf::ClassRecord& record,
                                                        std::string* error) {
    auto refuse = [&](std::string why) -> std::optional<DatosAGuardar> {
        if (error) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    if (record.className != kClassName) {
        return refuse("the file holds a '" + record.className + "', not a " + kClassName);
    }
    std::unordered_map<std::string, const Member*> byName;
    for (const Member& member : record.members) {
        // emplace does not overwrite, so a false second value means the name was already there.
        // The count further down relies on names being unique.
        if (!byName.emplace(member.name, &member).second) {
            return refuse("member " + member.name + " appears twice");
        }
    }
    DatosAGuardar datos;
    std::size_t known = 0;
    std::string problem;
    forEachMember(datos, [&](const std::string& name, auto& value) {
        // forEachMember cannot be stopped early, so later visits do nothing and the first problem
        // is the one reported.
        if (!problem.empty()) {
            return;
        }
        auto found = byName.find(name);
        if (found == byName.end()) {
            problem = "member " + name + " is missing";
            return;
        }
        if (found->second->type != typeOf(value)) {
            problem = "member " + name + " has another type";
            return;
        }
        value = static_cast<std::remove_reference_t<decltype(value)>>(found->second->value);
        ++known;
    });
    if (!problem.empty()) {
        return refuse(problem);
    }
    // At this point every expected member was found, so a difference can only be extra members: 12
    // in the record with 10 known gives 2. known cannot exceed the size, so the subtraction does
    // not wrap.
    if (known != record.members.size()) {
        return refuse("the record has " + std::to_string(record.members.size() - known) +
                      " unknown members");
    }
    return datos;
}

SavedStateFile::Loaded SavedStateFile::load(const fs::path& file, engine::Log& log) {
    // Runs before the existence check, so leftovers are cleared even when there is no saved state.
    platform::removeStaleTemporaries(file);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        return {};
    }
    std::string problem;
    // The size is checked against kMaxFileBytes before the buffer is allocated, so an oversized
    // file is never read into memory.
    const auto size = fs::file_size(file, ec);
    if (ec) {
        problem = "cannot be sized: " + ec.message();
    } else if (size > kMaxFileBytes) {
        problem = "is " + std::to_string(size) + " bytes, more than a saved state can be";
    } else {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // This covers a file that could not be opened as well as one that ended before `size`
        // bytes were read.
        if (!in) {
            problem = "cannot be read";
        } else if (auto record = platform::nrbf::decode(bytes, &problem)) {
            if (auto datos = fromRecord(*record, &problem)) {
                return {*datos, Outcome::Loaded};
            }
        }
    }
    // Moving the file away keeps the next save from overwriting it. If the move fails, the
    // defaults are used all the same and the warning says so.
    const fs::path aside = putAside(file);
    log.warning("estadoJuego: " + file.string() + " " + problem + "; kept as " +
                (aside.empty() ? std::string("it is (could not be moved)") : aside.string()) +
                ", starting from the defaults");
    return {DatosAGuardar{}, Outcome::Damaged};
}

bool SavedStateFile::save(const fs::path& file, const DatosAGuardar& datos, engine::Log& log) {
    // The whole state is encoded in memory before the file is touched. A failed write is logged
    // and returned as false, so the caller has to check the result.
    const auto bytes = platform::nrbf::encode(toRecord(datos));
    std::string error;
    if (!platform::replaceFileAtomically(file, bytes, &error)) {
        log.warning("estadoJuego: the saved state was not written: " + error);
        return false;
    }
    return true;
}

} // namespace ballgame
