#pragma once

// Staging of the cheating lesson: the "CheaterActivity" template (the class writing a test on the
// room's chairs, the teacher's view from the board that the player turns and zooms, the cross-hair
// with its meter, the drag hint and the popup that sends a cheater out) and its "CheatingStudent".
//
//     RegisterCheatingTemplates(world);

#include "engine/math/Math.h"

namespace hr {

class World;

inline constexpr const char* CheatingStudentTemplate = "CheatingStudent";
inline constexpr int CheatingClassSize = 12;
inline constexpr int CheatersToCatch = 3;
// Long enough to find the cheater and hold the cross-hair on it for the meter's 3 s.
inline constexpr float CheatingSeconds = 7.5f;

// The teacher's view, in the room's inner frame, and how far the player may turn it.
struct CheatingAim {
    static constexpr Vec3 Eye{0, 3.3f, 3.9f};
    static constexpr Vec3 LooksAt{0, 0.5f, -1.0f};
    static constexpr float MinYaw = -48, MaxYaw = 48;
    static constexpr float MinPitch = -32, MaxPitch = 22;
};

void RegisterCheatingTemplates(World& world);

} // namespace hr
