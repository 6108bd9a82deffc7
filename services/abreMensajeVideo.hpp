#pragma once

#include "engine/Component.hpp"

#include <string>

namespace services {

// Says in the log when the category whose key it holds is still locked.
class abreMensajeVideo : public engine::ComponentOf<abreMensajeVideo> {
public:
    // Taken at creation from the CategoriaEstado on the same object, when it shares its key.
    std::string estadoDeLaCategoriaR;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;

    void AbriendoMnesaje();
};

} // namespace services
