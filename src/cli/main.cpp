// corvanectl: every command lives in its own Cmd*.cpp and registers itself; cli::Main (Cli.cpp)
// picks one and runs it.
#include <string>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return corvane::cli::Main(args);
}
