#pragma once

// Reachability from the machine's network interfaces: any interface that is up, running and has an
// address, other than loopback, is a local network; a mobile-broadband one (wwan, ppp) is a carrier.

#include <functional>
#include <string>
#include <vector>

#include "platform/Reachability.h"

namespace hr {

struct NetworkInterface {
    std::string name;
    bool up = false; // up and running
    bool loopback = false;
    bool hasAddress = false;
};

// What a list of interfaces offers; a local network wins over a carrier.
NetworkReachability ClassifyInterfaces(const std::vector<NetworkInterface>& interfaces);

class DesktopReachability final : public Reachability {
public:
    using InterfaceList = std::function<std::vector<NetworkInterface>()>;

    // Reads the system's interfaces, or the given list (for tests).
    explicit DesktopReachability(InterfaceList list = SystemInterfaces);
    NetworkReachability Current() const override { return ClassifyInterfaces(list_()); }

    static std::vector<NetworkInterface> SystemInterfaces();

private:
    InterfaceList list_;
};

} // namespace hr
