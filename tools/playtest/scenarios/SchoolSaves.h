#pragma once

// Prepared saves for scenarios that play the real school.

#include <fstream>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/StandInConsent.h"

namespace hr::playtest {

// Writes `save` as the teacher's saved preferences.
inline void WriteSave(const PlayerSetup& setup, const nlohmann::json& save) {
    std::ofstream(setup.data / PreferenceStore::FileName) << save.dump(2);
}

// Keeps an earlier run's answer to the consent form, so the splash goes straight on.
inline void AnswerConsent(const PlayerSetup& setup, bool personalisedAds = true) {
    std::ofstream(setup.data / StandInConsent::FileName)
        << nlohmann::json{{"personalisedAds", personalisedAds}}.dump() << "\n";
}

// A save past the tutorial's class and lock lesson, the welcome and the teacher choice, with `more`
// on top.
inline nlohmann::json PastTutorialSave(const nlohmann::json& more = nlohmann::json::object()) {
    nlohmann::json save = {
        {"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}, {"IsLockTutorialComplete", 1}, {"IsTeacherSelectionShown", 1}};
    save.update(more);
    return save;
}

// A returning player past both tutorial lessons, so every outdoor activity is open, with consent
// answered and the connectivity watch off; the game starts in the school.
inline void UseSchoolPastTutorial(PlayerSetup& setup, int cash = 120) {
    setup.firstScene = "Gameplay";
    WriteSave(setup, PastTutorialSave({{"Cash", cash}, {"IsInternetOn", 0}}));
    AnswerConsent(setup, false);
}

// A teacher past the tutorial's class, lock lesson and guided steps, with nothing else saved: the
// outdoor points are open and the game starts in the school.
inline void UseSchoolPastGuidedSteps(PlayerSetup& setup) {
    setup.firstScene = "Gameplay";
    WriteSave(setup, PastTutorialSave({{"TutorialCount", 9}}));
}

} // namespace hr::playtest
