#pragma once

// The sports' props: the two balls, and the basketball hoop in its three moving parts. The hoop is
// built round its ring: the stand (pole, arm, board) sits behind it along -x, the ring and the net
// hang at the origin, so staging can wobble the net about the ring.

#include "engine/render/MeshData.h"

namespace hr::props {

inline constexpr float FootballRadius = 0.11f;
inline constexpr float BasketballRadius = 0.11f;
// A roomy ring: a throw at 45 degrees from the hands drops in at under 40, so the ring leaves it space.
inline constexpr float HoopRingRadius = 0.32f; // to the middle of the rim's tube
inline constexpr float HoopRimTube = 0.025f;
inline constexpr float HoopStandBack = 1.2f; // from the ring to the pole's middle
inline constexpr float HoopBoardBack = 0.5f; // from the ring to the board's face

MeshData Football();
MeshData Basketball();
// Pole, arm and board, standing on the ground below a ring `ringHeight` metres up.
MeshData HoopStand(float ringHeight);
MeshData HoopRim();
MeshData HoopNet();

} // namespace hr::props
