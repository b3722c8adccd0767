#pragma once

// The sheet-marking lesson's start: a tap on its button brings out the stack of sheets. It keeps the
// number of the sheet on show.

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;
class SetSheets;

class GameManager_Markingtask : public Component {
public:
    // Raised with the index of the sheet shown.
    static inline Event<int> ActiveSheets;

    Ref<Object> startButton;
    Ref<Object> sheetsParent;
    Ref<SetSheets> setSheetsScript;
    int currentSheetIndex = 0;

    void OnTapToStart();
    void ShowGameOverPanel() {}

protected:
    void OnCreated() override { ActiveSheets.Add(this, &GameManager_Markingtask::SetActiveSheet); }
    void OnDestroyed() override { ActiveSheets.Remove(this, &GameManager_Markingtask::SetActiveSheet); }

private:
    void SetActiveSheet(int index) { currentSheetIndex = index; }
};

} // namespace hr
