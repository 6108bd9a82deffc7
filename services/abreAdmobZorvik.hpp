#pragma once

#include "engine/Component.hpp"

#include <vector>

namespace services {

// Brings the ad manager into a scene from its template, first removing the live copies of other
// templates. A copy made while a manager already lives removes itself.
class abreAdmobZorvik : public engine::ComponentOf<abreAdmobZorvik> {
public:
    engine::Ref<engine::GameObject> prefabPubliZorvik;
    std::vector<engine::Ref<engine::GameObject>> prefabsCerrar;
    bool esInicio = false;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void Chapando();
};

} // namespace services
