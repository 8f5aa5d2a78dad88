#pragma once
// Time in tests that wait for something real: a window, a process, a thread, a timer.
//
// A test waits for the event itself and gives up only after a bound that guards against a
// hang; the bound is never a guess of how long the event takes. Every bound and every
// deliberate pause goes through ScaledMs: under a sanitizer the program runs many times
// slower (ThreadSanitizer 5-15x, AddressSanitizer 2-3x), and CORVANE_TEST_TIME_SCALE (a
// positive number) stretches the times further on a very slow or loaded machine.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#if defined(QT_TESTLIB_LIB)
#include <QTest>
#endif

namespace corvane::testing {

// Which sanitizer this build runs under. GCC names both with macros; clang names only
// AddressSanitizer so, and tells of each as a feature.
#if defined(__has_feature)
#define CORVANE_TEST_HAS_FEATURE(name) __has_feature(name)
#else
#define CORVANE_TEST_HAS_FEATURE(name) 0
#endif
#if defined(__SANITIZE_THREAD__) || CORVANE_TEST_HAS_FEATURE(thread_sanitizer)
inline constexpr bool kThreadSanitizer = true;
#else
inline constexpr bool kThreadSanitizer = false;
#endif
#if defined(__SANITIZE_ADDRESS__) || CORVANE_TEST_HAS_FEATURE(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// How much slower than a plain build this build's code runs.
inline constexpr double kSanitizerSlowdown = kThreadSanitizer ? 10.0 : kAddressSanitizer ? 4.0 : 1.0;

// The sanitizer's slowdown times CORVANE_TEST_TIME_SCALE. A value that is not a positive
// number is named once on the error output and left out, so a typo cannot shrink the times.
inline double TimeScale() {
  static const double scale = [] {
    double extra = 1.0;
    if (const char* text = std::getenv("CORVANE_TEST_TIME_SCALE"); text && *text) {
      char* end = nullptr;
      const double value = std::strtod(text, &end);
      if (*end == '\0' && std::isfinite(value) && value > 0)
        extra = value;
      else
        std::fprintf(stderr, "CORVANE_TEST_TIME_SCALE=%s is not a positive number; ignored\n", text);
    }
    return kSanitizerSlowdown * extra;
  }();
  return scale;
}

// ms, as they would be in a plain build on an idle machine, for this build on this machine.
inline int ScaledMs(int ms) { return static_cast<int>(std::min(std::ceil(ms * TimeScale()), double{INT_MAX})); }

// How long a test waits for something it expects before calling it a hang.
inline int HangGuardMs() { return ScaledMs(60'000); }

// Polls done (every 5 ms) until it holds or boundMs has passed; whether it held.
[[nodiscard]] inline bool WaitUntil(const std::function<bool()>& done, int boundMs = HangGuardMs()) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

#if defined(QT_TESTLIB_LIB)
// WaitUntil for a thread with an event loop: its events are handled while it waits.
[[nodiscard]] inline bool PumpUntil(const std::function<bool()>& done, int boundMs = HangGuardMs()) {
  return QTest::qWaitFor(done, boundMs);
}
#endif

}  // namespace corvane::testing
