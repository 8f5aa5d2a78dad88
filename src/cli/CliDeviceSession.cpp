/*
 * Opens the device session a corvanectl command works through, and turns failed transfers into
 * refusals. Handed to a window, OpenDeviceSession lends the window's own session. Otherwise it
 * checks the simulation options and opens a new session on the program's configuration. RefuseSend
 * maps each SendResult to an exit code and uses RefuseNoDevice when the mouse is missing.
 */
#include "cli/CliDeviceSession.h"

#include <ostream>

#include "cli/CliHost.h"
#include "lang/LanguageEntries.h"

namespace corvane::cli {

namespace {

// Shown when the language file lacks the text.
constexpr char kNotConnectedFallback[] = "The mouse is not connected.";

}  // namespace

std::shared_ptr<DeviceSession> OpenDeviceSession(CliContext& ctx, int& exitCode) {
  if (ctx.host) {
    DeviceSession* window = ctx.host->Session();
    // Without a window session, the refusal is written here and the nullptr below tells the caller
    // to end with exitCode.
    if (!window) exitCode = RefuseNoDevice(ctx);
    // The window's session: used, never closed, by the command.
    return window ? std::shared_ptr<DeviceSession>(window, [](DeviceSession*) {}) : nullptr;
  }
  const GlobalOptions& opt = ctx.options;
  // --sim-state without --simulate is a usage error, caught before any session is opened.
  if (!opt.simulate && !opt.simState.empty()) {
    exitCode = ctx.Usage("--sim-state needs --simulate");
    return nullptr;
  }
  DeviceSessionOptions options;
  if (opt.simulate) {
    options.simulate = ParseSimulatedRoles(*opt.simulate);
    if (!options.simulate) {
      exitCode = ctx.Usage("--simulate takes a comma list of wired, receiver, bluetooth");
      return nullptr;
    }
  }
  options.simState = opt.simState;
  options.traceFile = opt.traceFile;
  options.noWait = opt.noWait;
  std::ostream& err = ctx.err;
  // Session warnings go to the command's own stderr stream, prefixed with the program name.
  options.warn = [&err](const std::string& message) { err << "corvanectl: " << message << "\n"; };
  std::string error;
  // ctx.app is dereferenced here, so the start-up load must already have set it.
  auto session = DeviceSession::Open(std::move(options), ctx.app->Config, error);
  if (!session) exitCode = ctx.Refuse(error);
  return session;
}

int RefuseNoDevice(const CliContext& ctx) { return ctx.RefuseWithText(kTextDeviceNotConnected, kNotConnectedFallback); }

// For example, NoReply with what set to "upload" writes "the mouse did not answer the upload".
// NotAcknowledged, and any value outside the listed cases, falls out of the switch into the last
// refusal.
int RefuseSend(const CliContext& ctx, SendResult result, const std::string& what) {
  switch (result) {
    case SendResult::Acknowledged:
      return kExitOk;
    case SendResult::NoDevice:
      return RefuseNoDevice(ctx);
    case SendResult::DeviceGone:
      return ctx.Refuse("the mouse was disconnected during the " + what);
    case SendResult::NoReply:
      return ctx.Refuse("the mouse did not answer the " + what);
    case SendResult::NotAcknowledged:
      break;
  }
  return ctx.Refuse("the mouse did not acknowledge the " + what);
}

}  // namespace corvane::cli
