#pragma once
// The folder for this user's sockets: one no other local user can create names in or
// reach. $XDG_RUNTIME_DIR when it is set and is such a folder (the session manager makes
// it, owned by the user, mode 0700); else a folder of our own in the temporary folder,
// made with mode 0700. A folder at that name that is not the user's own private folder
// (another user made it first, or it is a link) is never used.
#include <string>

namespace corvane {

// Empty when no such folder can be had; the caller then shares nothing. make: our own
// folder is made where it is missing (a caller that only looks for a listener makes none).
std::string PrivateRuntimeFolder(bool make = true);

// The folder of our own used where $XDG_RUNTIME_DIR is not such a folder: in $TMPDIR, or
// /tmp.
std::string OwnRuntimeFolder();

// Whether path is a real folder (no link) owned by uid that no one else may enter or list.
bool IsPrivateFolderOf(const std::string& path, unsigned uid);

}  // namespace corvane
