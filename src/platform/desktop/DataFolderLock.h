#pragma once

// Claims the data folder for this process's life. Two games saving into one folder would overwrite each
// other's progress, so the second one to start is refused and told why.

#include <filesystem>
#include <memory>
#include <string>

namespace hr {

class DataFolderLock {
public:
    static constexpr const char* FileName = "homeroom.lock";

    // The claim, or null with `problem` set to a message for the player (another game holds the folder,
    // or it cannot be made). The folder is created when missing.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& problem);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace hr
