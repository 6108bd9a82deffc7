#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec3.hpp"

#include <array>

namespace ballgame {

// The magnet's ray: flies along a curve from the magnet button to the marker on the answer ball.
class rayMagnet : public engine::ComponentOf<rayMagnet> {
public:
    static constexpr double kFlight = 0.5;
    static constexpr double kLife = 0.55;

    engine::Ref<engine::GameObject> yoMismo;
    engine::Ref<engine::GameObject> destino;
    std::array<engine::Vec3, 3> caminoRayo{};

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void start() override;
    void Destruir();

    // The three points from `from` to the target at `to`.
    static std::array<engine::Vec3, 3> path(engine::Vec3 from, engine::Vec3 to);
};

} // namespace ballgame
