#pragma once

// How the device could reach the internet right now, as the ad loaders ask before they request an ad.
// It says whether a route exists, not whether a server answers: the connectivity watch asks that.

#include <functional>

namespace hr {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReachability Current() const = 0;
    bool IsReachable() const { return Current() != NetworkReachability::NotReachable; }
};

// A fixed answer that a test or the settings can change.
class FixedReachability final : public Reachability {
public:
    explicit FixedReachability(NetworkReachability value = NetworkReachability::ViaLocalNetwork) : value(value) {}
    NetworkReachability Current() const override { return value; }
    NetworkReachability value;
};

} // namespace hr
