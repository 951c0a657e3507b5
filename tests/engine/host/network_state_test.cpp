// Network state from the desktop's interfaces.
#include <gtest/gtest.h>

#include "engine/host/network_state.h"

namespace engine::test {
namespace {

using host::NetworkInterface;

// Checks how a list of network interfaces is reduced to two answers, whether there is a network
// and whether it is Wi-Fi. The first test feeds hand-made interfaces to the classifier, so its
// results do not depend on the machine. The second asks the real system and can therefore only
// check what holds on any Linux host.
TEST(DesktopNetwork, ClassifiesInterfaces) {
    const NetworkInterface lo{"lo", true, true, true};
    const NetworkInterface eth{"eth0", true, true, false};
    const NetworkInterface wifi{"wlp2s0", true, true, false};
    const NetworkInterface wifiDown{"wlan0", false, false, false};
    // Differs from eth0 only in the second flag: the first alone must not count as a network.
    const NetworkInterface unplugged{"enp3s0", true, false, false};
    const struct {
        const char* what;
        std::vector<NetworkInterface> interfaces;
        bool available, wifi;
    } cases[] = {
        {"nothing", {}, false, false},
        {"loopback only", {lo}, false, false},
        {"wired", {lo, eth}, true, false},
        {"wireless", {lo, wifi}, true, true},
        {"wireless switched off", {lo, wifiDown}, false, false},
        {"cable unplugged", {lo, unplugged}, false, false},
        {"wired and wireless switched off", {eth, wifiDown}, true, false},
        {"a wl-named loopback is still loopback", {{"wl0", true, true, true}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto state = host::ClassifyInterfaces(c.interfaces);
        EXPECT_EQ(state.available, c.available);
        EXPECT_EQ(state.wifi, c.wifi);
    }
}

TEST(DesktopNetwork, TheSystemListsItsLoopback) {
    // Every Linux system, containers included, has a loopback interface.
    bool loopback = false;
    for (const auto& i : host::ListNetworkInterfaces()) loopback = loopback || i.loopback;
    EXPECT_TRUE(loopback);
    const auto state = host::CurrentNetworkState();
    // Fails only for wifi without available, so it holds on wired, wireless and offline machines
    // alike.
    EXPECT_TRUE(state.available || !state.wifi);  // Wi-Fi implies a network
}

}  // namespace
}  // namespace engine::test
