/*
 * Answers from a forced value when there is one, otherwise by scanning the IPv4 table and then, if
 * that has no usable default route, the IPv6 one. Both scans leave the judgement of interface and
 * flags to usableRoute. The files are read again at each such question, so a change in the network
 * shows at the next call.
 */
#include "platform/Reachability.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

// Flags are hex text: 0003 has the up bit and not the reject bit, so it counts; 0201 has both and
// does not. Text that is no number, or too big for one, makes stoul throw and counts as unusable.
bool usableRoute(const std::string& iface, const std::string& flags) {
    unsigned long bits = 0;
    try {
        bits = std::stoul(flags, nullptr, 16);
    } catch (const std::exception&) {
        return false;
    }
    return iface != "lo" && (bits & kRouteUp) != 0 && (bits & kRouteReject) == 0;
}

// /proc/net/route: a header, then "Iface Destination Gateway Flags ..." with hex fields.
bool ipv4DefaultRoute(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (fields >> iface >> destination >> gateway >> flags && destination == "00000000" &&
            usableRoute(iface, flags)) {
            return true;
        }
    }
    return false;
}

// /proc/net/ipv6_route: "dest prefixlen src srcprefixlen nexthop metric refcnt use flags iface".
bool ipv6DefaultRoute(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, skip, flags, iface;
        if (!(fields >> destination >> prefix)) {
            continue;
        }
        // Steps over src to use, the six fields between the prefix length and the flags.
        for (int i = 0; i < 6 && fields >> skip; ++i) {
        }
        // The 128 bits of an address are written as 32 hex digits, so the default route is 32
        // zeros with prefix 00.
        if (fields >> flags >> iface && destination == std::string(32, '0') && prefix == "00" &&
            usableRoute(iface, flags)) {
            return true;
        }
    }
    return false;
}

} // namespace

Reachability::Reachability(bool offline, std::filesystem::path routeTables)
    : routeTables_(std::move(routeTables)) {
    // Shares the field with setOverride, so a later override replaces it.
    if (offline) {
        forced_ = NetworkReachability::NotReachable;
    }
}

NetworkReachability Reachability::internetReachability() const {
    if (forced_) {
        return *forced_;
    }
    // A default route of any kind counts as local area network; the carrier value comes only
    // through setOverride.
    return hasDefaultRoute() ? NetworkReachability::ReachableViaLocalAreaNetwork
                             : NetworkReachability::NotReachable;
}

bool Reachability::hasDefaultRoute() const {
    return ipv4DefaultRoute(routeTables_ / "route") ||
           ipv6DefaultRoute(routeTables_ / "ipv6_route");
}

bool reachableNow(const engine::Services& services) {
    const auto* reachability = services.get<Reachability>();
    return reachability && reachability->reachable();
}

} // namespace platform
