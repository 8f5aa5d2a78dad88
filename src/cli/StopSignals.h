#pragma once
// Ctrl+C, termination and a closed terminal taken as requests to stop instead of ending the
// process: blocked while the object lives (a process-wide mask, so make it before any
// thread, which then inherits it) and looked at by the command, by polling or through a
// descriptor that reads when one came.
#include <signal.h>

namespace corvane::cli {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Whether one came since the last look (taken).
  bool Requested();
  // Reads when one came (for poll); -1 when none could be made.
  int Fd();

 private:
  sigset_t set_{};
  sigset_t old_{};
  int fd_ = -1;
};

}  // namespace corvane::cli
