#pragma once

// The clips of the sports: the keeper's ready crouch (leaning into the way it shuffles) and its save,
// and the teacher's two-handed basketball shot, whose events show the ball in the hands, release it
// at the top of the push and then drop the hands' ball.
//
//     auto shot = clips::MakeBasketShot(CastClips::For(model.plan).body);
//     // events: "ToggleBallInHand" 1 at the start, "ThrowBomb" and "ToggleBallInHand" 0 at ShotRelease

#include <memory>

#include "art/clips/ClipBody.h"
#include "engine/animation/Clip.h"

namespace hr::clips {

inline constexpr float ShotReleaseSeconds = 0.5f;

// `lean` -1 leans towards the keeper's left, 1 towards its right, 0 stands square.
std::shared_ptr<const Clip> MakeKeeperReady(const ClipBody& body, float lean);
std::shared_ptr<const Clip> MakeKeeperSave(const ClipBody& body);
std::shared_ptr<const Clip> MakeBasketShot(const ClipBody& body);

} // namespace hr::clips
