#pragma once
// An upload that did not complete leaves "upload-incomplete" in the data folder: the mouse
// may hold any part of it. The dirty flags that know what is unsent live in memory, and
// corvanectl is a new process for every command while the window may be closed before its
// next upload, so the file carries it: whoever uploads next (corvanectl or the window)
// sends every group and macro anew, and an upload the mouse took completely removes it.
#include <chrono>
#include <filesystem>

#include "device/DeviceUploadState.h"

namespace corvane {

inline constexpr const char* kUploadIncompleteFile = "upload-incomplete";

class UploadIncompleteMarker {
 public:
  // lockWait bounds the wait for the data folder's lock when the marker is written.
  UploadIncompleteMarker(std::filesystem::path dataFolder, std::chrono::milliseconds lockWait);

  // Reads the marker. When it is there, the state's next upload sends everything; true then.
  bool ResendAllIfMarked(DeviceUploadState& state);
  // Records an upload that went to the mouse: an incomplete one writes the marker, a
  // complete one removes it. False when the folder could not be locked or written.
  bool Record(bool complete);
  bool Marked() const { return marked_; }

 private:
  std::filesystem::path folder_;
  std::chrono::milliseconds lockWait_;
  bool marked_ = false;
};

}  // namespace corvane
