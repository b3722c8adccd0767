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

} // namespace hr::playtest
