/*
 * Runs one corvanectl invocation. Global options come first, then a command name looked up in a
 * shared registry of commands. Unless the call is handed over to a window, the data folder is
 * loaded under its lock, a stamp of the stored files is taken, and the command then runs with the
 * remaining arguments. Refuse and Usage write "corvanectl: " messages to the error stream and
 * return their exit codes. SaveStoredFiles checks saves against the stamp taken at load, or
 * against a host's own stamp when there is one.
 */
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "base/DataFolder.h"
#include "base/DataFolderLock.h"
#include "base/TextUtil.h"
#include "cli/Cli.h"
#include "cli/CliHost.h"
#include "cli/HandOverClient.h"
#include "session/StartupLoad.h"

namespace corvane::cli {

// A function-local static shared by lookup and help. ParseCommandLine keeps a pointer into it, so
// it must not grow once a command line has been parsed.
std::vector<CliCommand>& CliCommands() {
  static std::vector<CliCommand> commands;
  return commands;
}

// Converts the UTF-16 message to UTF-8 and refuses with it.
int CliContext::Refuse(const std::u16string& message) const { return Refuse(Utf8(message)); }

int CliContext::Refuse(const std::string& message) const {
  err << "corvanectl: " << message << "\n";
  return kExitRefused;
}

// An empty language text for n falls back to the given English text.
int CliContext::RefuseWithText(int n, const std::string& fallback) const {
  const std::u16string& text = app->Language.Text(n);
  return text.empty() ? Refuse(fallback) : Refuse(text);
}

// Compares against the host's stamp when a host is present, otherwise against the one taken after
// the startup load. Only GuardedSave::Saved counts as success.
bool SaveStoredFiles(CliContext& ctx, StoredFiles which, const std::function<bool(std::string*)>& save,
                     std::string* reason) {
  StoredFilesStamp& seen = ctx.host ? ctx.host->Seen() : ctx.seen;
  return RunGuardedSave(*ctx.app, seen, which, kDataFolderLockWait, save, reason) == GuardedSave::Saved;
}

int CliContext::Usage(const std::string& message) const {
  err << "corvanectl: " << message << "\n";
  return kExitUsage;
}

namespace {

void PrintHelp(std::ostream& os) {
  os << "usage: corvanectl [--data-dir DIR] [--simulate[=ROLES]] [--sim-state FILE] [--trace FILE]\n"
        "                  [--no-wait] [--json] COMMAND ...\n       corvanectl --version\n\ncommands:\n";
  // Sorts a copy, so the shared registry keeps its order and the pointers into it stay valid.
  auto commands = CliCommands();
  std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const auto& c : commands) os << "  " << c.usage << "\n";
}

// Takes the value of "--opt VALUE" or "--opt=VALUE".
bool TakeValue(const std::vector<std::string>& argv, size_t& i, const std::string& opt, std::string& value) {
  const std::string& a = argv[i];
  if (a == opt) {
    // A trailing "--opt" with no value gives false, and the caller reports it as an incomplete
    // option.
    if (i + 1 >= argv.size()) return false;
    value = argv[++i];
    return true;
  }
  // "--trace=log.txt" gives "log.txt", the text after opt's length plus the '='.
  if (a.rfind(opt + "=", 0) == 0) {
    value = a.substr(opt.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

std::optional<int> ParseCommandLine(const std::vector<std::string>& argv, CommandLine& line, std::ostream& out,
                                    std::ostream& err) {
  GlobalOptions& opt = line.options;
  size_t i = 0;
  // Options end at the first argument not starting with '-'. Everything after the command goes to
  // the command unread, and an empty argument ends the options and then fails as an unknown
  // command.
  for (; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    if (a.empty() || a[0] != '-') break;
    std::string v;
    if (a == "--help" || a == "-h") {
      PrintHelp(out);
      return kExitOk;
    } else if (a == "--version") {
      out << "corvanectl " << CORVANE_VERSION << "\n";
      return kExitOk;
    } else if (a == "--json") {
      opt.json = true;
    } else if (a == "--no-wait") {
      opt.noWait = true;
    } else if (a == "--simulate") {
      opt.simulate = "wired";
    } else if (a.rfind("--simulate=", 0) == 0) {
      // Drops the 11 characters of "--simulate=", so "--simulate=" alone leaves an empty role
      // list.
      opt.simulate = a.substr(11);
    } else if (TakeValue(argv, i, "--data-dir", v)) {
      opt.dataDir = v;
    } else if (TakeValue(argv, i, "--sim-state", v)) {
      opt.simState = v;
    } else if (TakeValue(argv, i, "--trace", v)) {
      opt.traceFile = v;
    } else {
      err << "corvanectl: unknown or incomplete option " << a << "\n";
      return kExitUsage;
    }
  }
  if (i >= argv.size()) {
    PrintHelp(err);
    return kExitUsage;
  }
  const std::string name = argv[i];
  const auto& commands = CliCommands();
  const auto it = std::find_if(commands.begin(), commands.end(), [&](const auto& c) { return c.name == name; });
  if (it == commands.end()) {
    err << "corvanectl: unknown command " << name << "\n";
    PrintHelp(err);
    return kExitUsage;
  }
  line.command = &*it;
  line.args.assign(argv.begin() + static_cast<long>(i) + 1, argv.end());
  return std::nullopt;
}

// When current_path failed, the working folder is empty and a relative dir stays relative.
std::filesystem::path DataFolderOf(const GlobalOptions& options, const std::filesystem::path& workingFolder) {
  if (options.dataDir.empty()) return DefaultDataFolder();
  const std::filesystem::path dir(options.dataDir);
  return dir.is_absolute() ? dir : workingFolder / dir;
}

int Main(const std::vector<std::string>& argv) {
  CommandLine line;
  if (const auto done = ParseCommandLine(argv, line, std::cout, std::cerr)) return *done;
  std::error_code ec;
  const std::filesystem::path folder = DataFolderOf(line.options, std::filesystem::current_path(ec));
  // A value from the hand-over is the exit code, and nothing runs here.
  if (const auto handedOver = HandOverToWindow(argv, folder)) return *handedOver;

  CliContext ctx(line.options, std::cout, std::cerr);
  ctx.outIsTerminal = ::isatty(STDOUT_FILENO) != 0;
  ctx.ownApp = std::make_unique<AppContext>();
  ctx.app = ctx.ownApp.get();
  // A given --data-dir is stored as typed, unresolved; the resolved folder is used only when none
  // was given.
  ctx.app->DataFolder = line.options.dataDir.empty() ? folder : std::filesystem::path(line.options.dataDir);
  if (ctx.app->DataFolder.empty()) return ctx.Refuse(std::string(kNoDataFolderText));
  {
    // The load may write (a first start, a damaged file replaced): under the lock, so it
    // never reads another program's save half-way through.
    EnsureDataFolder(ctx.app->DataFolder);
    const DataFolderLock lock(ctx.app->DataFolder, kDataFolderLockWait);
    // Refuses only when the folder exists as a directory; otherwise the load goes ahead without
    // the lock.
    if (!lock.Held() && std::filesystem::is_directory(ctx.app->DataFolder, ec))
      return ctx.Refuse("another program is saving to " + ctx.app->DataFolder.string() + " (its lock is held)");
    RunStartupLoad(*ctx.app);
    // Taken under the same lock right after the load, so later guarded saves see changes made by
    // others since then.
    ctx.seen = TakeStoredFilesStamp(*ctx.app);
  }
  // Damaged files found by the load: said once, here; the files were kept aside.
  for (const std::string& notice : ctx.app->FileNotices) std::cerr << "corvanectl: " << notice << "\n";
  return line.command->run(ctx, line.args);
}

}  // namespace corvane::cli
