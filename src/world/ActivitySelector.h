#pragma once

// The choice of activity at a classroom's door: a few of the class's activities for free and one
// behind a rewarded ad, drawn at random, and a skip button that leaves the class. A pick shrinks the
// panel away and has the flow controller spawn the activity under the class's holder. In the
// tutorial's first class only the question-and-answer activity can be picked, pointed out by a hand.
//
// The content must give each class at least one activity, two during the tutorial's first class;
// when it gives fewer, or no row at all, the selector logs the content error, offers what there is,
// and keeps its skip button so the player can always leave.

#include <memory>
#include <string>
#include <vector>

#include "core/ContentTables.h"
#include "core/DBVariables.h"
#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/timing/Tween.h"

namespace hr {

class ActivitySelectorButton;
class Button;
class UiRect;

class ActivitySelector : public Component {
public:
    // Template names of a free button and of the rewarded-ad button.
    std::string ActivitySelectorButton = "ActivitySelectorButton";
    std::string ActivitySelectorRadButton = "ActivitySelectorRadButton";
    Ref<Transform> ActivityTransformParent;
    std::shared_ptr<hr::ClassMeta> ClassMeta;
    Ref<Button> SkipButton;
    std::shared_ptr<DBBool> IsTutorialFinish;
    Ref<UiRect> TutorialHand;
    std::shared_ptr<hr::ActivityTitle> ActivityTitle;
    Ref<UiRect> Panel;
    std::shared_ptr<DBBool> IsIntroFTUE;

    hr::ClassName ClassName = hr::ClassName::Art;
    hr::ClassInfo ClassInfo;
    Ref<Transform> activityHolder;
    Activities radActivity = Activities::Null;
    std::vector<Activities> tempActivities;
    std::vector<Ref<hr::ActivitySelectorButton>> allActivityButton;

    static constexpr float HandDelaySeconds = 0.5f;
    static constexpr float CloseSeconds = 0.25f;
    static constexpr float DestroyDelaySeconds = 0.1f;

    void SetData(hr::ClassName className, Ref<Transform> holder);
    void SpawnActivity(Activities activity);
    void OnSkipButtonPressed();
    void ShuffleChildren();

    // The activity behind the ad: the row's fixed one, else the drawn one (Null when there is none).
    Activities AdActivity() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    void DecideActivities();
    Ref<hr::ActivitySelectorButton> MakeButton(const std::string& templateName, Activities activity);
    void OrderButtons();
    void ShowTutorialHand();
    void SpawnPicked();
    void DestroySelf();
    bool TutorialFinished() const { return IsTutorialFinish && IsTutorialFinish->GetValue(); }
    int RandomIndex(int low, int high);

    TweenHandle ActivitySequence, TutorialSequence;
    Activities picked_ = Activities::Null;
};

} // namespace hr
