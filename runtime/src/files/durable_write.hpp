#pragma once
// Whole-file writes that a crash cannot tear: a temporary file beside the target, synced,
// renamed over the target, then the folder synced so the rename itself is on disk.

#include <filesystem>
#include <string>
#include <string_view>

namespace rt::files {

// The prefix of the temporary files writeAtomically leaves behind when the process dies
// mid-write: "." + the target's file name + ".tmp-".
std::string temporaryPrefixFor(const std::filesystem::path& target);

// False with a reason in `error` when any step fails; the old file is then untouched. Anything
// but a regular file under the target's name (a device, a folder) is never replaced.
bool writeAtomically(const std::filesystem::path& target, std::string_view contents,
                     std::string& error);

// Writes `contents` to a new file "<prefix>XXXXXX" in `folder`, synced and closed, every step
// checked. Its path; empty, with the reason in `error` and nothing left behind, on failure.
std::filesystem::path writeTemporaryFile(const std::filesystem::path& folder,
                                         const std::string& prefix, std::string_view contents,
                                         std::string& error);

// Syncs a folder, so that renames and new names in it survive a power cut.
bool syncFolder(const std::filesystem::path& folder, std::string& error);

// Renames without ever replacing an existing `to`. False with a reason when it cannot.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& error);

}  // namespace rt::files
