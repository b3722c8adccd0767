/*
 * Waits for its trigger's interaction, then hides the panels, spawns the activity and listens for
 * the class exit that brings the trigger back. The exit handler is hooked only from an interaction
 * to the next exit, so exits from other classes do not touch this point.
 */
#include "world/IneractionActivity.h"

#include "core/GameEvent.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Tween.h"
#include "world/InteractionTrigger.h"

namespace hr {

void IneractionActivity::OnCreated() {
    GameEvent::OnPrincipleAcitivtyFinish.Add(this, &IneractionActivity::OnPrincipleActivityFinish);
    if (InteractionTrigger) InteractionTrigger->OnInteraction.Add(this, &IneractionActivity::Interacted);
}

void IneractionActivity::OnDestroyed() {
    GameEvent::OnPrincipleAcitivtyFinish.Remove(this, &IneractionActivity::OnPrincipleActivityFinish);
    GameEvent::OnExitClass.Remove(this, &IneractionActivity::OnActivityComplete);
    if (InteractionTrigger) InteractionTrigger->OnInteraction.Remove(this, &IneractionActivity::Interacted);
}

void IneractionActivity::OnPrincipleActivityFinish(bool status) {
    if (InteractionTrigger) InteractionTrigger->object().SetActive(status);
}

void IneractionActivity::Interacted() {
    // Removing first keeps a single registration if a second interaction comes before the exit.
    GameEvent::OnExitClass.Remove(this, &IneractionActivity::OnActivityComplete);
    GameEvent::OnExitClass.Add(this, &IneractionActivity::OnActivityComplete);
    GameEvent::InvokeOnPlayerPanelHandler(false);
    GameEvent::InvokeOnGameplayPanelHandler(false);
    GameEvent::InvokeSpawnActivity(ActivityName, &transform());
    // A teacher at x = 4 is moved to x = 2 for a gym activity and to x = 5 for the others.
    if (Player) Tween::Move(Player, Player->Position() + Vec3(IsGymActivity ? GymStepX : StepX, 0, 0), StepSeconds);
    if (isBasketBallGame && BasketBallCort) BasketBallCort->Hide();
}

void IneractionActivity::OnActivityComplete() {
    GameEvent::OnExitClass.Remove(this, &IneractionActivity::OnActivityComplete);
    if (isBasketBallGame && BasketBallCort) BasketBallCort->Show();
    Invoke(&IneractionActivity::ShowTrigger, ReturnDelaySeconds);
}

void IneractionActivity::ShowTrigger() {
    // While the tutorial is unfinished the trigger stays hidden and no further try is scheduled.
    if (!IsIntroFTUE || !IsIntroFTUE->GetValue() || !InteractionTrigger) return;
    // Looks again every half second until the spot is free.
    if (TeacherOnSpot()) return Invoke(&IneractionActivity::ShowTrigger, ReturnDelaySeconds);
    InteractionTrigger->object().Show();
}

// Needs InteractionTrigger to be set, which ShowTrigger checks first. A missing player or collider
// counts as off the spot, so the trigger is not held back for good.
bool IneractionActivity::TeacherOnSpot() const {
    const Collider* spot = InteractionTrigger->object().Get<Collider>();
    if (!Player || !spot) return false;
    const Bounds area = spot->WorldBounds();
    // The trigger hears the teacher's body, not the point she stands on: her body's edge over the
    // spot's edge is still on it.
    Bounds teacher{Player->Position(), Player->Position()};
    if (const Collider* body = Player->object().Get<Collider>()) teacher = body->WorldBounds();
    // Compares the two boxes on x and z only, so height plays no part, and touching edges count as
    // on the spot. A spot from 0 to 2 and a body from 1.9 to 2.5 overlap on that axis.
    return teacher.max.x >= area.min.x && teacher.min.x <= area.max.x && teacher.max.z >= area.min.z &&
           teacher.min.z <= area.max.z;
}

} // namespace hr
