#pragma once

// Prepared saves for scenarios that play the real school.

#include <fstream>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "platform/PreferenceStore.h"

namespace hr::playtest {

// A returning player past both tutorial lessons, so every outdoor activity is open, with consent
// answered and the connectivity watch off; the game starts in the school.
inline void UseSchoolPastTutorial(PlayerSetup& setup, int cash = 120) {
    setup.firstScene = "Gameplay";
    nlohmann::json save = {{"Cash", cash},
                           {"IsTutorialFinish", 1},
                           {"IsIntroFTUE", 1},
                           {"IsLockTutorialComplete", 1},
                           {"IsTeacherSelectionShown", 1},
                           {"IsInternetOn", 0}};
    std::ofstream(setup.data / PreferenceStore::FileName) << save.dump(2);
    std::ofstream(setup.data / "consent.json") << "{\"personalisedAds\": false}\n";
}

// A teacher past the tutorial's class, lock lesson and guided steps, with nothing else saved: the
// outdoor points are open and the game starts in the school.
inline void UseSchoolPastGuidedSteps(PlayerSetup& setup) {
    setup.firstScene = "Gameplay";
    nlohmann::json save = {{"IsTutorialFinish", 1},
                           {"IsIntroFTUE", 1},
                           {"IsLockTutorialComplete", 1},
                           {"IsTeacherSelectionShown", 1},
                           {"TutorialCount", 9}};
    std::ofstream(setup.data / PreferenceStore::FileName) << save.dump(2);
}

} // namespace hr::playtest
