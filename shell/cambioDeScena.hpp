#pragma once

#include "engine/Component.hpp"

#include <string>

namespace shell {

// Loads a scene a moment after it is asked, so that a press sound and a fade can finish.
class cambioDeScena : public engine::ComponentOf<cambioDeScena> {
public:
    static constexpr double kDelaySeconds = 1;

    static void declareOperations(engine::OperationTable& table);

    void cambiarDeNivel(const std::string& scene);
    // Invoked by name once the delay has passed.
    void CargaEscenaPendiente();

    bool cargando() const { return !pendiente_.empty(); }

private:
    std::string pendiente_;
};

} // namespace shell
