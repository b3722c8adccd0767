#pragma once

// A preference store in a fresh temporary folder, bound as the game's store for one test.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "core/DBVariables.h"
#include "core/Preferences.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/PosixFileSystem.h"

namespace hr::testing {

class StoreTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("homeroom-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<FileSystem> files = std::make_shared<PosixFileSystem>();
    std::unique_ptr<PreferenceStore> store;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Reopen();
    }
    void TearDown() override {
        Preferences::Bind(nullptr);
        DBManager::Reset();
        store.reset();
        std::filesystem::remove_all(folder);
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
