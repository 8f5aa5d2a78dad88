// The main window and the mouse: what it does when the mouse's side (MouseSide) opens,
// scans, sees an arrival or removal or decodes a status report, and the link-state
// replies that decide whether the window may be shown.


#include "app/CCorvaneDlg.h"
#include "dialogs/FirmwareDialog.h"
#include "app/COSDDialog.h"
#include "app/CCorvaneDlgLayout.h"
#include "session/StatusDecoder.h"

namespace corvane {

namespace {

constexpr int kConnectionAfterScanMs = 1000;
constexpr int kConnectionFromReceiverMs = 100;
constexpr int kBatteryMs = 1000;
constexpr int kBluetoothLeftMs = 300;

}  // namespace

void CCorvaneDlg::OpenDevice() {
  std::string error;
  if (!mouse_.Open(options_.Device, App(), upload_, error)) {
    // Only an unwritable trace file stops the session; the window still runs and the
    // connection indicator tells the user that no mouse is reachable.
    if (options_.Device.warn) options_.Device.warn(error);
    return;
  }
  AfterFirstFrame([this] { mouse_.OpenSimulatedMouseWindow(); });
  ProcessScan(mouse_.Session()->FirstScan());
  if (mouse_.Link().AnyPresent) ShowCurrentProfile(*this, App(), Gui());
}

FirmwareDialogEnd CCorvaneDlg::OpenFirmwareDialog(const FirmwareCommand* command) {
  DeviceSession* session = mouse_.Session();
  if (!session) return {};
  const FirmwareDialogEnd end = RunFirmwareDialog(this, Gui(), *session, command);
  // The mouse restarted on its new firmware: its cable handle belongs to the mouse before
  // the restart, so the link is scanned again and the cable's interface reopened.
  if (end.result && end.result->updateSucceeded && !shutDown_) {
    ProcessScan(session->Link().ScanDevices());
    session->Link().OpenFeatureInterface(DeviceRole::Wired);
    ShowCurrentProfile(*this, App(), Gui());
  }
  return end;
}

void CCorvaneDlg::OnDeviceChange(HotplugEvent event) {
  if (!mouse_.IsOpen() || shutDown_) return;
  const DeviceChangeOutcome outcome = mouse_.Link().OnDeviceChange(event);
  if (outcome.Scan) ProcessScan(*outcome.Scan);
  if (outcome.Quit) {
    // The last device has gone: the window goes, then the program, once the pending
    // save is on disk.
    SetActivated(0);
    hide();
    EndProgram();
    return;
  }
  if (outcome.ShowCurrentProfile) ShowCurrentProfile(*this, App(), Gui());
}

void CCorvaneDlg::ProcessScan(const ScanOutcome& scan) {
  if (!mouse_.IsOpen()) return;
  mouse_.StartReaders(scan);
  if (scan.StartBatteryTimer) SetTimer(kTimerBattery, kBatteryMs);
  if (scan.StartConnectionTimer) SetTimer(kTimerConnection, kConnectionAfterScanMs);
  if (scan.StartBluetoothLeftTimer) SetTimer(kTimerBluetoothLeft, kBluetoothLeftMs);
  if (scan.LinkStateQueried && scan.LinkState.Valid) OnLinkStateReply();
  // Changes made while no mouse was reachable kept their flags: the arriving mouse gets them.
  if (mouse_.Link().MouseReachable() && upload_.Dirty.Any()) ScheduleApply();
}

void CCorvaneDlg::DrainStatusReports() {
  if (shutDown_) return;
  bool refresh = false;
  for (const StatusEvents& ev : mouse_.TakeStatusEvents()) {
    if (ev.StartConnectionTimer) SetTimer(kTimerConnection, kConnectionFromReceiverMs);
    if (ev.ShowOsd) OnMessage(kMsgShowOsd, 1, 0);
    refresh = refresh || ev.RefreshView;
    if (ev.SensorChanged) update();
    // What the mouse reported is saved with the next save; start one so that it is
    // written within ten seconds even when nothing else changes.
    if (ev.Changed && !TimerActive(kTimerSave)) SetTimer(kTimerSave, kSaveDelayMs);
    for (const auto& listener : std::vector(statusListeners_)) listener.second(ev);
  }
  if (refresh) ShowCurrentProfile(*this, App(), Gui());
}

void CCorvaneDlg::OnShowRequest() {
  if (!(upload_.Activated && LinkUp()) && mouse_.IsOpen() && QueryLinkState(mouse_.Link()).Valid) {
    OnLinkStateReply();
    return;
  }
  // The user asked for the window (tray, or the program started again): it comes up even
  // while the mouse has not answered, rather than staying out of reach until it does.
  SetActivated(1);
  showNormal();
  raise();
  activateWindow();
}

void CCorvaneDlg::OnLinkStateReply() {
  if (!upload_.Activated) {
    shownByLink_ = 1;
    SetActivated(1);
    showNormal();
    raise();
    activateWindow();
  } else if (!LinkUp() && shownByLink_) {
    shownByLink_ = 0;
    showMinimized();
  }
}

}  // namespace corvane
