/*
 * Runs the fetch errand from briefing to found view. Enabling connects the buttons and the
 * completion event, and starting runs SetUp, which picks a kind of object and a hiding place at
 * random and puts the object there. The OK button then swaps the briefing for the objective and
 * gives the player control, while the hint button offers an ad whose reward reveals the marker.
 * The object's trigger raises the event that OnComplete answers once, and disabling undoes what
 * the errand changed in the school.
 */
#include "activities/outdoor/principal/FindingActivityHandler.h"

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCalling.h"
#include "world/NavmeshPathDraw.h"

namespace hr {
namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The marker has to be the place's first child, since the fetched object is added under the same
// place. A place without children simply has no marker.
Object* HintMarker(Object& place) {
    return place.Children().empty() ? nullptr : place.Children().front().get();
}

} // namespace

void FindingActivityHandler::OnEnabled() {
    // The hint stays out of reach during the briefing; OnClickOkButton brings it back.
    if (HintButton) HintButton->object().Hide();
    GameEvent::FindingObjComplete.Add(this, &FindingActivityHandler::OnComplete);
    if (HintButton) HintButton->onClick.Add(this, &FindingActivityHandler::OnClickHintButton);
    if (OkButton) OkButton->onClick.Add(this, &FindingActivityHandler::OnClickOkButton);
    GameEvent::InvokeOnDisablePrinciple(false);
    GameEvent::InvokeOnPrincipleActivity();
    GameEvent::InvokeOnOverlayPanel(false);
}

void FindingActivityHandler::OnDisabled() {
    GameEvent::FindingObjComplete.Remove(this, &FindingActivityHandler::OnComplete);
    if (HintButton) HintButton->onClick.Remove(this, &FindingActivityHandler::OnClickHintButton);
    if (OkButton) OkButton->onClick.Remove(this, &FindingActivityHandler::OnClickOkButton);
    // These two raises carry the opposite values of those sent in OnEnabled and OnStarted, so
    // listeners are told that the errand is over even if it was never completed.
    GameEvent::InvokeOnDisablePrinciple(true);
    GameEvent::InvokeOnPrincipleActivityFinish(true);
    // The places are the school's: put the object and the marker away with the errand.
    if (item_) item_->Destroy();
    for (const Ref<Object>& place : FindingObjectsPos)
        if (place) place->Hide();
}

void FindingActivityHandler::OnStarted() {
    Run(SetUp());
    Object* player = GameManager::instance ? GameManager::instance->Player.Get() : nullptr;
    // Each guide line ends at the player's transform rather than at a fixed point. Without a
    // player the lines keep the destination they had.
    for (const Ref<NavmeshPathDraw>& line : NavMesh)
        if (line && player) line->destination = player->transform();
    GameEvent::InvokeOnPrincipleActivityFinish(false);
    // Nothing to mark during the briefing either: the class bar would stand at nought behind it.
    GameEvent::InvokeOnDisableProgressBar();
    ActivityStarted();
    SoundManager::InvokePlaySound("BgMain");
}

Routine FindingActivityHandler::SetUp() {
    // All places are hidden first, so that only the one chosen below is visible, whatever state
    // they were left in.
    for (const Ref<Object>& place : FindingObjectsPos) SetShown(place, false);
    SetShown(TalkCanvas, true);
    // With no kinds or no places there is nothing to draw from; the routine ends here with the
    // talk canvas shown and no object placed.
    if (FindingObjectData.empty() || FindingObjectsPos.empty()) co_return;

    // The type needs its hr:: prefix because the member list of the same name hides it inside this
    // class.
    const hr::FindingObjectData& kind = FindingObjectData[std::size_t(Random::Range(0, int(FindingObjectData.size())))];
    _rndPosNo = Random::Range(0, int(FindingObjectsPos.size()));
    if (InfoText) InfoText->text = kind.InfoText;
    if (ObjectiveText) ObjectiveText->text = kind.ObjectiveText;
    if (ObjectiveIcon) ObjectiveIcon->picture = kind.Icon;
    if (BottomIcon) BottomIcon->picture = kind.Icon;

    if (Object* place = ChosenPlace()) {
        // The marker waits for the hint; the place itself, with its guide line, is shown.
        if (Object* hint = HintMarker(*place)) hint->Hide();
        place->Show();
        item_ = world().Instantiate(kind.ItemPrefab, place);
    }
    SetShown(BottomBG, true);
    co_await Seconds(OrderDelaySeconds);
    if (TeacherAnimator) TeacherAnimator->SetTrigger("Order");
}

// The index is checked against the list, so an empty list gives null even though _rndPosNo starts
// at 0. Callers test for null.
Object* FindingActivityHandler::ChosenPlace() const {
    if (_rndPosNo < 0 || _rndPosNo >= int(FindingObjectsPos.size())) return nullptr;
    return FindingObjectsPos[std::size_t(_rndPosNo)].Get();
}

void FindingActivityHandler::OnClickOkButton() {
    SetShown(ObjectiveBG, true);
    SetShown(BottomBG, false);
    if (HintButton) HintButton->object().Show();
    GameEvent::InvokeActivatePlayer();
    GameEvent::InvokeFreeInputHandler(false);
    GameEvent::InvokeOnPlayerPanelHandler(true);
    GameEvent::InvokeOnDisableProgressBar();
    SoundManager::InvokePlaySound("ButtonClick1");
}

void FindingActivityHandler::OnClickHintButton() {
    SoundManager::InvokePlaySound("ButtonClick1");
    // True means only that an ad is showing. The marker waits for the HintReward callback, so the
    // button stays available until the reward comes.
    const bool shown =
        AdsCalling::Instance && AdsCalling::Instance->ShowRewardedAd(RewardedPlacement::FindingObjectActivity, this,
                                                                     &FindingActivityHandler::HintReward);
    if (shown) return;
    // No ad could be shown: the player gets the toast, and a load is requested for a later press.
    GameEvent::InvokeOnAdToast();
    if (AdsCalling::Instance) AdsCalling::Instance->LoadRewardedAd();
}

void FindingActivityHandler::HintReward() {
    if (Object* place = ChosenPlace())
        if (Object* hint = HintMarker(*place)) hint->Show();
    if (HintButton) HintButton->object().Hide();
}

void FindingActivityHandler::OnComplete() {
    // The trigger raises its event at every entry of the player, so the flag keeps the score, the
    // popup and the completion to a single run.
    if (completed_) return;
    completed_ = true;
    if (ActivityResultScore) ActivityResultScore->SetValue(3);
    SetShown(TalkCanvas, false);
    for (const Ref<Object>& place : FindingObjectsPos) {
        if (!place) continue;
        if (Object* hint = HintMarker(*place)) hint->Hide();
        place->Hide();
    }
    GameEvent::InvokeResetJoystick();
    GameEvent::InvokeStopController();
    Object* player = GameManager::instance ? GameManager::instance->Player.Get() : nullptr;
    if (CompleteActivity && player) {
        // The view is moved and turned while the errand's own objects are already put away, and is
        // shown only after that, so it appears in its final place.
        CompleteActivity->SetPosition(player->transform().Position());
        // Each hiding place faces the way its found view has open ground behind the teacher.
        if (Object* place = ChosenPlace()) CompleteActivity->SetRotation(place->transform().Rotation());
    }
    GameEvent::InvokeCompletionPopup(false);
    if (CompleteActivity) CompleteActivity->object().Show();
    ActivityCompleted();
}

} // namespace hr
