#pragma once

#include "ballgame/DatosAGuardar.hpp"
#include "engine/Component.hpp"

#include <string>

namespace ballgame {

// The one live holder of the ball game's saved record for the whole run: it reads the file when
// it first runs and writes it on request.
class estadoJuego : public engine::ComponentOf<estadoJuego> {
public:
    DatosAGuardar datos;
    std::string rutaArchivo;

    // The live holder; reads null once its engine is gone.
    inline static engine::Ref<estadoJuego> estadojuego;

    void awake() override;
    void start() override;

    void Cargar();
    void Guardar();
    // Whether the last Guardar() wrote the file (true before any).
    bool guardadoOk() const { return guardadoOk_; }

    static void declareOperations(engine::OperationTable& table);

private:
    bool guardadoOk_ = true;
};

} // namespace ballgame
