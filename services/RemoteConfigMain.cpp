#include "services/RemoteConfigMain.hpp"

#include "engine/Singleton.hpp"

namespace services {

void RemoteConfigMain::awake() {
    engine::claimSingleton(*this, instance);
}

} // namespace services
