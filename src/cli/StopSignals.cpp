/*
 * Blocks the three stop signals while the object lives, then reports them either by a non-waiting
 * drain or through a signalfd.
 */
#include "cli/StopSignals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <ctime>

namespace corvane::cli {

StopSignals::StopSignals() {
  sigemptyset(&set_);
  sigaddset(&set_, SIGINT);
  sigaddset(&set_, SIGTERM);
  sigaddset(&set_, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &set_, &old_);
}

StopSignals::~StopSignals() {
  if (fd_ >= 0) close(fd_);
  pthread_sigmask(SIG_SETMASK, &old_, nullptr);
}

bool StopSignals::Requested() {
  // With a zero timeout each call takes one pending signal or returns at once, so the loop drains
  // them all.
  const timespec now{0, 0};
  bool any = false;
  while (sigtimedwait(&set_, nullptr, &now) > 0) any = true;
  return any;
}

int StopSignals::Fd() {
  if (fd_ < 0) fd_ = signalfd(-1, &set_, SFD_CLOEXEC | SFD_NONBLOCK);
  return fd_;
}

}  // namespace corvane::cli
