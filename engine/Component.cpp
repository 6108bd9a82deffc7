/*
 * Passes a component's requests on to the engine, which it reaches through its owner. They
 * therefore work only once the component is attached to an object, not in its constructor.
 */
#include "engine/Component.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string demangledTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // "engine::ui::Button" becomes "Button". A template name stays whole, because its last "::"
    // may lie inside the arguments; a failed demangling keeps the raw name.
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Log lines name the class alone.
    if (auto colon = name.rfind("::");
        colon != std::string::npos && name.find('<') == std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

Engine& Component::engine() const {
    return owner_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    // Stored before the engine is told, because the engine reads the new flag to choose between
    // waking and disabling.
    enabled_ = enabled;
    engine().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabledCalled_;
}

void Component::invoke(std::string_view name, double seconds) {
    // A negative delay counts as zero, so the call is due at the current game time.
    engine().timedCalls().schedule(*this, name, engine().time().time + std::max(0.0, seconds));
}

void Component::cancelInvoke() {
    engine().timedCalls().cancel(*this);
}

void Component::cancelInvoke(std::string_view name) {
    engine().timedCalls().cancel(*this, name);
}

bool Component::isInvoking(std::string_view name) const {
    return engine().timedCalls().pending(*this, name);
}

RoutineId Component::startRoutine(Routine routine) {
    // Only the object has to be active; a disabled component may still start routines. The id 0
    // means nothing was started.
    if (!owner_->activeInHierarchy()) {
        engine().log().warning("a routine of " + std::string(typeName()) +
                               " was not started: its object " + owner_->name() + " is inactive");
        return 0;
    }
    return engine().routines().start(*this, std::move(routine), engine().time());
}

void Component::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}

void Component::stopAllRoutines() {
    engine().routines().stopOwnedBy(*this);
}

} // namespace engine
