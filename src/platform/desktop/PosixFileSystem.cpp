/*
 * Every call stands alone: it does its work on a path and turns errno into an error code, where an
 * empty code means success. Write only hands the bytes to the system; Sync and SyncFolder flush a
 * file and a folder's entries. A lasting replacement therefore takes Write, Sync, Rename and
 * SyncFolder, in that order.
 */
#include "platform/desktop/PosixFileSystem.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace hr {

namespace {

// Call it right after the failed call. In a return statement the code is built before Descriptor's
// destructor runs, so the close there cannot disturb it.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Closes the descriptor on every path out.
struct Descriptor {
    int fd;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Closing can report a late write error, so a writer closes explicitly.
    std::error_code Close() {
        int result = ::close(fd);
        // Cleared even when closing failed, so the destructor does not close a number that may
        // already belong to another file.
        fd = -1;
        return result == 0 ? std::error_code{} : LastError();
    }
};

std::error_code SyncPath(const FileSystem::Path& path, int flags) {
    Descriptor file(::open(path.c_str(), flags | O_CLOEXEC));
    if (file.fd < 0) return LastError();
    if (::fsync(file.fd) != 0) return LastError();
    return file.Close();
}

} // namespace

std::error_code PosixFileSystem::Read(const Path& path, std::string& out) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) return LastError();
    // A failed open leaves `out` untouched; a read error later on leaves the part read so far.
    out.clear();
    char chunk[16384];
    for (;;) {
        ssize_t got = ::read(file.fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return LastError();
        if (got == 0) return {};
        out.append(chunk, static_cast<std::size_t>(got));
    }
}

std::error_code PosixFileSystem::Write(const Path& path, std::string_view data) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.fd < 0) return LastError();
    while (!data.empty()) {
        ssize_t put = ::write(file.fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return LastError();
        // write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
        // other 6.
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return file.Close();
}

std::error_code PosixFileSystem::Sync(const Path& path) {
    return SyncPath(path, O_RDONLY);
}

std::error_code PosixFileSystem::Rename(const Path& from, const Path& to) {
    // An existing `to` is replaced in one step, so readers see either the old file or the new one.
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileSystem::Remove(const Path& path) {
    return ::unlink(path.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileSystem::SyncFolder(const Path& folder) {
    return SyncPath(folder, O_RDONLY | O_DIRECTORY);
}

} // namespace hr
