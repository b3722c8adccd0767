/*
 * SetupSheet makes the items and gives each a way back to this sheet. An item's first mark raises
 * AnsweredCount through Marked and then asks HasMarkedAllQuestion whether the stack should move
 * on.
 */
#include "activities/classroom/sheetmarking/SheetController.h"

#include <spdlog/spdlog.h>

#include "activities/classroom/sheetmarking/SetButtonData_MarkingActivity.h"
#include "activities/classroom/sheetmarking/SetSheets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace hr {

void SheetController::HasMarkedAllQuestion() {
    // With 3 items, counts 1 and 2 do nothing and the third mark calls UpdateSheet.
    if (AnsweredCount >= buttonsPerSheet && _setSheet) _setSheet->UpdateSheet();
}

void SheetController::SetupSheet() {
    Object* parent = buttonsParent ? &buttonsParent->object() : &object();
    for (int i = 0; i < buttonsPerSheet; ++i) {
        Object* made = world().Instantiate(buttonPrefab, parent);
        auto* button = made ? made->GetInChildren<SetButtonData_MarkingActivity>(true) : nullptr;
        if (!button) {
            spdlog::error("Sheet marking: the item template \"{}\" is missing or has no item", buttonPrefab);
            if (made) made->Destroy();
            return;
        }
        // Without this link the item would still take a stamp but never count.
        button->Controller = this;
        button->Setup();
        buttonControllers.push_back(button);
    }
}

} // namespace hr
