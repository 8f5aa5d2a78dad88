/*
 * Runs the pairing dialog modally at the standard tick and, when asked, copies how the attempt
 * ended.
 */
#include "dialogs/PairingDialog.h"

#include "dialogs/CParingDlg.h"

namespace corvane {

int RunPairingDialog(QWidget* parent, GuiState& gui, DeviceSession& session, const PairingCommand* command,
                     PairingAttempt* attempt) {
  CParingDlg dlg(gui, session, parent, static_cast<int>(PairingSession::kTickMs), command);
  const int r = dlg.DoModal();
  if (attempt) *attempt = dlg.Attempt();
  return r;
}

}  // namespace corvane
