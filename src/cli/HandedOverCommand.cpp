/*
 * Runs a corvanectl command line inside the window's own process, with the window's state instead
 * of a newly opened mouse. RunHandedOver parses the request's arguments with the same parser
 * corvanectl uses and refuses options that would need a second owner of the mouse. It then
 * switches into the caller's working folder for as long as the command runs, and hands the command
 * a context pointing at the host's application state. SameDataFolder and BriefCommand let the
 * window decide beforehand whether a request is for it and whether it may run beside a waiting
 * command.
 */
#include "cli/HandedOverCommand.h"

#include <unistd.h>

#include <ostream>
#include <sstream>

#include "cli/Cli.h"

namespace corvane::cli {

namespace {

// Both steps share ec. If either one fails, the plain lexically normalised absolute path is
// compared instead, so a path that cannot be resolved still compares consistently.
std::filesystem::path Canonical(const std::filesystem::path& p) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(p, ec);
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : canonical;
}

// Relative file names of the command are corvanectl's: the window works in corvanectl's
// folder while the command runs, and goes back to its own after.
class InFolder {
 public:
  // moved_ is true only when the current folder was read and the switch raised no error, so the
  // destructor goes back only to a folder it actually knew.
  explicit InFolder(const std::string& folder) {
    std::error_code ec;
    own_ = std::filesystem::current_path(ec);
    if (!folder.empty()) std::filesystem::current_path(folder, ec);
    moved_ = !ec && !own_.empty();
  }
  ~InFolder() {
    std::error_code ec;
    if (moved_) std::filesystem::current_path(own_, ec);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path own_;
  bool moved_ = false;
};

constexpr char kOwnedBy[] = " cannot be used while the Corvane window runs on this data folder: the window owns the mouse";

}  // namespace

bool SameDataFolder(const std::filesystem::path& requested, const std::filesystem::path& own) {
  return !requested.empty() && !own.empty() && Canonical(requested) == Canonical(own);
}

bool BriefCommand(const HandOverRequest& request) {
  CommandLine line;
  std::ostringstream unused;
  // A value from ParseCommandLine means the parser finished the command itself (usage or help),
  // which never waits on the mouse. Its text is dropped here.
  if (ParseCommandLine(request.Args, line, unused, unused)) return true;  // only says something
  for (const char* waits : {"monitor", "status", "pair", "firmware"})
    if (line.command->name == waits) return false;
  return true;
}

int RunHandedOver(CliHost& host, const HandOverRequest& request, std::ostream& out, std::ostream& err) {
  CommandLine line;
  // When parsing already settled the outcome, its messages have gone to out and err, and its
  // status is returned unchanged.
  if (const auto done = ParseCommandLine(request.Args, line, out, err)) return *done;
  const GlobalOptions& o = line.options;
  CliContext ctx(o, out, err);
  if (o.simulate) return ctx.Refuse(std::string("--simulate") + kOwnedBy + " (close it to use the simulated mouse)");
  if (!o.simState.empty()) return ctx.Refuse(std::string("--sim-state") + kOwnedBy);
  if (o.noWait) return ctx.Refuse(std::string("--no-wait") + kOwnedBy + " and keeps its own pace");
  if (!o.traceFile.empty()) {
    // The trace name is resolved against corvanectl's folder, not the window's, before it is
    // compared with the window's own trace file.
    const std::filesystem::path asked = std::filesystem::path(request.WorkingFolder) / o.traceFile;
    const std::string own = host.TraceFile();
    if (own.empty() || Canonical(asked) != Canonical(own))
      return ctx.Refuse(std::string("--trace") + kOwnedBy + (own.empty() ? " and writes no trace" : " and traces to " + own));
  }
  // Kept alive until the command returns, so every relative path the command opens is resolved in
  // corvanectl's folder.
  const InFolder folder(request.WorkingFolder);
  ctx.app = &host.App();
  ctx.host = &host;
  ctx.outIsTerminal = request.StdoutIsTerminal;
  return line.command->run(ctx, line.args);
}

}  // namespace corvane::cli
