/*
 * Runs a program directly with posix_spawnp, not through a shell: stdin comes from /dev/null, and
 * stdout and stderr go to temporary files named from the process id and a counter. The function
 * waits for the child, reads both files into a CliRun and deletes them. RunCorvanectl puts the
 * binary path and --data-dir ahead of the caller's arguments, and OutputLines splits captured
 * output into lines.
 */
#include "support/CorvanectlRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

// The child inherits the test process's environment through this.
extern char** environ;

namespace corvane::testing {
namespace {

// A file that cannot be opened gives an empty string.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

CliRun RunCorvanectl(const std::filesystem::path& dataDir, const std::vector<std::string>& args) {
  std::vector<std::string> argv{CORVANECTL_PATH, "--data-dir", dataDir.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv);
}

CliRun RunProgram(std::vector<std::string> argv) {
  // The pid keeps names apart between processes, and the atomic counter keeps them apart between
  // runs in one process, including concurrent ones.
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path() /
                    ("corvanectl-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  const std::string outPath = base.string() + ".out";
  const std::string errPath = base.string() + ".err";

  std::vector<char*> cargv;
  // argv is a by-value copy, so these pointers into its strings stay valid until the function
  // returns.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  // Output goes to files, so a chatty command can never block on a full pipe.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  CliRun run;
  pid_t pid = 0;
  // If the spawn fails, status stays -1, and the output files are still read and removed.
  if (posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), environ) == 0) {
    int status = 0;
    // A child killed by a signal also leaves status at -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = Slurp(outPath);
  run.err = Slurp(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

std::vector<std::string> OutputLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  // getline drops each line feed; a trailing line feed adds no empty line, and a last line without
  // one is still kept.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace corvane::testing
