/*
 * Stores the engine's current time once, when the component awakes.
 */
#include "party/LogoShownAt.hpp"

#include "engine/Engine.hpp"

namespace party {

void LogoShownAt::awake() {
    since = engine().time().time;
}

} // namespace party
