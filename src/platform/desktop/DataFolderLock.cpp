/*
 * Acquire makes the folder, opens the lock file in it and asks for an exclusive flock without
 * waiting. The object it returns holds just the open descriptor, and the destructor gives the
 * claim up by closing it. When the folder, the open or the lock fails, the caller gets null and
 * the reason in `problem`; on success `problem` is left as it was.
 */
#include "platform/desktop/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace hr {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& problem) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        problem = fmt::format("Cannot create the data folder {}: {}. Choose another with --data-dir.", folder.string(),
                              made.message());
        return nullptr;
    }
    const std::filesystem::path file = folder / FileName;
    // The lock belongs to this open file: a second open of the same file, even in this process, is refused.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = fmt::format("Cannot open {}: {}. Check the data folder's permissions or choose another with "
                              "--data-dir.",
                              file.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        int why = errno;
        ::close(fd);
        problem = why == EWOULDBLOCK
                      ? fmt::format("Another copy of the game is already using the data folder {}. Close it first, "
                                    "or start this one with a different --data-dir.",
                                    folder.string())
                      : fmt::format("Cannot lock {}: {}.", file.string(), std::strerror(why));
        return nullptr;
    }
    // The holder's process id, for a person wondering which game holds the folder.
    std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied only once the lock is held, so a refused start leaves the holder's id in place. A
    // failure here does not matter: the lock is the claim, the text only informs.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::write(fd, pid.data(), pid.size());
    }
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

} // namespace hr
