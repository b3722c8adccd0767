/*
 * Hides the courses, then shows the one the stored number wraps to.
 */
#include "activities/outdoor/bicycle/BicycleLevelHander.h"

#include "core/PreferenceHandler.h"

namespace hr {

int BicycleLevelHander::InRange(int level, int count) {
    if (count <= 0) return 0;
    // In C++ % keeps the sign of the dividend, hence the added count: -1 of 3 gives (-1 + 3) % 3 =
    // 2.
    return ((level % count) + count) % count;
}

void BicycleLevelHander::OnEnabled() {
    for (auto& level : levels)
        if (level) level->Hide();
    if (levels.empty()) return;
    const int stored = PreferenceHandler::BicycleLevel();
    shown_ = InRange(stored, static_cast<int>(levels.size()));
    if (shown_ != stored) PreferenceHandler::BicycleLevel(shown_);
    if (levels[shown_]) levels[shown_]->Show();
}

} // namespace hr
