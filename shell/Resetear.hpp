#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace shell {

// Erases every stored preference of the app and reloads the scene, as a fresh install would
// start it.
class Resetear : public engine::ComponentOf<Resetear> {
public:
    // Time between the erasing and the reload, in seconds.
    static constexpr double kReloadDelay = 0.2;
    static constexpr std::int32_t kResetWhenEnabled = 1;

    std::int32_t modoReset = 0;
    std::string escenaRecarga;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void Reseteo();
    void Reinicio();
};

} // namespace shell
