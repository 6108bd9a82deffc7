#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace party {

// Shows `aviso` for `segundos` whenever a rewarded video was closed before its reward, so the
// player knows that nothing was unlocked.
class VideoClosedNotice : public engine::ComponentOf<VideoClosedNotice> {
public:
    engine::Ref<engine::GameObject> aviso;
    float segundos = 3;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void update() override;
    void OcultaAviso();

private:
    std::int32_t seen_ = 0;
};

} // namespace party
