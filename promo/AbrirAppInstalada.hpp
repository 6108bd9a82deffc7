#pragma once

#include "engine/Component.hpp"

namespace promo {

// Launches an installed app by its package (a setting). The desktop has no such launcher: it
// opens nothing and says what it would have opened.
class AbrirAppInstalada : public engine::ComponentOf<AbrirAppInstalada> {
public:
    static void declareOperations(engine::OperationTable& table);

    void OpenApp();
};

} // namespace promo
