#pragma once
// The main window's side of the mouse: the device session, the status readers and the
// queue they fill, the decoder that turns reports into the window's values, the hot-plug
// watch, the marker an incomplete upload leaves in the data folder and, with the
// simulated mouse, the window that presses its buttons. The main window coordinates: it
// asks this part for the link and the decoded events, and acts on them (timers, redraws,
// the on-screen display).
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/StatusReaders.h"
#include "session/ApplyToDevice.h"
#include "session/DeviceSession.h"
#include "session/StatusDecoder.h"
#include "session/UploadIncompleteMarker.h"

class QObject;
class QSocketNotifier;

namespace corvane {

struct AppContext;
struct DeviceUploadState;
class SimulatedMouseWindow;
namespace cli {
class XdgLauncher;
}

class MouseSide {
 public:
  // context: the window's object; what the readers and the hot-plug watch report is
  // handed to its thread (reportsWaiting, deviceChanged), never run on theirs.
  MouseSide(QObject* context, std::function<void()> reportsWaiting, std::function<void(HotplugEvent)> deviceChanged);
  ~MouseSide();
  MouseSide(const MouseSide&) = delete;
  MouseSide& operator=(const MouseSide&) = delete;

  // Opens the session, starts decoding into app and upload and watches arrival and
  // removal. An upload an earlier program left incomplete marks everything for sending.
  // False (error says why) when there is no session: the window runs without a mouse.
  bool Open(DeviceSessionOptions options, AppContext& app, DeviceUploadState& upload, std::string& error);
  bool IsOpen() const { return session_ != nullptr; }

  DeviceSession* Session() const { return session_.get(); }
  DeviceLink& Link() const { return session_->Link(); }
  StatusDecoder* Decoder() const { return decoder_.get(); }
  int LinkUp() const { return session_ ? session_->Link().LinkUp.load() : 0; }

  // The readers follow what a scan found.
  void StartReaders(const ScanOutcome& scan);
  // Decodes what the readers queued (a reader that ended is taken out); the window acts on
  // each report's events.
  std::vector<StatusEvents> TakeStatusEvents();
  // Hands the arrivals and removals the watch has seen to the window, one at a time,
  // until the part stops.
  void PollHotplug();
  // The window's upload of the current profile: what ApplyToDevice does; the decoder
  // learns which reports may be older than the groups it sent, and an upload that went for
  // the mouse leaves its completeness in the data folder for the next program.
  ApplyResult Upload(AppContext& app, DeviceUploadState& upload);
  void OpenSimulatedMouseWindow();

  // Nothing more is queued or watched: the readers stop and what they queued is decoded.
  void Stop();
  // The session and its threads go.
  void Close();

 private:
  void StartHotplugWatch();

  QObject* context_;
  std::function<void()> reportsWaiting_;
  std::function<void(HotplugEvent)> deviceChanged_;
  std::unique_ptr<DeviceSession> session_;
  StatusReportQueue queue_;
  std::unique_ptr<StatusReaders> readers_;
  std::unique_ptr<cli::XdgLauncher> launcher_;
  std::unique_ptr<StatusDecoder> decoder_;
  QSocketNotifier* hotplugNotifier_ = nullptr;
  bool stopped_ = false;
  std::optional<UploadIncompleteMarker> uploadMarker_;
  // Kept as long as the session, which it works on.
  std::unique_ptr<SimulatedMouseWindow> simWindow_;
};

}  // namespace corvane
