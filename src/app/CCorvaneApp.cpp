/*
 * Parses corvane's command line, turns it into the main window's options, and runs the program as
 * the one instance per user. ParseCorvaneCommandLine accepts either --gallery with a folder alone,
 * or any mix of the other options, where a repeated option keeps its last value. DialogOptionsOf
 * checks the simulated roles and makes the data, state and trace paths absolute.
 * HandedToRunningProgram claims the instance name and passes this start's request on when another
 * program holds it. Otherwise InitInstance builds the window, connects the instance's messages,
 * command connections and termination signals to it, runs it, and releases the instance last.
 */
#include "app/CCorvaneApp.h"

#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "platform/ShutdownSignals.h"
#include "platform/InstanceSocket.h"
#include "platform/SingleInstance.h"

namespace corvane {

namespace {

// Takes either "--name=value" or "--name value". In the second form i is moved onto the value, so
// the caller's loop continues after it; for example {"--trace", "log"} gives "log" with i at 1. An
// empty value, or a name with nothing after it, fails with "needs a value". A following argument
// that starts with "--" is still taken as the value.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const char* name, std::string& value,
               std::string& error) {
  const std::string& a = args[i];
  const std::size_t n = std::strlen(name);
  if (a.size() > n && a.compare(0, n, name) == 0 && a[n] == '=') {
    value = a.substr(n + 1);
    if (value.empty()) error = std::string(name) + " needs a value";
    return !value.empty();
  }
  if (i + 1 >= args.size()) {
    error = std::string(name) + " needs a value";
    return false;
  }
  value = args[++i];
  if (value.empty()) {
    error = std::string(name) + " needs a value";
    return false;
  }
  return true;
}

bool Named(const std::string& arg, const char* name) {
  const std::size_t n = std::strlen(name);
  // An exact match or a match followed by '=', so "--tracefile" does not count as "--trace".
  return arg == name || (arg.size() > n && arg.compare(0, n, name) == 0 && arg[n] == '=');
}

}  // namespace

std::optional<CorvaneCommandLine> ParseCorvaneCommandLine(const std::vector<std::string>& args, std::string& error) {
  CorvaneCommandLine line;
  // --gallery is recognised only as the first argument and only with exactly one folder after it;
  // anywhere else it is an unknown option.
  if (!args.empty() && args[0] == "--gallery") {
    if (args.size() != 2) {
      error = "usage: corvane --gallery DIR";
      return std::nullopt;
    }
    line.GalleryDir = args[1];
    return line;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    if (Named(a, "--data-dir")) {
      if (!TakeValue(args, i, "--data-dir", value, error)) return std::nullopt;
      line.DataDir = value;
    } else if (a == "--simulate") {
      line.Simulate = "wired";
    } else if (a.rfind("--simulate=", 0) == 0) {
      line.Simulate = a.substr(std::strlen("--simulate="));
    } else if (Named(a, "--sim-state")) {
      if (!TakeValue(args, i, "--sim-state", value, error)) return std::nullopt;
      line.SimState = value;
    } else if (Named(a, "--trace")) {
      if (!TakeValue(args, i, "--trace", value, error)) return std::nullopt;
      line.TraceFile = value;
    } else if (a == "--sim-unplugged") {
      line.SimUnplugged = true;
    } else if (a == "--no-wait") {
      line.NoWait = true;
    } else if (a == "--macros") {
      line.OpenMacros = true;
    } else {
      error = "unknown option " + a +
              " (usage: corvane [--data-dir DIR] [--simulate[=ROLES]] [--sim-state FILE] [--sim-unplugged] [--trace FILE]"
              " [--no-wait]"
              " [--macros]"
              " | corvane --gallery DIR)";
      return std::nullopt;
    }
  }
  return line;
}

std::optional<CorvaneDlgOptions> DialogOptionsOf(const CorvaneCommandLine& line, std::string& error) {
  CorvaneDlgOptions options;
  // Absolute: a corvanectl command the window runs works in corvanectl's folder for the
  // time it runs, and the window's own files must not follow it there.
  std::error_code ec;
  if (!line.DataDir.empty()) options.DataFolder = std::filesystem::absolute(line.DataDir, ec);
  // Without --data-dir the data folder follows CORVANE_DATA_DIR, then the XDG folder.
  if (line.Simulate) {
    options.Device.simulate = ParseSimulatedRoles(*line.Simulate);
    if (!options.Device.simulate) {
      error = "--simulate takes a comma list of wired, receiver, bluetooth";
      return std::nullopt;
    }
  } else if (!line.SimState.empty() || line.SimUnplugged) {
    error = line.SimUnplugged ? "--sim-unplugged needs --simulate" : "--sim-state needs --simulate";
    return std::nullopt;
  }
  options.Device.simUnplugged = line.SimUnplugged;
  // Made absolute for the same reason as the data folder.
  options.Device.simState = line.SimState.empty() ? std::string() : std::filesystem::absolute(line.SimState, ec).string();
  options.Device.traceFile = line.TraceFile.empty() ? std::string() : std::filesystem::absolute(line.TraceFile, ec).string();
  options.Device.noWait = line.NoWait;
  return options;
}

bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset.
    if (v && *v) return true;
  }
  return false;
}

CCorvaneApp::CCorvaneApp(CorvaneDlgOptions options, bool openMacros)
    : options_(std::move(options)), openMacros_(openMacros) {}

CCorvaneApp::~CCorvaneApp() = default;

bool CCorvaneApp::HandedToRunningProgram() {
  // Made here so that InitInstance can use the same instance after the QApplication exists.
  instance_ = std::make_unique<SingleInstance>(QString::fromLatin1(kInstanceKey));
  const unsigned request = openMacros_ ? CCorvaneDlg::kMsgOpenMacroManager : kMsgOtherInstance;
  if (instance_->Claim(static_cast<int>(request)) == SingleInstance::Role::Second) return true;
  // A load passed in with the options is kept; otherwise the load of the chosen data folder starts
  // here.
  if (!options_.Load) options_.Load = std::make_shared<StartupLoadAhead>(options_.ChosenDataFolder());
  return false;
}

int CCorvaneApp::InitInstance() {
  // The claim happens here only when HandedToRunningProgram was not called first; a second start
  // returns 0 without building a window.
  if (!instance_ && HandedToRunningProgram()) return 0;
  SingleInstance& instance = *instance_;

  // options_ is moved into the window, which leaves it empty, so InitInstance is meant to run
  // once.
  CCorvaneDlg dlg(std::move(options_));
  // Only the show request and the macro manager request reach the window; any other message number
  // is dropped.
  QObject::connect(&instance, &SingleInstance::MessageReceived, &dlg, [&dlg](int message) {
    if (message == static_cast<int>(kMsgOtherInstance) || message == static_cast<int>(CCorvaneDlg::kMsgOpenMacroManager))
      dlg.OnMessage(static_cast<unsigned>(message), 0, 0);
  });
  QObject::connect(&instance, &SingleInstance::CommandConnection, &dlg,
                   [&dlg](int fd, const std::string& received) { dlg.TakeCommandConnection(fd, received); });
  instance.Listen();
  // Queued, so it runs only once DoModal's event loop runs.
  if (openMacros_)
    QMetaObject::invokeMethod(
        &dlg, [&dlg] { dlg.OnMessage(CCorvaneDlg::kMsgOpenMacroManager, 0, 0); }, Qt::QueuedConnection);
  ShutdownSignals stopRequests;
  QObject::connect(&stopRequests, &ShutdownSignals::Requested, &dlg, [&dlg](int) { dlg.EndProgram(); });
  dlg.DoModal();
  // If EndProgram already shut the window down, this call returns at once.
  dlg.Shutdown();
  // Its socket notifiers go while the application object still runs them.
  instance_.reset();
  return 0;
}

}  // namespace corvane
