/*
 * Checks how Reachability decides whether the internet can be reached: it looks for a usable
 * default route in the routing tables of a given folder. The tests write small tables in the Linux
 * format into a temporary folder and ask for the result. An offline switch and an override, where
 * given, take precedence over the tables.
 */
#include "platform/Reachability.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform::NetworkReachability;
using platform::Reachability;

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// The destination is not zero, so this route leads to the local network and is no default route.
constexpr const char* kLocalOnly = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
constexpr const char* kDefault = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
// The flags are 0002, gateway without the 0001 bit that marks a route as up. The good route above
// has both, 0003.
constexpr const char* kDefaultDown = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
// Up and with a zero destination, but on the loopback device, which leads nowhere outside the
// machine.
constexpr const char* kDefaultOnLoopback =
    "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
constexpr const char* kIpv6Default = "00000000000000000000000000000000 00 "
                                     "00000000000000000000000000000000 00 "
                                     "fd000000000000000000000000000001 00000400 00000002 00000000 "
                                     "00000003     eth0\n";
// A zero destination as in the good IPv6 route, but on lo and with the reject flag 0200 set, so it
// refuses traffic instead of carrying it.
constexpr const char* kIpv6Reject = "00000000000000000000000000000000 00 "
                                    "00000000000000000000000000000000 00 "
                                    "00000000000000000000000000000000 ffffffff 00000001 00000000 "
                                    "00200200       lo\n";

struct RouteCase {
    const char* name;
    std::string ipv4;
    std::string ipv6;
    bool reachable;
};

class AdsReachabilityTest : public testing::TestWithParam<RouteCase> {
protected:
    void write(const char* file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Reachability reads it.
        std::ofstream(folder.path() / file) << text;
    }
    testkit::TempFolder folder;
};

TEST_P(AdsReachabilityTest, ADefaultRouteMeansTheInternetIsReachable) {
    const RouteCase c = GetParam();
    write("route", kHeader + c.ipv4);
    write("ipv6_route", c.ipv6);
    Reachability reachability(false, folder.path());
    EXPECT_EQ(reachability.reachable(), c.reachable);
}

// The failing rows each spoil one condition of a usable default route, or hold lines that do not
// parse, which must count as no route and not as an error.
INSTANTIATE_TEST_SUITE_P(
    Tables, AdsReachabilityTest,
    testing::Values(RouteCase{"ipv4Default", std::string(kLocalOnly) + kDefault, "", true},
                    RouteCase{"localNetworkOnly", kLocalOnly, "", false},
                    RouteCase{"defaultRouteDown", kDefaultDown, "", false},
                    RouteCase{"defaultOnLoopback", kDefaultOnLoopback, "", false},
                    RouteCase{"ipv6Default", kLocalOnly, kIpv6Default, true},
                    RouteCase{"ipv6Rejected", "", kIpv6Reject, false},
                    RouteCase{"garbage", "eth0 00000000 x zz\n\n", "nonsense\n", false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AdsReachabilityRulesTest, NoRoutingTablesMeansUnreachable) {
    // The folder holds neither table, and missing files mean unreachable.
    testkit::TempFolder empty;
    EXPECT_EQ(Reachability(false, empty.path()).internetReachability(),
              NetworkReachability::NotReachable);
}

TEST(AdsReachabilityRulesTest, TheOfflineSwitchAndOverridesWinOverTheRoutingTable) {
    testkit::TempFolder folder;
    std::ofstream(folder.path() / "route") << kHeader << kDefault;
    // Same table as for the online object below, so the switch alone makes the difference.
    Reachability offline(true, folder.path());
    EXPECT_FALSE(offline.reachable());

    Reachability online(false, folder.path());
    ASSERT_EQ(online.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    online.setOverride(NetworkReachability::NotReachable);
    EXPECT_FALSE(online.reachable());
    // An empty override hands the decision back to the table, whose default route still stands.
    online.setOverride(std::nullopt);
    EXPECT_TRUE(online.reachable());
}

} // namespace
