#pragma once
// The main window as the host of one corvanectl command handed to it: the command works on
// the window's program state, session, shadow and upload, hears the status reports the
// window decodes, and waits for them with the window's events running.
#include <functional>
#include <vector>

#include "cli/CliHost.h"

class QEventLoop;

namespace corvane {

class CCorvaneDlg;

class WindowCliHost final : public cli::CliHost {
 public:
  WindowCliHost(CCorvaneDlg& dlg, std::function<bool()> stopRequested);
  ~WindowCliHost() override;
  WindowCliHost(const WindowCliHost&) = delete;
  WindowCliHost& operator=(const WindowCliHost&) = delete;

  AppContext& App() override;
  StoredFilesStamp& Seen() override;
  DeviceSession* Session() override;
  DeviceUploadState& UploadState() override;
  ApplyResult Upload() override;
  std::string TraceFile() const override;
  std::vector<StatusEvents> WaitForStatus(int timeoutMs) override;
  const StatusValues& ShownValues() override;
  bool StopRequested() override { return stopRequested_(); }
  PairingAttempt Pair(int waitSeconds, const std::function<void(const PairingTick&)>& onTick) override;
  FirmwareResult UpdateFirmware(const LoadedImages& images, FirmwareObserver& echo) override;

 private:
  CCorvaneDlg& dlg_;
  std::function<bool()> stopRequested_;
  std::vector<StatusEvents> heard_;
  QEventLoop* waiting_ = nullptr;
  int listener_ = 0;
  StatusValues noValues_;
};

}  // namespace corvane
