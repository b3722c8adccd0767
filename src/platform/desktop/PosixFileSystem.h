#pragma once

// The desktop's file calls: plain POSIX, with fsync for flushing.

#include "platform/FileSystem.h"

namespace hr {

class PosixFileSystem final : public FileSystem {
public:
    std::error_code Read(const Path& file, std::string& out) override;
    std::error_code Write(const Path& file, std::string_view data) override;
    std::error_code Sync(const Path& file) override;
    std::error_code Rename(const Path& from, const Path& to) override;
    std::error_code Remove(const Path& file) override;
    std::error_code SyncFolder(const Path& folder) override;
};

} // namespace hr
