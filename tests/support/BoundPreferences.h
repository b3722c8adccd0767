#pragma once

#include <memory>
#include <string_view>

#include "core/DBVariables.h"
#include "core/Preferences.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/PosixFileSystem.h"
#include "support/TempFolder.h"

namespace hr::testing {

// A fresh preference store in a folder of the test's own, bound as the game's preferences for as long
// as it lives; the game's cached variables are dropped with it.
class BoundPreferences {
public:
    explicit BoundPreferences(std::string_view kind)
        : folder(kind), store(std::make_shared<PosixFileSystem>(), folder.path) {
        Preferences::Bind(&store);
    }
    ~BoundPreferences() {
        Preferences::Bind(nullptr);
        DBManager::Reset();
    }
    BoundPreferences(const BoundPreferences&) = delete;
    BoundPreferences& operator=(const BoundPreferences&) = delete;

    TempFolder folder;
    PreferenceStore store;
};

} // namespace hr::testing
