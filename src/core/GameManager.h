#pragma once

// The record of which activity the game is on, kept class-wide on the flow controller's class so it
// exists before and without a running flow controller. Only the flow controller writes it; the
// activity base, the panels and the corridor options build analytics names from it.

#include <string>

#include "core/GameTypes.h"

namespace hr {

class GameManager {
public:
    // The kind spawned or begun last; QuestionAnswer until the first one.
    static inline Activities currentActivityName = Activities::QuestionAnswer;

    static std::string GetCurrentActivityName() { return std::string(NameOf(currentActivityName)); }
};

} // namespace hr
