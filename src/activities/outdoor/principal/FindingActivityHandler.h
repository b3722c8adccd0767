#pragma once

// The principal's errand: he names an object to fetch, hides it at one of the school's hiding places
// and gives the teacher the walk back to find it, with a guide line on the floor and, for an ad, a
// marker over the place. Touching the object ends the errand (result 3) in the outdoor completion
// panel. While it runs the other interaction points, the gym and the class doors are closed.

#include <memory>
#include <string>
#include <vector>

#include "core/ActivityManager.h"
#include "core/Variables.h"
#include "engine/render/Picture.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Button;
class Image;
class NavmeshPathDraw;
class Text;

// One kind of object the principal can send the teacher for.
struct FindingObjectData {
    std::string ObjectiveText; // shown while searching
    std::string InfoText;      // the principal's instruction
    std::string ItemPrefab;    // the object's template; it carries a FindingObjectCompleteTrigger
    std::shared_ptr<const Picture> Icon;
};

class FindingActivityHandler : public ActivityManager {
public:
    static constexpr float OrderDelaySeconds = 1.0f;

    std::vector<hr::FindingObjectData> FindingObjectData;
    // The school's hiding places; the first child of each is its hint marker.
    std::vector<Ref<Object>> FindingObjectsPos;
    std::vector<Ref<NavmeshPathDraw>> NavMesh;
    Ref<Animator> TeacherAnimator;
    // The found view: it stands where the teacher touched the object, turned as the place is turned.
    Ref<Transform> CompleteActivity;
    std::shared_ptr<Int> ActivityResultScore;
    Ref<Object> TalkCanvas;
    Ref<Text> ObjectiveText, InfoText;
    Ref<Image> ObjectiveIcon, BottomIcon;
    Ref<Object> ObjectiveBG, BottomBG;
    Ref<Button> HintButton, OkButton;
    int _rndPosNo = 0;

    // The hiding place chosen this time, once the set-up has run.
    Object* ChosenPlace() const;

    void OnComplete();
    void OnClickHintButton();
    void OnClickOkButton();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    Routine SetUp();
    void HintReward();

    Ref<Object> item_;
    bool completed_ = false;
};

} // namespace hr
