// What the tray icon shows of the window's state: the connection, the current profile and
// the battery, redrawn with the battery display (timer 110). The icon itself is TrayIcon.
#include "app/CCorvaneDlg.h"
#include "app/TrayBatteryIcon.h"
#include "lang/LanguageEntries.h"
#include "session/StatusDecoder.h"
#include "settings/ProfileTable.h"

namespace corvane {

void CCorvaneDlg::OnTrayMenuExit() { EndProgram(); }

TrayStatus CCorvaneDlg::CurrentTrayStatus() {
  TrayStatus status;
  if (mouse_.IsOpen()) {
    const DeviceLink& link = mouse_.Link();
    if (link.Role(DeviceRole::Wired).FeatureHandle)
      status.Connection = TrayConnection::Cable;
    else if (link.Role(DeviceRole::Bluetooth).FeatureHandle)
      status.Connection = TrayConnection::Bluetooth;
    else if (link.Role(DeviceRole::Receiver).FeatureHandle && link.LinkUp)
      status.Connection = TrayConnection::Receiver;
  }
  if (const StatusDecoder* decoder = mouse_.Decoder()) {
    // Above 100 is no level at all; the battery display shows it as 0 (timer 110). Below
    // 0 the mouse has not reported one yet.
    status.Level = decoder->Values().BatteryLevel > 100 ? 0 : decoder->Values().BatteryLevel.load();
    status.ChargeState = decoder->Values().ChargeState;
  }
  AppContext& app = App();
  const int current = app.CurrentProfileIndex;
  if (current >= 0 && current < kProfileCount) {
    std::u16string name = app.Profiles[current].ProfileName();
    if (name.empty()) name = DefaultProfileName(app.Language, current);
    status.ProfileName = QString::fromStdU16String(name);
  }
  return status;
}

void CCorvaneDlg::UpdateTray() { tray_.Update(CurrentTrayStatus()); }

}  // namespace corvane
