/*
 * Picks the user's socket folder: $XDG_RUNTIME_DIR when it is absolute and private, otherwise a
 * per-uid folder in $TMPDIR or /tmp, which is created on request and then checked like any other.
 */
#include "platform/PrivateRuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace corvane {

bool IsPrivateFolderOf(const std::string& path, unsigned uid) {
  struct stat st {};
  // lstat examines a link itself, so S_ISDIR rejects a link even when it points to a directory.
  if (path.empty() || lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string OwnRuntimeFolder() {
  std::string temp = "/tmp";
  if (const char* t = std::getenv("TMPDIR"); t && *t) temp = t;
  while (temp.size() > 1 && temp.back() == '/') temp.pop_back();
  // Trailing slashes are removed first: "/var/tmp/" gives "/var/tmp/corvane-1000".
  return temp + "/corvane-" + std::to_string(getuid());
}

std::string PrivateRuntimeFolder(bool make) {
  const unsigned uid = getuid();
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    if (IsPrivateFolderOf(runtime, uid)) return runtime;
  }
  const std::string own = OwnRuntimeFolder();
  // mkdir fails on any existing name, a link included; what is there is then judged as is.
  if (make) mkdir(own.c_str(), S_IRWXU);
  return IsPrivateFolderOf(own, uid) ? own : std::string();
}

}  // namespace corvane
