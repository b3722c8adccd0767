#pragma once

// A folder of one test's own under the machine's temporary folder: empty when the test starts and
// removed when it ends.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include <gtest/gtest.h>

namespace hr::testing {

class TempFolder {
public:
    // `kind` tells the tests' folders apart; the process and the running test make each one unique.
    explicit TempFolder(std::string_view kind)
        : path(std::filesystem::temp_directory_path() /
               ("homeroom-" + std::string(kind) + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path path;
};

} // namespace hr::testing
