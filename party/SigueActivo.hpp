#pragma once

#include "engine/Component.hpp"

#include <vector>

namespace party {

// Shows its objects exactly while `origen` is shown: parts of one look that cannot sit under the
// one object a switch turns on and off (a stroke drawn over an icon that the cover lies under).
class SigueActivo : public engine::ComponentOf<SigueActivo> {
public:
    engine::Ref<engine::GameObject> origen;
    std::vector<engine::Ref<engine::GameObject>> copias;

    void start() override;
    void update() override;

private:
    void follow();
};

} // namespace party
