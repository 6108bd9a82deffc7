#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace shell {
class ZorvikScreenShare;
}

namespace party {

// While the photo review or its offer is on screen, the back key is theirs: a press leaves the
// review for the offer, the next closes the offer, and none reaches the screen underneath. Its
// object comes before the back-key controller's, so it sees the press first.
class PhotoReviewBack : public engine::ComponentOf<PhotoReviewBack> {
public:
    engine::Ref<shell::ZorvikScreenShare> review;
    engine::Ref<engine::GameObject> offer;

    void update() override;
};

} // namespace party
