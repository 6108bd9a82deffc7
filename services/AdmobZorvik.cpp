#include "services/AdmobZorvik.hpp"

#include "engine/Singleton.hpp"

namespace services {

void AdmobZorvik::awake() {
    engine::claimSingleton(*this, instance);
}

} // namespace services
