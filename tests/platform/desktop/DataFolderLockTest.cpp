/*
 * Checks that a DataFolderLock keeps a second holder off a data folder until the first lets go,
 * and that a refusal explains itself.
 */
#include "platform/desktop/DataFolderLock.h"

#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

namespace hr {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLockTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstLetsGo) {
    // The process id keeps test runs going on at the same time apart.
    const fs::path folder = fs::temp_directory_path() / ("homeroom-lock-" + std::to_string(::getpid())) / "data";
    fs::remove_all(folder.parent_path());
    std::string problem;
    auto first = DataFolderLock::Acquire(folder, problem);
    ASSERT_TRUE(first) << problem;

    auto second = DataFolderLock::Acquire(folder, problem);
    EXPECT_FALSE(second);
    EXPECT_NE(problem.find("already using the data folder " + folder.string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("--data-dir"), std::string::npos) << "the message names the remedy";

    std::string none;
    // Another folder can be locked while the first is still held.
    EXPECT_TRUE(DataFolderLock::Acquire(folder.parent_path() / "other", none)) << none;

    // Dropping the first lock is all it takes to free the folder.
    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(folder, problem)) << problem;
    fs::remove_all(folder.parent_path());
}

} // namespace
} // namespace hr
