#pragma once

#include "engine/Component.hpp"

#include <string>

namespace services {

// Holder of the remote configuration values. The question lists of the eight categories share
// the question text format of the local resources.
class RemoteConfigMain : public engine::ComponentOf<RemoteConfigMain> {
public:
    inline static engine::Ref<RemoteConfigMain> instance;

    void awake() override;

    std::string p_General;
    std::string p_Cochinadas;
    std::string p_MalaPersona;
    std::string p_Manias;
    std::string p_Miedos;
    std::string p_Salud;
    std::string p_Tiesos;
    std::string p_Vacaciones;
    // The cross-promotion catalogue, as JSON.
    std::string moreGames;
    // Set once fetched values are in the fields.
    bool updateValues = false;
};

} // namespace services
