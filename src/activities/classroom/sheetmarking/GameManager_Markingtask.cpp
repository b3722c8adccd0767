/*
 * A tap swaps the start button for the sheets' parent and has the stack spawned, skipping
 * whichever reference is unset.
 */
#include "activities/classroom/sheetmarking/GameManager_Markingtask.h"

#include "activities/classroom/sheetmarking/SetSheets.h"
#include "engine/scene/Object.h"

namespace hr {

void GameManager_Markingtask::OnTapToStart() {
    if (startButton) startButton->Hide();
    if (sheetsParent) sheetsParent->Show();
    if (setSheetsScript) setSheetsScript->SpawnSheets();
}

} // namespace hr
