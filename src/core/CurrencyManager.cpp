/*
 * Applies a cash change in a fixed order: the balance first, then the event, then analytics, so
 * listeners already read the new balance when they are called.
 */
#include "core/CurrencyManager.h"

#include <spdlog/spdlog.h>

#include "services/analytics/GAHandler.h"

namespace hr {

namespace {
constexpr std::string_view CashCurrency = "Cash";
constexpr std::string_view CashItem = "Cash";
} // namespace

std::string_view NameOf(CurrencyPlacement placement) {
    switch (placement) {
    case CurrencyPlacement::UnlockClassRoom: return "UnlockClassRoom";
    case CurrencyPlacement::FreeCurrency: return "FreeCurrency";
    case CurrencyPlacement::DoubleReward: return "DoubleReward";
    case CurrencyPlacement::CompleteReward: return "CompleteReward";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "";
}

void CurrencyManager::AddCash(int amount, CurrencyPlacement placement) {
    currentCurrency.ApplyChange(amount);
    OnCurrencyChanged.Raise();
    GAHandler::LogResourceEvent(ResourceFlow::Source, CashCurrency, static_cast<float>(amount), NameOf(placement),
                                CashItem);
}

void CurrencyManager::DeductCash(int amount, CurrencyPlacement placement) {
    // An amount equal to the balance passes: with 500 in hand, 500 can be spent and 501 is
    // refused.
    if (GetValue() < amount) {
        spdlog::warn("Not enough currency to deduct.");
        return;
    }
    currentCurrency.ApplyChange(-amount);
    OnCurrencyChanged.Raise();
    // The amount is reported as passed in, not negated; Sink carries the direction.
    GAHandler::LogResourceEvent(ResourceFlow::Sink, CashCurrency, static_cast<float>(amount), NameOf(placement),
                                CashItem);
}

} // namespace hr
