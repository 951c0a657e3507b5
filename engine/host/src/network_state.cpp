/*
 * Tells whether the machine has a network and whether it is wireless. The system's interfaces are
 * copied into plain records, then judged without further system calls; a failed listing reads as
 * no network.
 */
#include "engine/host/network_state.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace engine::host {

NetworkState ClassifyInterfaces(const std::vector<NetworkInterface>& interfaces) {
    NetworkState state;
    for (const auto& i : interfaces) {
        if (i.loopback || !i.up || !i.running) continue;
        state.available = true;
        // A prefix test: wlan0 and wlp3s0 count as wifi, eth0 does not.
        if (i.name.rfind("wl", 0) == 0) state.wifi = true;
    }
    return state;
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning(std::string("network state: getifaddrs failed: ") + std::strerror(errno));
        return out;
    }
    // An interface is listed once per address, so names may repeat; classifying only sets flags,
    // so repeats change nothing.
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        out.push_back({a->ifa_name, (a->ifa_flags & IFF_UP) != 0, (a->ifa_flags & IFF_RUNNING) != 0,
                       (a->ifa_flags & IFF_LOOPBACK) != 0});
    }
    freeifaddrs(list);
    return out;
}

NetworkState CurrentNetworkState() { return ClassifyInterfaces(ListNetworkInterfaces()); }

}  // namespace engine::host
