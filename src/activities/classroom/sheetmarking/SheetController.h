#pragma once

// One sheet of the sheet-marking lesson: a row of items to mark. The first time it is shown it lays
// out its items; once each of them is marked it hands over to the stack.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class SetButtonData_MarkingActivity;
class SetSheets;
class Transform;

class SheetController : public Component {
public:
    std::string buttonPrefab; // one item's template
    Ref<Transform> buttonsParent;
    int buttonsPerSheet = 3;
    int AnsweredCount = 0;
    std::vector<Ref<SetButtonData_MarkingActivity>> buttonControllers;
    Ref<SetSheets> _setSheet;

    int GetAnsweredCount() const { return AnsweredCount; }
    void Marked() { ++AnsweredCount; }
    // Hands over to the stack once every item is marked.
    void HasMarkedAllQuestion();
    void SetupSheet();

protected:
    void OnStarted() override { SetupSheet(); }
};

} // namespace hr
