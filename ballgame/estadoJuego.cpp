/*
 * Loads and saves the record at a path built in awake, which must run before either operation.
 */
#include "ballgame/estadoJuego.hpp"

#include "ballgame/SavedStateFile.hpp"
#include "engine/Engine.hpp"
#include "engine/Singleton.hpp"

namespace ballgame {

void estadoJuego::declareOperations(engine::OperationTable& table) {
    table.add("Cargar", &estadoJuego::Cargar);
    table.add("Guardar", &estadoJuego::Guardar);
}

void estadoJuego::awake() {
    // The literal keeps its slash: the folder is joined as text.
    rutaArchivo = engine().paths().persistentData().string() + "/datos.dat";
    engine::claimSingleton(*this, estadojuego);
}

void estadoJuego::start() {
    // An instance that does not hold the singleton never loads here.
    if (estadojuego.get() == this) {
        Cargar();
    }
}

void estadoJuego::Cargar() {
    datos = SavedStateFile::load(rutaArchivo, engine().log()).datos;
}

// The result is kept so that callers can ask guardadoOk afterwards.
void estadoJuego::Guardar() {
    guardadoOk_ = SavedStateFile::save(rutaArchivo, datos, engine().log());
}

} // namespace ballgame
