/*
 * Reads the interfaces with getifaddrs, folds the entries into one record per name and picks the
 * best link among them. Nothing is cached, so each question looks at the interfaces afresh.
 */
#include "platform/desktop/DesktopReachability.h"

#include <algorithm>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace hr {

namespace {

bool IsCarrierName(const std::string& name) {
    return name.starts_with("wwan") || name.starts_with("ppp");
}

} // namespace

// With a usable wwan0 listed before a usable eth0, the loop notes the carrier, goes on and returns
// ViaLocalNetwork at eth0; wwan0 alone gives ViaCarrier.
NetworkReachability ClassifyInterfaces(const std::vector<NetworkInterface>& interfaces) {
    bool carrier = false;
    for (const NetworkInterface& link : interfaces) {
        if (!link.up || link.loopback || !link.hasAddress) continue;
        if (!IsCarrierName(link.name)) return NetworkReachability::ViaLocalNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ViaCarrier : NetworkReachability::NotReachable;
}

DesktopReachability::DesktopReachability(InterfaceList list) : list_(std::move(list)) {}

std::vector<NetworkInterface> DesktopReachability::SystemInterfaces() {
    std::vector<NetworkInterface> found;
    ifaddrs* all = nullptr;
    // A failed query gives an empty list, which classifies as NotReachable.
    if (::getifaddrs(&all) != 0) return found;
    for (ifaddrs* entry = all; entry; entry = entry->ifa_next) {
        // An interface appears once per address (and once with none); merge them by name.
        auto it = std::find_if(found.begin(), found.end(), [&](auto& i) { return i.name == entry->ifa_name; });
        if (it == found.end()) it = found.insert(found.end(), NetworkInterface{entry->ifa_name});
        it->up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        it->loopback = entry->ifa_flags & IFF_LOOPBACK;
        // ifa_addr can be null. Only IPv4 and IPv6 count as an address, and once one is found
        // later entries of the same name cannot clear it.
        int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        it->hasAddress = it->hasAddress || family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(all);
    return found;
}

} // namespace hr
