#pragma once

// Small reward helpers that scene data may place and no rule calls: a class's grade turned into a
// reward, a gate that unlocks a class once enough classes are done and the cash is there, and an
// integer that never goes below zero.

#include <memory>

#include "core/CurrencyManager.h"
#include "engine/scene/Component.h"

namespace hr {

// Grades one class: 1, 2 or 3 correct answers earn 33, 66 or 100; it pays nothing itself.
class ClassEvaluator : public Component {
public:
    std::shared_ptr<CurrencyManager> currencyManager;
    int reward = 0;

    // Any other count keeps the previous reward.
    void EvaluateClass(int correctAnswers);
};

// Spends the unlock cost once enough classes are completed; which room opens is the caller's business.
class ClassUnlocker : public Component {
public:
    std::shared_ptr<CurrencyManager> currencyManager;
    int unlockCost = 500;
    int requiredClasses = 5;
    int completedClasses = 0;

    void CompleteClass() { ++completedClasses; }
    bool CanUnlockClass() const;
    void UnlockClass();
};

class DBIntt {
public:
    explicit DBIntt(int initial = 0) : value_(initial < 0 ? 0 : initial) {}
    int Value() const { return value_; }
    void Value(int value) { value_ = value < 0 ? 0 : value; }

private:
    int value_;
};

} // namespace hr
