#include "scenes/screens/CashCorner.h"

#include "core/CurrencyUI.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"

namespace hr {

Widgets::CashParts StageCashCorner(Object& parent) {
    Widgets::CashParts cash = Widgets::CashCounter(parent, 0, CashCorner::Size);
    cash.root->Place({0, 1}, CashCorner::Corner, cash.root->Size());
    auto& label = cash.root->object().Add<CurrencyUI>();
    label.currencyManager = GameData::Cash(parent.world());
    label.currencyText = cash.readout->label;
    // The label follows the cash itself, as a plain number.
    cash.readout->SetEnabled(false);
    return cash;
}

} // namespace hr
