#pragma once

// The player's cash. Activities pay into it and unlocking a classroom spends from it; one instance is
// shared by every payer and spender. Each change is saved at once, announced to the cash labels and
// reported to analytics as a resource flow named for why the cash moved.
//
// Beside it, the teacher score that the question-and-answer, country-name and colour-mixing activities
// add to. Nothing in the game reads it yet; it is kept for the player's record.

#include <string_view>

#include "core/DBVariables.h"
#include "core/HubEvent.h"
#include "engine/scene/Ref.h"

namespace hr {

// Why cash moves; the member name is the analytics item type.
enum class CurrencyPlacement { UnlockClassRoom = 0, FreeCurrency = 1, DoubleReward = 2, CompleteReward = 3 };
std::string_view NameOf(CurrencyPlacement placement);

class CurrencyManager : public Referable {
public:
    DBInt currentCurrency;
    // Raised after every change of the cash.
    HubEvent<CurrencyManager> OnCurrencyChanged;

    int GetValue() const { return currentCurrency.GetValue(); }
    // Neither checks the sign of the amount: callers pass what they mean to pay or spend.
    void AddCash(int amount, CurrencyPlacement placement);
    // Refused with a warning, and nothing else happens, when the cash is less than the amount.
    void DeductCash(int amount, CurrencyPlacement placement);
};

class TeacherScore : public Referable {
public:
    DBInt Score;

    void AddScore(int scoreVal) { Score.ApplyChange(scoreVal); }
    void DeductScore(int scoreToBeDeducted) { Score.ApplyChange(-scoreToBeDeducted); }
    int GetScore() const { return Score.GetValue(); }
};

} // namespace hr
