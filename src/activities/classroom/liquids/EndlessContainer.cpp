/*
 * Finds the LiquidContainer on its own object at creation and sets its fill to 1 every frame,
 * undoing whatever was poured out.
 */
#include "activities/classroom/liquids/EndlessContainer.h"

#include "activities/classroom/liquids/LiquidContainer.h"
#include "engine/scene/Object.h"

namespace hr::Brimcask {

void EndlessContainer::OnCreated() {
    liquidContainer = object().Get<LiquidContainer>();
}

void EndlessContainer::OnFrame() {
    if (liquidContainer) liquidContainer->SetFillAmountPercent(1);
}

} // namespace hr::Brimcask
