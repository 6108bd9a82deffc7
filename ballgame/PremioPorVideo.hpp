#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Asks the ad manager for a rewarded video and, once it has been watched to its reward, hands the
// prize to the VerVideo on the same popup.
class PremioPorVideo : public engine::ComponentOf<PremioPorVideo> {
public:
    static void declareOperations(engine::OperationTable& table);

    void PideVideo();
    void update() override;

    bool esperando() const { return esperando_; }

private:
    bool esperando_ = false;
};

} // namespace ballgame
