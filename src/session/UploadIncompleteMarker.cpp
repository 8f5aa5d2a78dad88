/*
 * Keeps the upload-incomplete file in step with marked_. ResendAllIfMarked reads it and makes the
 * next upload send everything. Record writes or removes the file under the folder lock, and only
 * when an upload's outcome differs from what the file already says.
 */
#include "session/UploadIncompleteMarker.h"

#include <system_error>
#include <utility>

#include "base/DataFolderLock.h"
#include "base/UnicodeTextFile.h"

namespace corvane {

UploadIncompleteMarker::UploadIncompleteMarker(std::filesystem::path dataFolder, std::chrono::milliseconds lockWait)
    : folder_(std::move(dataFolder)), lockWait_(lockWait) {}

bool UploadIncompleteMarker::ResendAllIfMarked(DeviceUploadState& state) {
  std::error_code ec;
  marked_ = std::filesystem::exists(folder_ / kUploadIncompleteFile, ec);
  if (marked_) ForgetWhatTheMouseHolds(state);
  return marked_;
}

bool UploadIncompleteMarker::Record(bool complete) {
  // Nothing to change on disk: no file is written for every upload.
  if (complete != marked_) return true;
  const DataFolderLock lock(folder_, lockWait_);
  if (!lock.Held()) return false;
  const auto path = folder_ / kUploadIncompleteFile;
  if (!complete) {
    if (!WriteFileAtomically(path, "resend everything\n")) return false;
  } else {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) return false;
  }
  // marked_ follows the disk only after the write or removal succeeded, so a failed one is tried
  // again by the next Record.
  marked_ = !complete;
  return true;
}

}  // namespace corvane
