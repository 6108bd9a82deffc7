#pragma once

#include <string>

namespace services {

// A component that shares the stored-preference key it owns with the components of this folder:
// the start-up controller its privacy-policy key, a category its lock key. Header only, so that
// other folders can implement it without linking this one.
class ClaveCompartida {
public:
    virtual ~ClaveCompartida() = default;

    virtual std::string claveCompartida() const = 0;
};

} // namespace services
