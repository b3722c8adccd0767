#include "activities/classroom/cheating/StudentCheatingHandler.h"

#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "world/SchoolKids.h"

namespace hr {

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
    Tween::MoveLocal(transform(), _initialPos + transform().localRotation * Vec3(side * LeanMetres, 0, 0), LeanSeconds);
    Tween::RotateLocal(transform(), {0, SeatedYaw + side * LeanDegrees, 0}, LeanSeconds);
    if (CallOut) CallOut->Show();
    if (object().ActiveInHierarchy()) Run(StopCheating());
}

Routine StudentCheatingHandler::StopCheating() {
    co_await Seconds(CheatingDuration);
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
    GK_GameEvent::InvokeOnStudentCheatingStart();
}

void StudentCheatingHandler::BackToSeat() {
    Tween::MoveLocal(transform(), _initialPos, 0.5f);
    Tween::RotateLocal(transform(), {0, SeatedYaw, 0}, 0.5f);
}

void StudentCheatingHandler::SetFinalPos() {
    Tween::MoveLocal(transform(), _initialPos, 0.5f);
}

void StudentCheatingHandler::StudentOutTheClass() {
    if (CallOut) CallOut->Hide();
    IsStudentGoOutTheClass = true;
    if (SadEmoji) SadEmoji->Show();
    SoundManager::InvokePlaySound("KidSad");
    Tween::KillAll(transform());
    if (Animator) {
        Animator->SetBool("Write", false);
        Animator->SetBool("Sit", false);
    }
    Ref<Transform> self = transform();
    Ref<hr::Animator> animator = Animator;
    hr::Sequence sequence = hr::Sequence::Make(*this);
    sequence.Append(Tween::RotateLocal(self, Vec3(0), 1.0f).OnComplete([self, animator] {
        if (animator) {
            animator->SetFloat("Speed", WalkOutMetres / WalkOutSeconds);
            animator->SetBool("SadWalk", true);
        }
        // From where it stands, wherever the room is.
        if (self) {
            Vec3 to = self->localPosition + Vec3(0, 0, WalkOutMetres);
            Tween::MoveLocal(self, to, WalkOutSeconds).SetEase(Ease::Linear);
        }
    }));
    sequence.AppendInterval(4.0f);
    sequence.AppendCallback([] { GK_GameEvent::InvokeOnStudentCheatingStart(); });
    Sequence = sequence;
}

std::shared_ptr<const Picture> StudentCheatingHandler::GetIcon() const {
    auto* sprite = object().GetInChildren<KidsSprite>();
    return sprite ? sprite->kidImage : nullptr;
}

} // namespace hr
