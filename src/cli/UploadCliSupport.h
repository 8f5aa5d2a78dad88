#pragma once
// What the commands that change the current profile and send it share: the device
// session with the shadow rebuilt from the current profile (the profile is taken as what
// the mouse holds, as the window takes it at start), the upload with its outcome as an
// exit status, and the save that is pending when the command ends.
#include <memory>
#include <optional>
#include <string>

#include "cli/Cli.h"
#include "cli/CliDeviceSession.h"
#include "device/DeviceUploadState.h"
#include "session/ApplyToDevice.h"
#include "session/UploadIncompleteMarker.h"
#include "settings/CommandEffect.h"

namespace corvane::cli {

class UploadSession {
 public:
  // Opens the device session, with or without the mouse; nullptr (exitCode telling how
  // the command ends) only when no session can be had (an unwritable trace, say). Handed
  // to a window, the command uses the window's session, shadow and upload.
  static std::unique_ptr<UploadSession> Open(CliContext& ctx, int& exitCode);

  DeviceUploadState& State() { return *state_; }
  ProfileRecord& Profile() { return CurrentProfile(*ctx_.app); }

  // Refuses a command whose change was refused (its attention text, or the fallback).
  int RefuseEffect(const CommandEffect& effect, const std::string& fallback) const;

  // Runs the upload and writes the pending save. Exit 0 when the mouse took everything;
  // 3 when no mouse was there (the change is saved and sent at the next upload); otherwise
  // 1 with one line per frame or macro it did not take, and per macro button disabled
  // because its macro is no longer in the library.
  int ApplyAndSave();

 private:
  explicit UploadSession(CliContext& ctx) : ctx_(ctx) {}

  CliContext& ctx_;
  std::shared_ptr<DeviceSession> session_;
  // The command's own, or the window's when the command was handed to it.
  DeviceUploadState ownState_;
  DeviceUploadState* state_ = &ownState_;
  MacroSlotAssignment rebuildSlots_;  // what the start's shadow rebuild found
  std::optional<UploadIncompleteMarker> marker_;  // whether an upload left something unsent
};

// Writes the pending save of config.ini and the profile files; 1 with a message when a
// file could not be written.
int WritePendingSave(CliContext& ctx, DeviceUploadState& state);

}  // namespace corvane::cli
