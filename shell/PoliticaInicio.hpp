#pragma once

namespace shell {

// The start-up controller's objects that stay hidden until the privacy policy is accepted.
// Header only.
class PoliticaInicio {
public:
    virtual ~PoliticaInicio() = default;

    // Shows them when the stored policy is accepted; otherwise nothing.
    virtual void CargaElementosBloq() = 0;
};

} // namespace shell
