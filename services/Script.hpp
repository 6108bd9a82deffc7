#pragma once

#include "engine/Component.hpp"
#include "platform/AdsSdk.hpp"

#include <memory>

namespace services {

// A check of the network: a full-width test banner at the top of the screen, on its own.
class Script : public engine::ComponentOf<Script> {
public:
    void start() override;

private:
    std::shared_ptr<platform::BannerView> banner_;
};

} // namespace services
