#pragma once

namespace services {

// A popup opener as the folders below the shell see it. Header only.
class PopupAbrible {
public:
    virtual ~PopupAbrible() = default;

    virtual void OpenPopup() = 0;
};

} // namespace services
