#pragma once

// Ways across the school for scenarios that walk far: through the building along the corridor's
// middle, in and out by its front or back end, so the walk never brushes a classroom's entrance on
// the way (a locked one would stop the teacher with its unlock panel).

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Player.h"
#include "engine/scene/Transform.h"

namespace hr::playtest {

namespace routes {

// The classrooms' block, and east of it at the back the gym, which reaches further out.
inline bool InBuilding(Vec3 p) {
    if (p.x <= -12.5f || p.z <= -0.5f || p.z >= 38.5f) return false;
    return p.x < 12.5f || (p.z > 26.5f && p.x < 16.5f);
}

inline bool InCorner(Vec3 p) {
    return p.x < -2.8f && p.z > 27 && p.z < 38.5f && p.x > -12.5f;
}

// Where the corridor's middle meets the line across to `p`.
inline Vec3 CorridorAt(Vec3 p) {
    if (InCorner(p)) return {0, 0, 32.5f};
    return {0, 0, std::clamp(p.z, 0.5f, 37.5f)};
}

inline Vec3 DoorFor(Vec3 outside) {
    return outside.z < 19 ? Vec3(0, 0, -1.5f) : Vec3(0, 0, 39.5f);
}

} // namespace routes

// The waypoints from `from` to `to`, `to` last.
inline std::vector<Vec3> SchoolRoute(Vec3 from, Vec3 to) {
    using namespace routes;
    std::vector<Vec3> way;
    const bool fromIn = InBuilding(from), toIn = InBuilding(to);
    if (fromIn) way.push_back(CorridorAt(from));
    if (fromIn && !toIn) way.push_back(DoorFor(to));
    if (!fromIn && toIn) {
        way.push_back(DoorFor(from));
    }
    if (toIn) way.push_back(CorridorAt(to));
    way.push_back(to);
    return way;
}

// Walks the route with the stick at `thumb`; `arrived` (checked every frame) ends the walk early, as
// when a trigger takes the teacher out of the school. True when it ended that way.
inline bool WalkRoute(Player& player, const Transform& walker, Vec3 to, Vec2 thumb,
                      const std::function<bool()>& arrived = {}, float finalArrive = 0.35f) {
    struct Arrived {};
    const std::vector<Vec3> way = SchoolRoute(walker.Position(), to);
    try {
        for (std::size_t i = 0; i < way.size(); ++i) {
            const bool last = i + 1 == way.size();
            player.SteerAlong(walker, way[i], thumb,
                              {.pushPixels = 160,
                               .arriveMetres = last ? finalArrive : 0.8f,
                               .deadlineSeconds = 60,
                               .keepHolding = !last,
                               .eachFrame = [&] {
                                   if (arrived && arrived()) throw Arrived{};
                               }});
        }
    } catch (const Arrived&) {
        player.Release();
        return true;
    }
    player.Release();
    return false;
}

// Collects an activity's pay from its completion panel, first closing the ad break that comes over it
// as soon as it lets itself be closed.
inline void CollectPay(Player& player, const std::string& shot) {
    player.WaitUntil([&] { return player.Shown("Collect Button"); }, 8, "the completion panel");
    for (float waited = 0; waited < 4 && !player.Find("HouseAd"); waited += 0.25f) player.Wait(0.25f);
    if (player.Find("HouseAd")) {
        player.Wait(5.5f);
        player.TapWidget("HouseAd Close");
        player.WaitUntil([&] { return !player.Find("HouseAd"); }, 1, "the ad break to end");
    }
    player.WaitUntil([&] { return player.Shown("Collect Button"); }, 6, "the completion panel");
    player.Wait(1.5f);
    player.Shot(shot);
    player.TapWidget("Collect Button");
    player.WaitUntil([&] { return !player.Find("Completion"); }, 4, "the completion panel to close");
    player.Wait(1.0f);
}

} // namespace hr::playtest
