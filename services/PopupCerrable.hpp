#pragma once

namespace services {

// A live popup as the folders below the shell see it: closing plays its animation, then removes
// it. Header only.
class PopupCerrable {
public:
    virtual ~PopupCerrable() = default;

    virtual void Close() = 0;
};

} // namespace services
