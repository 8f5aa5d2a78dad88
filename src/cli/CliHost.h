#pragma once
// The running window as corvanectl's commands see it when one is handed to it: its
// program state, device session and upload, and the status reports it has decoded. The
// commands then work on the window's state, through the window's session, and the window
// shows and saves what they change as after a click.
#include <functional>
#include <string>
#include <vector>

#include "device/FirmwareImages.h"
#include "device/FirmwareObserver.h"
#include "device/FirmwareUpdate.h"
#include "device/PairingWait.h"
#include "session/ApplyToDevice.h"
#include "session/DeviceSession.h"
#include "session/StatusDecoder.h"
#include "session/StoredFilesGuard.h"

namespace corvane::cli {

class CliHost {
 public:
  virtual ~CliHost() = default;

  virtual AppContext& App() = 0;
  // The stored files as the window last read or wrote them.
  virtual StoredFilesStamp& Seen() = 0;
  // The window's device session; none when it runs without one.
  virtual DeviceSession* Session() = 0;
  // What the mouse is believed to hold and what is still to send.
  virtual DeviceUploadState& UploadState() = 0;
  // The window's upload of the current profile (its marker and report handling included).
  virtual ApplyResult Upload() = 0;
  // The trace file the window writes ("" for none).
  virtual std::string TraceFile() const = 0;

  // Waits up to timeoutMs, handling the window's events meanwhile, for status reports the
  // window decoded; those that came are returned. Ends early when StopRequested. (A
  // connection that goes away is the window's to handle; it may come back.)
  virtual std::vector<StatusEvents> WaitForStatus(int timeoutMs) = 0;
  // The decoder's shown values (battery, charging) at the last report.
  virtual const StatusValues& ShownValues() = 0;
  // corvanectl asked to stop (Ctrl+C), went away, or the window is closing.
  virtual bool StopRequested() = 0;

  // Pairing as the window's pairing dialog runs it, started at once and shown in the
  // window; onTick sees each tick. Ends with the attempt, or when StopRequested.
  virtual PairingAttempt Pair(int waitSeconds, const std::function<void(const PairingTick&)>& onTick) = 0;
  // The firmware check and update as the window's firmware dialog runs them, shown in the
  // window, with images; echo hears every step.
  virtual FirmwareResult UpdateFirmware(const LoadedImages& images, FirmwareObserver& echo) = 0;
};

}  // namespace corvane::cli
