/*
 * Moves one student between writing, cheating and walking out, using tweens, timed waits and two
 * flags. CheatingStart sets IsCheating and runs StopCheating, which later brings the student back
 * to its seat, or gives up if StudentOutTheClass came first. Either path raises the event for the
 * next cheater. IsCheating is left true on a caught student, so code that asks whether a student
 * can be caught must test both flags.
 */
#include "activities/classroom/cheating/StudentCheatingHandler.h"

#include <cmath>

#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

// Turned about the vertical to look from `from` along the floor towards `to`.
Quat YawTowards(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // Within 1 mm on the floor there is no direction to take, so the result is no turn. Otherwise
    // +z gives 0 degrees and +x gives 90.
    if (way.x * way.x + way.z * way.z < 1e-6f) return Quat(1, 0, 0, 0);
    return AngleAxis(glm::degrees(std::atan2(way.x, way.z)), Axis::Up);
}

} // namespace

void StudentCheatingHandler::OnStarted() {
    if (!Animator) Animator = object().GetInChildren<hr::Animator>();
}

void StudentCheatingHandler::Write(bool writing) {
    if (Animator) Animator->SetBool("Write", writing);
}

void StudentCheatingHandler::StartDelayWriting() {
    Write(true);
}

void StudentCheatingHandler::CheatingStart() {
    if (IsStudentGoOutTheClass) return;
    IsCheating = true;
    // Looks up from its own paper and leans over to the neighbour's.
    Write(false);
    const float side = RightSideCheating ? 1.0f : -1.0f;
    // Measured from the recorded seat and not from the present position, so repeated cheats do not
    // drift. A lean to the right shifts 0.28 m and ends at yaw -52; one to the left ends at -128.
    Tween::MoveLocal(transform(), _initialPos + transform().localRotation * Vec3(side * LeanMetres, 0, 0), LeanSeconds);
    Tween::RotateLocal(transform(), {0, SeatedYaw + side * LeanDegrees, 0}, LeanSeconds);
    if (CallOut) CallOut->Show();
    if (object().ActiveInHierarchy()) Run(StopCheating());
}

Routine StudentCheatingHandler::StopCheating() {
    co_await Seconds(CheatingDuration);
    // A caught student's walk-out raises the event itself. Going on here would raise it twice and
    // pull the student back to its seat.
    if (IsStudentGoOutTheClass) co_return;
    if (CallOut) CallOut->Hide();
    IsCheating = false;
    if (HappyEmoji) {
        HappyEmoji->Hide();
        HappyEmoji->Show();
    }
    Write(true);
    co_await Seconds(0.3f);
    BackToSeat();
    co_await Seconds(1.7f);
    // With the default duration this comes about 7 s after the cheat began: 5 s of cheating, 0.3 s
    // before sitting back and 1.7 s more.
    GK_GameEvent::InvokeOnStudentCheatingStart();
}

void StudentCheatingHandler::BackToSeat() {
    Tween::MoveLocal(transform(), _initialPos, 0.5f);
    Tween::RotateLocal(transform(), {0, SeatedYaw, 0}, 0.5f);
}

void StudentCheatingHandler::SetFinalPos() {
    Tween::MoveLocal(transform(), _initialPos, 0.5f);
}

void StudentCheatingHandler::SetInCloseUp(bool inCloseUp) {
    // The flags count as well as the close-up, so leaving a student that has stopped or been
    // caught does not bring its call-out back.
    if (CallOut) CallOut->SetActive(IsCheating && !IsStudentGoOutTheClass && !inCloseUp);
}

void StudentCheatingHandler::StudentOutTheClass() {
    if (CallOut) CallOut->Hide();
    IsStudentGoOutTheClass = true;
    if (SadEmoji) SadEmoji->Show();
    SoundManager::InvokePlaySound("KidSad");
    // Ends a lean that may still be running. It has to come before the turn below is made, or it
    // would end that too.
    Tween::KillAll(transform());
    if (Animator) {
        Animator->SetBool("Write", false);
        Animator->SetBool("Sit", false);
    }
    Ref<Transform> self = transform();
    Ref<hr::Animator> animator = Animator;
    const std::vector<Vec3> points = WalkOutPoints();
    const Quat facing = points.empty() ? Quat(1, 0, 0, 0) : YawTowards(self->localPosition, points.front());
    hr::Sequence sequence = hr::Sequence::Make(*this);
    // The points are captured by value because this runs a second later, when the local list is
    // gone.
    sequence.Append(Tween::RotateQuat(self, facing, 1.0f).OnComplete([this, animator, points] {
        if (animator) {
            animator->SetFloat("Speed", WalkOutMetres / WalkOutSeconds);
            animator->SetBool("SadWalk", true);
        }
        WalkOut(points);
    }));
    // The next cheater is asked for about 5 s after the catch, 1 s of turning and 4 s of waiting,
    // so a long walk out can still be going on.
    sequence.AppendInterval(4.0f);
    sequence.AppendCallback([] { GK_GameEvent::InvokeOnStudentCheatingStart(); });
    Sequence = sequence;
}

std::vector<Vec3> StudentCheatingHandler::WalkOutPoints() const {
    const Vec3 here = transform().localPosition;
    if (!WalkOutRoute) return {here + Vec3(0, 0, WalkOutMetres)};
    std::vector<Vec3> points;
    const Transform* parent = transform().Parent();
    for (Vec3 world : WalkOutRoute(transform().Position())) {
        Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
        // Keeps the student at its present height, whatever height the route's points have.
        local.y = here.y;
        points.push_back(local);
    }
    return points;
}

void StudentCheatingHandler::WalkOut(const std::vector<Vec3>& points) {
    // Leg by leg at one pace, turning into each leg as it starts.
    constexpr float Pace = WalkOutMetres / WalkOutSeconds;
    hr::Sequence walk = hr::Sequence::Make(*this);
    Vec3 from = transform().localPosition;
    for (const Vec3& to : points) {
        const float metres = glm::distance(from, to);
        // A leg under 1 cm is skipped and `from` stays, so the next leg is still measured from the
        // last point walked to. At 0.5 m/s a leg of 2 m takes 4 s.
        if (metres < 0.01f) continue;
        walk.Append(Tween::MoveLocal(transform(), to, metres / Pace).SetEase(Ease::Linear));
        walk.Join(Tween::RotateQuat(transform(), YawTowards(from, to), WalkOutTurnSeconds));
        from = to;
    }
}

std::shared_ptr<const Picture> StudentCheatingHandler::GetIcon() const {
    auto* sprite = object().GetInChildren<KidsSprite>();
    return sprite ? sprite->kidImage : nullptr;
}

} // namespace hr
