#pragma once

namespace shell {

// The game controller's voice, which the back key silences. Header only.
class VozPregunta {
public:
    virtual ~VozPregunta() = default;

    // Stops speech if the voice is on.
    virtual void ParaPreguntaVoz() = 0;
};

} // namespace shell
