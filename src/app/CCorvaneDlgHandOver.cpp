// The window's side of corvanectl's commands: the server that takes them from the instance
// socket, and running one on the window's state between events.
#include "app/CCorvaneDlg.h"
#include "app/CCorvaneDlgLayout.h"
#include "app/WindowCliHost.h"
#include "cli/Cli.h"
#include "cli/HandedOverCommand.h"
#include "skin/OpenPopupTable.h"

namespace corvane {

void CCorvaneDlg::TakeCommandConnection(int fd, const std::string& received) {
  if (!handOver_) {
    const auto owns = [this](const HandOverRequest& r) { return cli::SameDataFolder(r.DataFolder, App().DataFolder); };
    const auto run = [this](const HandOverRequest& r, std::ostream& out, std::ostream& err,
                            const HandOverServer::StopQuery& stop) { return RunHandedOverCommand(r, out, err, stop); };
    handOver_ = std::make_unique<HandOverServer>(owns, run, &cli::BriefCommand, this);
  }
  handOver_->Take(fd, received);
}

int CCorvaneDlg::AddStatusListener(std::function<void(const StatusEvents&)> listener) {
  statusListeners_.emplace_back(++nextStatusListener_, std::move(listener));
  return nextStatusListener_;
}

void CCorvaneDlg::RemoveStatusListener(int id) {
  std::erase_if(statusListeners_, [id](const auto& l) { return l.first == id; });
}

const std::string& CCorvaneDlg::TraceFile() const { return options_.Device.traceFile; }

ApplyResult CCorvaneDlg::UploadForCommand() {
  // Until the mouse has answered the window sends nothing; the change waits for it, as
  // one made with no mouse at all.
  if (!mouse_.IsOpen() || !upload_.Activated) {
    ApplyResult result;
    result.Outcome = UploadOutcome::DeviceNotConnected;
    upload_.ConfigSavePending = 1;
    return result;
  }
  return mouse_.Upload(App(), upload_);
}

int CCorvaneDlg::RunHandedOverCommand(const HandOverRequest& request, std::ostream& out, std::ostream& err,
                                      const std::function<bool()>& stopRequested) {
  if (shutDown_) {
    err << "corvanectl: the Corvane window is closing; the command was not run\n";
    return cli::kExitRefused;
  }
  // With a modal window of the program open the main window takes no click, and a command
  // would change what that window is editing under it.
  if (!OpenModalDialogs().empty()) {
    err << "corvanectl: the Corvane window has a dialog open; close it and run the command again\n";
    return cli::kExitRefused;
  }
  CloseOpenPopups(Gui());
  const int profileBefore = App().Config.CurrentProfileSlot();
  const int dpiBefore = CurrentProfile().CurrentDPILevel;
  int exitCode = cli::kExitRefused;
  {
    WindowCliHost host(*this, stopRequested);
    exitCode = cli::RunHandedOver(host, request, out, err);
  }
  if (shutDown_) return exitCode;
  // The window shows the change as after a click; what the command left unsaved is saved
  // by the window's timer.
  ShowCurrentProfile(*this, App(), Gui());
  update();
  if (upload_.ConfigSavePending) SetTimer(kTimerSave, kSaveDelayMs);
  if (App().Config.CurrentProfileSlot() != profileBefore || CurrentProfile().CurrentDPILevel != dpiBefore)
    OnMessage(kMsgShowOsd, 1, 0);
  return exitCode;
}

}  // namespace corvane
