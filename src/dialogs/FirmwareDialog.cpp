/*
 * Chooses between the firmware dialog and the attention box asking for the cable mouse, runs the
 * chosen one modally, and reports which opened and how the check ended.
 */
#include "dialogs/FirmwareDialog.h"

#include "device/DeviceLink.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CCheckFWDlg.h"
#include "lang/LanguageEntries.h"
#include "session/DeviceSession.h"
#include "skin/GuiState.h"

namespace corvane {

// Any nonzero Present of the wired role counts as connected.
bool WiredMouseReady(const DeviceLink& link) { return link.Role(DeviceRole::Wired).Present != 0; }

FirmwareDialogEnd RunFirmwareDialog(QWidget* parent, GuiState& gui, DeviceSession& session,
                                    const FirmwareCommand* command) {
  FirmwareDialogEnd end;
  if (!WiredMouseReady(session.Link())) {
    // A command gets the default end (not opened, no result) and nothing is shown.
    if (command) return end;
    CAttentionDlg box(gui, u"", gui.Language.Text(kTextWiredMouseNeeded), parent);
    box.DoModal();
    return end;
  }
  end.opened = true;
  CCheckFWDlg dlg(gui, session, parent, command ? command->images : nullptr, command);
  dlg.DoModal();
  end.result = dlg.CheckResult();
  return end;
}

}  // namespace corvane
