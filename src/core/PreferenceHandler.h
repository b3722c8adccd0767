#pragma once

// The named preference keys, with their types and defaults in one place. Writes stay in the store's
// memory until its next write to disk, except a classroom's lock state, which is written at once.

#include <string>

#include "core/GameTypes.h"

namespace hr {

class PreferenceHandler {
public:
    static int ActivityCount(); // default 1
    static void ActivityCount(int value);
    static float MusicVolume(); // default 1
    static void MusicVolume(float value);
    static float SoundVolume(); // default 1
    static void SoundVolume(float value);
    static int AdsDelay(); // default 0
    static void AdsDelay(int value);
    static int FirstTimeUser(); // default 0
    static void FirstTimeUser(int value);
    static int BicycleLevel(); // default 0
    static void BicycleLevel(int value);
    static int IsInternetOn(); // default 1
    static void IsInternetOn(int value);

    // Opened for any non-zero stored value.
    static ClassStatus GetClassLockStatus(const std::string& name);
    static void SetClassLockStatus(const std::string& name, ClassStatus status);
};

} // namespace hr
