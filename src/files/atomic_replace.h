#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// Creates a scratch file for `target` that did not exist (see scratch_files.h), writes `bytes`
// and syncs them. Two writers, even in two programs, never share a name. Returns the path, or
// nullopt once whatever was created is removed again.
std::optional<std::string> writeNewFile(const std::string& target, std::string_view bytes);

// Makes the entries of the folder holding `path` durable; false when that cannot be done.
bool syncFolderOf(const std::string& path);
using FolderSync = bool (*)(const std::string& path);

// Replaces `target` with `bytes` so that it is either left as it was or holds all of them: a
// new file beside it is written, synced and renamed over it. The new file never outlives a
// failure. After the rename the file is in place, so a folder that cannot be synced then does
// not make the replacement fail.
bool replaceFileAtomically(const std::string& target, std::string_view bytes,
                           FolderSync syncFolder = syncFolderOf);

}  // namespace files
