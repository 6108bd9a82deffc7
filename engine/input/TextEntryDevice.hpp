#pragma once

#include "engine/render/DrawList.hpp"

namespace engine::input {

// The platform's text entry, a service: on a phone the soft keyboard, on a desktop the keyboard's
// text events and the input method's window. Typed text comes back as input events.
class TextEntryDevice {
public:
    virtual ~TextEntryDevice() = default;
    // A field at `area` (canvas units, y down) takes the typing; called again when focus moves.
    virtual void beginTextEntry(const render::RectF& area) = 0;
    virtual void endTextEntry() = 0;
};

} // namespace engine::input
