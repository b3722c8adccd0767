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
    GameEvent::OnExitClass.Remove(this, &IneractionActivity::OnActivityComplete);
    GameEvent::OnExitClass.Add(this, &IneractionActivity::OnActivityComplete);
    GameEvent::InvokeOnPlayerPanelHandler(false);
    GameEvent::InvokeOnGameplayPanelHandler(false);
    GameEvent::InvokeSpawnActivity(ActivityName, &transform());
    if (Player) Tween::Move(Player, Player->Position() + Vec3(IsGymActivity ? GymStepX : StepX, 0, 0), StepSeconds);
    if (isBasketBallGame && BasketBallCort) BasketBallCort->Hide();
}

void IneractionActivity::OnActivityComplete() {
    GameEvent::OnExitClass.Remove(this, &IneractionActivity::OnActivityComplete);
    if (isBasketBallGame && BasketBallCort) BasketBallCort->Show();
    Invoke(&IneractionActivity::ShowTrigger, ReturnDelaySeconds);
}

void IneractionActivity::ShowTrigger() {
    if (!IsIntroFTUE || !IsIntroFTUE->GetValue() || !InteractionTrigger) return;
    if (TeacherOnSpot()) return Invoke(&IneractionActivity::ShowTrigger, ReturnDelaySeconds);
    InteractionTrigger->object().Show();
}

bool IneractionActivity::TeacherOnSpot() const {
    const Collider* spot = InteractionTrigger->object().Get<Collider>();
    if (!Player || !spot) return false;
    const Bounds area = spot->WorldBounds();
    const Vec3 at = Player->Position();
    return at.x >= area.min.x && at.x <= area.max.x && at.z >= area.min.z && at.z <= area.max.z;
}

} // namespace hr
