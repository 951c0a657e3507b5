#pragma once
// Whether the desktop has a network, from its interfaces: any interface
// other than loopback that is up and running (has a link) means a network
// is available; one whose name starts with "wl" (the Linux names of
// wireless interfaces) that is up and running means Wi-Fi.
#include <string>
#include <vector>

namespace engine::host {

struct NetworkInterface {
    std::string name;
    bool up = false;       // administratively up
    bool running = false;  // has a link
    bool loopback = false;
};

struct NetworkState {
    bool available = false;
    bool wifi = false;
};

NetworkState ClassifyInterfaces(const std::vector<NetworkInterface>& interfaces);
// The interfaces the system reports now (one entry per interface and
// address family, as getifaddrs lists them); empty when it cannot tell.
std::vector<NetworkInterface> ListNetworkInterfaces();
NetworkState CurrentNetworkState();

}  // namespace engine::host
