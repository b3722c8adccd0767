#pragma once

// The few file calls that saving needs, behind one interface so that a test can make any of them fail
// (a full disk) or stop the sequence part way (the game killed mid-save) and then look at what is left.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace hr {

class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    // The whole file into `out`; no_such_file_or_directory when it is not there.
    virtual std::error_code Read(const Path& file, std::string& out) = 0;
    // Creates or truncates `file` and writes `data`. A failure may leave a partial file.
    virtual std::error_code Write(const Path& file, std::string_view data) = 0;
    // Flushes the file's contents to the disk.
    virtual std::error_code Sync(const Path& file) = 0;
    // Moves `from` over `to` in one step: a reader sees either the old `to` or the new one.
    virtual std::error_code Rename(const Path& from, const Path& to) = 0;
    virtual std::error_code Remove(const Path& file) = 0;
    // Flushes the folder's entries, so that a finished rename survives a power cut.
    virtual std::error_code SyncFolder(const Path& folder) = 0;
};

// Replaces `file` with `data` so that at every moment the file is whole, old or new: the data goes to a
// temporary file beside it, is flushed, and is renamed over the old one. With `backup`, those bytes (the
// caller's last good copy) are first saved the same way as `file` + ".bak". On failure the temporary
// file is removed and the error returned; `file` is untouched.
std::error_code ReplaceFile(FileSystem& files, const FileSystem::Path& file, std::string_view data,
                            std::optional<std::string_view> backup = std::nullopt);

// The file's name with a suffix added ("preferences.json" -> "preferences.json.bak").
FileSystem::Path WithSuffix(const FileSystem::Path& file, std::string_view suffix);

} // namespace hr
