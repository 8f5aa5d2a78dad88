#pragma once
// What the main window's pairing control (2054) does: the pairing dialog, modally.
#include <functional>

#include "device/PairingWait.h"

class QWidget;

namespace corvane {

class DeviceSession;
struct GuiState;

// A corvanectl command that drives the dialog: the request is the user's press of start,
// onTick sees every tick the dialog shows, and the dialog closes when the attempt ends or
// the command is stopped.
struct PairingCommand {
  int waitSeconds = PairingSession::kWaitSeconds;
  std::function<void(const PairingTick&)> onTick;
  std::function<bool()> stopRequested;
};

// Runs the pairing dialog over parent; IDOK or IDCANCEL as it ended. The request goes to
// the receiver through the window's link on the window's thread (nothing is sent without
// a receiver); LinkUp, which the window's status reader keeps, tells when a mouse linked.
// attempt: how it ended, for a command.
int RunPairingDialog(QWidget* parent, GuiState& gui, DeviceSession& session, const PairingCommand* command = nullptr,
                     PairingAttempt* attempt = nullptr);

}  // namespace corvane
