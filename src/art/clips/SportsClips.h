#pragma once

// The clips of the sports: the keeper's ready crouch (leaning into the way it shuffles) and its save,
// the teacher's penalty kick, and the teacher's two-handed basketball shot, whose events show the ball
// in the hands, release it at the top of the push and then drop the hands' ball.
//
//     auto shot = clips::MakeBasketShot(CastClips::For(model.plan).body);
//     // events: "ToggleBallInHand" 1 at the start, "ThrowBomb" and "ToggleBallInHand" 0 at ShotRelease

#include <memory>

#include "art/clips/ClipBody.h"
#include "engine/animation/Clip.h"

namespace hr::clips {

inline constexpr float ShotReleaseSeconds = 0.5f;
inline constexpr float KickContactSeconds = 0.14f;
// Where the ball lies from a teacher standing ready to kick, in the figure root's space (metres, to
// her right and ahead): her right foot meets its back at KickContactSeconds, her left plants beside it.
inline constexpr Vec3 KickBall{0.27f, 0, 0.55f};

// `lean` -1 leans towards the keeper's left, 1 towards its right, 0 stands square.
std::shared_ptr<const Clip> MakeKeeperReady(const ClipBody& body, float lean);
std::shared_ptr<const Clip> MakeKeeperSave(const ClipBody& body);
// A right-footed kick from a stance beside and behind the ball: the foot meets the ball at
// KickContactSeconds and the figure ends standing where it began.
std::shared_ptr<const Clip> MakeKick(const ClipBody& body);
std::shared_ptr<const Clip> MakeBasketShot(const ClipBody& body);

} // namespace hr::clips
