// Per-application profiles in the main window: the switch the active window asks for
// (ProfileAutoSwitch decides it) and the dialog behind the header control.
#include <functional>

#include "app/CCorvaneDlg.h"
#include "dialogs/CAutoSwitchDlg.h"
#include "platform/ActiveWindowWatcher.h"
#include "settings/SettingsCommands.h"

namespace corvane {

void CCorvaneDlg::SwitchToProfile(int slot) {
  AppContext& app = App();
  if (slot == app.CurrentProfileIndex) return;
  CommandEffect effect = SelectProfile(app, slot, upload_.Dirty);
  if (effect.Refused) return;
  effect.RefreshView = true;
  RunCommandEffect(effect);
}

void CCorvaneDlg::OpenAutoSwitchDialog() {
  std::function<QString()> activeClass;
  if (ActiveWindow())
    activeClass = [this] { return ActiveWindow() ? ActiveWindow()->ActiveClass() : QString(); };
  CAutoSwitchDlg dlg(App(), Gui(), std::move(activeClass), this);
  dlg.DoModal();
}

}  // namespace corvane
