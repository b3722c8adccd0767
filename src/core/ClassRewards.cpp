/*
 * Maps a grade to a stored reward, and spends cash on a class after the same check that callers
 * can make beforehand.
 */
#include "core/ClassRewards.h"

#include <spdlog/spdlog.h>

namespace hr {

void ClassEvaluator::EvaluateClass(int correctAnswers) {
    switch (correctAnswers) {
    case 1: reward = 33; break;
    case 2: reward = 66; break;
    case 3: reward = 100; break;
    default: spdlog::info("No rewards for incorrect answers."); break;
    }
    spdlog::info("Class evaluated. Reward: ${}", reward);
}

bool ClassUnlocker::CanUnlockClass() const {
    return completedClasses >= requiredClasses && currencyManager && currencyManager->GetValue() >= unlockCost;
}

void ClassUnlocker::UnlockClass() {
    if (!CanUnlockClass()) {
        spdlog::info("Cannot unlock class. Insufficient classes or cash.");
        return;
    }
    // The check above guarantees a manager and enough cash here; completedClasses is not used up.
    currencyManager->DeductCash(unlockCost, CurrencyPlacement::UnlockClassRoom);
    spdlog::info("New class unlocked!");
}

} // namespace hr
