#include "platform/FileSystem.h"

namespace hr {

FileSystem::Path WithSuffix(const FileSystem::Path& file, std::string_view suffix) {
    FileSystem::Path out = file;
    out += std::string(suffix);
    return out;
}

namespace {

std::error_code WriteThenRename(FileSystem& files, const FileSystem::Path& file, std::string_view data) {
    const FileSystem::Path temporary = WithSuffix(file, ".tmp");
    std::error_code error = files.Write(temporary, data);
    if (!error) error = files.Sync(temporary);
    if (!error) error = files.Rename(temporary, file);
    if (error) files.Remove(temporary);
    return error;
}

} // namespace

std::error_code ReplaceFile(FileSystem& files, const FileSystem::Path& file, std::string_view data,
                            std::optional<std::string_view> backup) {
    if (backup) {
        if (std::error_code error = WriteThenRename(files, WithSuffix(file, ".bak"), *backup)) return error;
    }
    if (std::error_code error = WriteThenRename(files, file, data)) return error;
    // The new file is in place and readable; a folder that cannot be flushed only weakens the promise
    // for a power cut in the next moments, so it does not fail the save.
    files.SyncFolder(file.has_parent_path() ? file.parent_path() : FileSystem::Path("."));
    return {};
}

} // namespace hr
