#pragma once

#include "engine/Component.hpp"
#include "services/IndicadorActivado.hpp"

#include <vector>

namespace party {

// Marks the active filter button and title of a row of filter buttons.
class BotonActivado : public engine::ComponentOf<BotonActivado>,
                      public services::IndicadorActivado {
public:
    bool seActivaSoloPrincipio = false;
    std::vector<engine::Ref<engine::GameObject>> otrosIndicadores;
    std::vector<engine::Ref<engine::GameObject>> otrosTextosTitulos;
    engine::Ref<engine::GameObject> indicaTituloActivo;
    engine::Ref<engine::GameObject> indicaBotonActivo;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void IndicaBotonActivado() override;
    void IndicaTituloActivo();
};

} // namespace party
