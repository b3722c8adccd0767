/*
 * Subscribes to the cash event while enabled and rewrites the label from the current balance.
 */
#include "core/CurrencyUI.h"

#include <string>

namespace hr {

void CurrencyUI::OnEnabled() {
    if (!currencyManager) return;
    currencyManager->OnCurrencyChanged.Add(this, &CurrencyUI::Refresh);
    // The event fires only on changes, so the label needs this first fill.
    Refresh();
}

void CurrencyUI::OnDisabled() {
    if (currencyManager) currencyManager->OnCurrencyChanged.Remove(this, &CurrencyUI::Refresh);
}

void CurrencyUI::Refresh() {
    if (currencyText) currencyText->text = std::to_string(currencyManager->GetValue());
}

} // namespace hr
