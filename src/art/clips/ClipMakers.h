#pragma once

// The makers of the cast's clips, one per clip, each written as key poses for one body. CastClips
// calls them once per body and shares what they make.

#include <memory>

#include "art/clips/ClipBody.h"
#include "engine/animation/Clip.h"

namespace hr {

// A walk or run played in place: the feet cover `metresPerCycle` in each `cycleSeconds` (two steps),
// so played at rate r the figure must travel at r * Speed() for its stance foot to hold the ground.
struct Gait {
    float metresPerCycle = 0;
    float cycleSeconds = 1;
    float Speed() const { return metresPerCycle / cycleSeconds; }
};

namespace clips {

// Reactions come standing, or seated: the same from the waist up, the hips kept on the seat.
enum class Posture { Standing, Seated };

struct MadeGait {
    std::shared_ptr<const Clip> clip;
    Gait gait;
};

MadeGait MakeWalk(const ClipBody& body);
MadeGait MakeRun(const ClipBody& body);
MadeGait MakeSadWalk(const ClipBody& body);

std::shared_ptr<const Clip> MakeIdle(const ClipBody& body);
std::shared_ptr<const Clip> MakeWave(const ClipBody& body, Posture posture = Posture::Standing);
std::shared_ptr<const Clip> MakeTalk(const ClipBody& body);
std::shared_ptr<const Clip> MakeCheer(const ClipBody& body, Posture posture = Posture::Standing);
std::shared_ptr<const Clip> MakeJump(const ClipBody& body);
std::shared_ptr<const Clip> MakeCry(const ClipBody& body, Posture posture = Posture::Standing);
std::shared_ptr<const Clip> MakeRage(const ClipBody& body, Posture posture = Posture::Standing);
std::shared_ptr<const Clip> MakeShock(const ClipBody& body, Posture posture = Posture::Standing);
std::shared_ptr<const Clip> MakeVictory(const ClipBody& body, Posture posture = Posture::Standing);
std::shared_ptr<const Clip> MakeDisappointment(const ClipBody& body, Posture posture = Posture::Standing);
// The eager hand: the raise plays once, then the hold wiggles until the hand comes down.
std::shared_ptr<const Clip> MakeRaiseHand(const ClipBody& body, Posture posture);
std::shared_ptr<const Clip> MakeRaiseHandHold(const ClipBody& body, Posture posture);

std::shared_ptr<const Clip> MakeSit(const ClipBody& body);
std::shared_ptr<const Clip> MakeSitDown(const ClipBody& body);
std::shared_ptr<const Clip> MakeStandUp(const ClipBody& body);
std::shared_ptr<const Clip> MakeWrite(const ClipBody& body);

} // namespace clips
} // namespace hr
