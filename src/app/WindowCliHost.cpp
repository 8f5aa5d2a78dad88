#include "app/WindowCliHost.h"

#include <QEventLoop>
#include <QTimer>

#include "app/CCorvaneDlg.h"
#include "dialogs/PairingDialog.h"

namespace corvane {

namespace {

// How often a wait looks whether corvanectl asked to stop.
constexpr int kStopCheckMs = 50;

}  // namespace

WindowCliHost::WindowCliHost(CCorvaneDlg& dlg, std::function<bool()> stopRequested)
    : dlg_(dlg), stopRequested_(std::move(stopRequested)) {
  listener_ = dlg_.AddStatusListener([this](const StatusEvents& ev) {
    heard_.push_back(ev);
    if (waiting_) waiting_->quit();
  });
}

WindowCliHost::~WindowCliHost() { dlg_.RemoveStatusListener(listener_); }

AppContext& WindowCliHost::App() { return dlg_.App(); }
StoredFilesStamp& WindowCliHost::Seen() { return dlg_.SeenFiles(); }
DeviceSession* WindowCliHost::Session() { return dlg_.Session(); }
DeviceUploadState& WindowCliHost::UploadState() { return dlg_.Upload(); }
ApplyResult WindowCliHost::Upload() { return dlg_.UploadForCommand(); }
std::string WindowCliHost::TraceFile() const { return dlg_.TraceFile(); }

const StatusValues& WindowCliHost::ShownValues() {
  const StatusDecoder* decoder = dlg_.Decoder();
  return decoder ? decoder->Values() : noValues_;
}

PairingAttempt WindowCliHost::Pair(int waitSeconds, const std::function<void(const PairingTick&)>& onTick) {
  PairingAttempt attempt;
  DeviceSession* session = dlg_.Session();
  if (!session) return attempt;
  PairingCommand command{waitSeconds, onTick, stopRequested_};
  RunPairingDialog(&dlg_, dlg_.Gui(), *session, &command, &attempt);
  return attempt;
}

FirmwareResult WindowCliHost::UpdateFirmware(const LoadedImages& images, FirmwareObserver& echo) {
  FirmwareCommand command{&echo, stopRequested_, &images};
  const FirmwareDialogEnd end = dlg_.OpenFirmwareDialog(&command);
  if (end.result) return *end.result;
  FirmwareResult none;
  none.outcome = FirmwareOutcome::NotConfirmed;  // stopped before its check began
  // No cable mouse, so no dialog: the check itself says so, sending nothing.
  if (!end.opened && dlg_.Session()) return RunFirmwareCheck(dlg_.Session()->Link(), dlg_.App().Language, images, echo);
  return none;
}

std::vector<StatusEvents> WindowCliHost::WaitForStatus(int timeoutMs) {
  if (heard_.empty() && timeoutMs > 0 && !StopRequested()) {
    // The window's events run meanwhile (clicks, its own uploads, the reports themselves),
    // as in a modal dialog's loop.
    QEventLoop loop;
    QTimer end, check;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&check, &QTimer::timeout, &loop, [this, &loop] {
      if (StopRequested()) loop.quit();
    });
    end.start(timeoutMs);
    check.start(kStopCheckMs);
    waiting_ = &loop;
    // A brief command handed over meanwhile (a hotkey's) may run inside this wait.
    HandOverServer* server = dlg_.CommandServer();
    if (server) server->CommandWaits(true);
    loop.exec();
    if (server) server->CommandWaits(false);
    waiting_ = nullptr;
  }
  return std::exchange(heard_, {});
}

}  // namespace corvane
