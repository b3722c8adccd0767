#pragma once

// A preference store in a fresh temporary folder, bound as the game's store for one test.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "core/DBVariables.h"
#include "core/Preferences.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/PosixFileSystem.h"
#include "support/TempFolder.h"

namespace hr::testing {

class StoreTest : public ::testing::Test {
protected:
    TempFolder temp{"store"};
    const std::filesystem::path& folder = temp.path;
    std::shared_ptr<FileSystem> files = std::make_shared<PosixFileSystem>();
    std::unique_ptr<PreferenceStore> store;

    void SetUp() override { Reopen(); }
    void TearDown() override {
        Preferences::Bind(nullptr);
        DBManager::Reset();
        store.reset();
    }
    // A new run: the store is read again from the disk and nothing is registered.
    void Reopen() {
        Preferences::Bind(nullptr);
        DBManager::Reset();
        store = std::make_unique<PreferenceStore>(files, folder);
        Preferences::Bind(store.get());
    }
};

} // namespace hr::testing
