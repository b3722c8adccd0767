/*
 * SpawnSheets fills the stack, shows the first sheet and announces index 0. From then on each
 * completed sheet calls UpdateSheet, which moves SheetNumber along, and Finished reads the result
 * from that number and the sheets' visibility.
 */
#include "activities/classroom/sheetmarking/SetSheets.h"

#include <spdlog/spdlog.h>

#include "activities/classroom/sheetmarking/GameManager_Markingtask.h"
#include "activities/classroom/sheetmarking/SheetController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace hr {

void SetSheets::SpawnSheets() {
    // Null slots come first, so GetSheet answers null for a sheet not made; a negative count gives
    // an empty stack.
    sheets.assign(std::size_t(std::max(numberOfSheets, 0)), Ref<Object>());
    SheetNumber = 0;
    Object* parent = sheetsParent ? &sheetsParent->object() : &object();
    for (Ref<Object>& sheet : sheets) {
        Object* made = world().Instantiate(sheetPrefab, parent);
        if (!made) {
            spdlog::error("Sheet marking: no sheet template \"{}\"", sheetPrefab);
            return;
        }
        made->Hide();
        if (auto* controller = made->GetInChildren<SheetController>(true)) controller->_setSheet = this;
        sheet = made;
    }
    if (!sheets.empty() && sheets.front()) sheets.front()->Show();
    GameManager_Markingtask::ActiveSheets.Raise(0);
}

void SetSheets::UpdateSheet() {
    if (Object* shown = GetSheet(SheetNumber)) shown->Hide();
    // SheetNumber stops at the last index: with 3 sheets it goes 0, 1, 2, and the third call only
    // hides sheet 2.
    if (SheetNumber < numberOfSheets - 1) {
        ++SheetNumber;
        if (Object* next = GetSheet(SheetNumber)) next->Show();
    }
}

Object* SetSheets::GetSheet(int index) const {
    if (index < 0 || index >= static_cast<int>(sheets.size())) return nullptr;
    return sheets[std::size_t(index)].Get();
}

// The number alone can't tell, as it is already 2 while the last of 3 sheets is still being
// marked.
bool SetSheets::Finished() const {
    if (sheets.empty()) return false;
    for (const Ref<Object>& sheet : sheets)
        if (sheet && sheet->ActiveSelf()) return false;
    return SheetNumber >= numberOfSheets - 1;
}

} // namespace hr
