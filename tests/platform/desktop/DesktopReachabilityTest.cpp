/*
 * Feeds DesktopReachability made-up lists of network interfaces and checks the single verdict it
 * draws from each, then reads the machine's own list to check how loopback is described.
 */
#include "platform/desktop/DesktopReachability.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace hr {
namespace {

using R = NetworkReachability;

TEST(DesktopReachabilityTest, TheBestRouteAmongTheInterfacesDecides) {
    // The flags stand for up, loopback and having an address, in that order. cableDown and
    // noAddress each lack one that a usable route needs.
    const NetworkInterface loopback{"lo", true, true, true};
    const NetworkInterface wifi{"wlp2s0", true, false, true};
    const NetworkInterface modem{"wwan0", true, false, true};
    const NetworkInterface cableDown{"eth0", false, false, true};
    const NetworkInterface noAddress{"eth1", true, false, false};
    struct Case {
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {{}, R::NotReachable},
        {{loopback}, R::NotReachable},
        {{loopback, cableDown, noAddress}, R::NotReachable},
        {{loopback, modem}, R::ViaCarrier},
        {{modem, wifi}, R::ViaLocalNetwork},
        {{wifi}, R::ViaLocalNetwork},
    };
    for (const Case& c : cases) {
        DesktopReachability reachability([&] { return c.interfaces; });
        EXPECT_EQ(reachability.Current(), c.expected) << c.interfaces.size() << " interfaces";
        EXPECT_EQ(reachability.IsReachable(), c.expected != R::NotReachable);
    }
}

TEST(DesktopReachabilityTest, TheSystemListShowsLoopbackAsLoopback) {
    auto interfaces = DesktopReachability::SystemInterfaces();
    auto lo = std::find_if(interfaces.begin(), interfaces.end(), [](auto& i) { return i.name == "lo"; });
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->loopback);
    EXPECT_TRUE(lo->hasAddress);
}

} // namespace
} // namespace hr
