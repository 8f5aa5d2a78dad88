#include "skin/DialogTimer.h"

#include <utility>

namespace corvane {

int MsToNextTick(std::chrono::milliseconds sinceStart, int period) {
  if (period <= 0) return 0;
  const auto since = sinceStart.count() < 0 ? 0 : sinceStart.count();
  return period - static_cast<int>(since % period);
}

DialogTimer::DialogTimer(std::function<void()> tick) : tick_(std::move(tick)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { OnTimeout(); });
}

void DialogTimer::Start(int milliseconds) {
  period_ = milliseconds;
  started_ = std::chrono::steady_clock::now();
  running_ = true;
  if (resting_)
    timer_.stop();
  else
    timer_.start(period_);
}

void DialogTimer::Stop() {
  running_ = false;
  timer_.stop();
}

void DialogTimer::Rest(bool resting) {
  if (resting == resting_) return;
  resting_ = resting;
  if (!running_) return;
  if (resting) {
    timer_.stop();
    return;
  }
  // The first tick after waking comes when it would have come had the timer run on.
  const auto since =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
  timer_.start(MsToNextTick(since, period_));
}

void DialogTimer::OnTimeout() {
  // After the short first interval of a wake-up, the period again (restarting from now).
  if (timer_.interval() != period_) timer_.setInterval(period_);
  tick_();
}

}  // namespace corvane
