#pragma once

#include "engine/Component.hpp"

#include <string>
#include <vector>

namespace party {

// The share-screen layout: the round controller puts the current question into it so that a
// shared picture shows that question in the current language.
class ConfiguraPregunta : public engine::ComponentOf<ConfiguraPregunta> {
public:
    engine::Ref<engine::GameObject> nombre;
    engine::Ref<engine::GameObject> logotipo;
    std::vector<engine::Ref<engine::GameObject>> otrosTextos;

    // Shows `question` in `nombre` and brings the logo and the other texts to the stored
    // language. Parts that are not set are skipped.
    void muestraPregunta(const std::string& question);
};

} // namespace party
