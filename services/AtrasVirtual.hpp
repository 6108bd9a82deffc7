#pragma once

namespace services {

// The back-key controller as the folders below it see it: a virtual back press that closes the
// topmost popup. Header only, so that the shell can implement it without this folder linking it.
class AtrasVirtual {
public:
    virtual ~AtrasVirtual() = default;

    virtual void ActivaBotonVirtualAtras() = 0;
};

} // namespace services
