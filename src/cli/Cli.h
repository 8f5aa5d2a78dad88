#pragma once
// corvanectl: global options, the command registry and what every command receives.
// Each command group lives in its own Cmd*.cpp and registers itself with a
// CliCommandRegistrar, so groups are added without touching main.cpp.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/AppContext.h"
#include "session/StoredFilesGuard.h"

namespace corvane::cli {

// kExitSavedForTheMouse: the change is saved but the mouse was not there to take it; it
// is sent when the mouse is next reached (by corvanectl or the window).
enum ExitCode { kExitOk = 0, kExitRefused = 1, kExitUsage = 2, kExitSavedForTheMouse = 3 };

struct GlobalOptions {
  std::string dataDir;                     // --data-dir, else CORVANE_DATA_DIR, else the default folder
  std::optional<std::string> simulate;     // --simulate[=ROLES]; "wired" when given without roles
  std::string simState;                    // --sim-state FILE
  std::string traceFile;                   // --trace FILE
  bool noWait = false;                     // --no-wait
  bool json = false;                       // --json
};

class CliHost;

struct CliContext {
  CliContext(GlobalOptions o, std::ostream& o1, std::ostream& e1) : options(std::move(o)), out(o1), err(e1) {}

  GlobalOptions options;
  // The program state the command works on: its own, after the start-up load, or the
  // running window's.
  AppContext* app = nullptr;
  std::unique_ptr<AppContext> ownApp;
  std::ostream& out;
  std::ostream& err;
  bool outIsTerminal = false;  // corvanectl's stdout is a terminal
  // The stored files as the start-up load left them: a save refuses when another program
  // changed them since (see SaveStoredFiles). The window keeps its own.
  StoredFilesStamp seen = {};
  // The running window the command was handed to; none when corvanectl runs it alone.
  CliHost* host = nullptr;
  // Sets a one-line refusal for stderr and returns kExitRefused.
  int Refuse(const std::u16string& message) const;
  int Refuse(const std::string& message) const;
  // Refuses with language text n, or with fallback where the language file lacks it.
  int RefuseWithText(int n, const std::string& fallback) const;
  int Usage(const std::string& message) const;
};

using CliCommandFn = int (*)(CliContext& ctx, const std::vector<std::string>& args);

struct CliCommand {
  std::string name;
  std::string usage;  // one line, shown by --help
  CliCommandFn run;
};

std::vector<CliCommand>& CliCommands();

// Runs corvanectl with its arguments (without the program name); the process's exit status.
// A window of the same user on the same data folder carries the command out.
int Main(const std::vector<std::string>& argv);

// The command line read: the options, and the command with its arguments.
struct CommandLine {
  GlobalOptions options;
  const CliCommand* command = nullptr;
  std::vector<std::string> args;
};
// Reads argv; an exit status when nothing is left to run (--help, --version, a usage
// error, said on out or err).
std::optional<int> ParseCommandLine(const std::vector<std::string>& argv, CommandLine& line, std::ostream& out,
                                    std::ostream& err);
// The data folder the options name: --data-dir (relative to workingFolder), else the
// default; empty when there is none.
std::filesystem::path DataFolderOf(const GlobalOptions& options, const std::filesystem::path& workingFolder);

// How long a command waits for another program's save to finish.
inline constexpr std::chrono::milliseconds kDataFolderLockWait{10000};

// Runs save under the data folder's lock, after checking that no other program changed
// the stored files since this command read them; false with reason otherwise.
bool SaveStoredFiles(CliContext& ctx, StoredFiles which, const std::function<bool(std::string*)>& save,
                     std::string* reason);

struct CliCommandRegistrar {
  CliCommandRegistrar(std::string name, std::string usage, CliCommandFn run) {
    CliCommands().push_back({std::move(name), std::move(usage), run});
  }
};

}  // namespace corvane::cli
