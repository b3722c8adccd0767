#pragma once

// A colour-mixing student's turn. When the activity makes it active the student walks to the mixing
// spot, picks a bottle, pours it into the bowl, picks a second and pours that too; the bowl takes the
// first bottle's colour at the first pick and turns to the colour of the mix during the second pour.
// Then it waits for the teacher's mark and reacts to it. Its hand movements are animator clips whose
// events (OnHandNearBottle, OnChangeColor, OnColorDrop) say when the hand reaches a bottle, when the
// liquid runs and when the bottle is put away; the liquid itself runs through the bottles' and the
// bowl's liquid containers.
//
// One student of the class is sure to pick the recipe's pair; the others pick two bottles at random.

#include <memory>
#include <string>
#include <vector>

#include "activities/classroom/colormixing/Colors.h"
#include "activities/classroom/common/StateMachine.h"
#include "activities/classroom/common/StudentController.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Bottels;
class ColorMixingMeta;
class ColorQuestionListSO;
class DropColorState;
class IdleState;
class Object;
class PickingUpObject;
class Transform;

class AIController : public StudentController {
public:
    // The pause between two steps of the turn.
    static constexpr float StepPauseSeconds = 1.1f;
    static constexpr float BowlColorSeconds = 1.15f;

    std::shared_ptr<ColorQuestionListSO> colorQuestionListSO;
    std::shared_ptr<Colors> colors;
    std::shared_ptr<ColorMixingMeta> colorMeta;
    // Where a picked bottle sits in the student's hand.
    Ref<Transform> bottlePoint;
    Ref<Object> happyEmoji, cryEmoji, angryEmoji;

    bool WillMixCorrectColor() const { return willMixCorrectColor; }
    void SetWillMixCorrectColor(bool correct) { willMixCorrectColor = correct; }
    Object* Bowl() const { return bowl.Get(); }
    void SetBowl(Ref<Object> value) { bowl = value; }
    const std::shared_ptr<ColorQuestionListSO>& ColorQuestionList() const { return colorQuestionListSO; }
    // The liquid colours every student shares; without the colour set they read clear and take nothing.
    Color Yellow() const { return Shared(&Colors::yellowMat); }
    void SetYellow(Color value) { SetShared(&Colors::yellowMat, value); }
    Color Pink() const { return Shared(&Colors::pinkMat); }
    void SetPink(Color value) { SetShared(&Colors::pinkMat, value); }
    Color Red() const { return Shared(&Colors::redMat); }
    void SetRed(Color value) { SetShared(&Colors::redMat, value); }
    Color Green() const { return Shared(&Colors::greenMat); }
    void SetGreen(Color value) { SetShared(&Colors::greenMat, value); }
    Color White() const { return Shared(&Colors::whiteMat); }
    void SetWhite(Color value) { SetShared(&Colors::whiteMat, value); }
    Color Blue() const { return Shared(&Colors::blueMat); }
    void SetBlue(Color value) { SetShared(&Colors::blueMat, value); }
    Color Purple() const { return Shared(&Colors::purpleMat); }
    void SetPurple(Color value) { SetShared(&Colors::purpleMat, value); }
    Color Cyan() const { return Shared(&Colors::cyanMat); }
    void SetCyan(Color value) { SetShared(&Colors::cyanMat, value); }
    Color LightGreen() const { return Shared(&Colors::lightGreenMat); }
    void SetLightGreen(Color value) { SetShared(&Colors::lightGreenMat, value); }
    Color LightBlue() const { return Shared(&Colors::lightBlueMat); }
    void SetLightBlue(Color value) { SetShared(&Colors::lightBlueMat, value); }
    // The bottles this student may still pick this turn.
    std::vector<Ref<Object>>& Bottles() { return bottles; }

    void DestinationReached();
    void ResetBottles();

    // Called by the student's clips.
    void OnHandNearBottle();
    void OnChangeColor();
    void OnColorDrop();

    void SetTransitionToPickUp(bool pending) { isTransitioningToPickUp = pending; }
    void SetTransitionToDrop(bool pending) { isTransitioningToDrop = pending; }

    // The liquid colour of a lower-case colour name, or null for a name that is none of the ten. The
    // name is kept as the colour this student made, known or not.
    const Color* ColorName(const std::string& name);
    // Turns the bowl's liquid to `target` over a little more than a second.
    void StartLerpLiquidColor(Color target);

    void GoToIdleState();
    void GoToPickUpState();
    void GoToDropColorState();
    void GoToHappyState();
    void GoToCryingState();
    void GoToAngryState();
    void GoToDisappointmentWalkState() override;
    void PlayStepForwardAnimation();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Color Shared(Color Colors::*colour) const { return colors ? (*colors).*colour : Color{}; }
    void SetShared(Color Colors::*colour, Color value) {
        if (colors) (*colors).*colour = value;
    }
    void DelayToNextTransition();
    Routine LerpLiquidColor(Color target);
    void Show(const Ref<Object>& marker);
    void Subscribe(bool add);

    StateMachine stateMachine;
    std::shared_ptr<IdleState> idleState;
    std::shared_ptr<DropColorState> dropColorState;
    std::shared_ptr<PickingUpObject> pickingUpObjectState;

    Ref<Bottels> bottelsInstance;
    std::vector<Ref<Object>> bottles;
    Ref<Object> bowl;
    Ref<Animator> animator;

    bool isTransitioningToPickUp = false;
    bool isTransitioningToDrop = false;
    bool willMixCorrectColor = false;
    float timer = 0;
    // 0: the next step after the pause is a pick; 1: a pour.
    int bottlePickCount = 0;
};

} // namespace hr
