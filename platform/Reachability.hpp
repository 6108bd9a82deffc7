#pragma once

#include "engine/Services.hpp"

#include <filesystem>
#include <optional>

namespace platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// Whether the internet can be reached, as far as the device can tell without sending anything:
// a default route exists. Reading the routing table is a look at kernel memory, never a network
// call, so it may be asked from the main thread.
class Reachability {
public:
    // `offline` (the --offline switch) makes the network unreachable for the whole run.
    explicit Reachability(bool offline = false, std::filesystem::path routeTables = "/proc/net");

    NetworkReachability internetReachability() const;
    bool reachable() const { return internetReachability() != NetworkReachability::NotReachable; }

    // Tests (and the offline switch) decide instead of the routing table; nothing: ask it again.
    void setOverride(std::optional<NetworkReachability> forced) { forced_ = forced; }

private:
    bool hasDefaultRoute() const;

    std::optional<NetworkReachability> forced_;
    std::filesystem::path routeTables_;
};

// Whether the device is online as the run's Reachability service says; false without one. Every
// part that decides by the network (the ad manager, the question loading) asks this.
bool reachableNow(const engine::Services& services);

} // namespace platform
