#pragma once
// One of a window's timers, known by its id. It repeats until stopped, as the window's
// handlers expect (a one-shot use stops it from its own tick).
//
// A repeating timer whose ticks the window knows can find nothing to do for a while may be
// put to rest: it then stops waking the window's thread, and once woken its ticks come
// again in the phase they had, as if it had ticked all along. A check that runs every
// 100 ms for a state the window is seldom in then costs an idle window no wake-ups.
#include <chrono>
#include <functional>

#include <QTimer>

namespace corvane {

// Milliseconds from `sinceStart` to the next tick of a timer of `period` ms started at 0:
// in (0, period].
int MsToNextTick(std::chrono::milliseconds sinceStart, int period);

class DialogTimer {
 public:
  explicit DialogTimer(std::function<void()> tick);
  DialogTimer(const DialogTimer&) = delete;
  DialogTimer& operator=(const DialogTimer&) = delete;

  // Starts the timer, or starts it again from now when it runs.
  void Start(int milliseconds);
  void Stop();
  // Resting or woken; a stopped timer keeps the choice for its next start.
  void Rest(bool resting);

  bool Active() const { return running_; }
  bool Resting() const { return resting_; }

 private:
  void OnTimeout();

  std::function<void()> tick_;
  QTimer timer_;
  std::chrono::steady_clock::time_point started_;
  int period_ = 0;
  bool running_ = false;
  bool resting_ = false;
};

}  // namespace corvane
