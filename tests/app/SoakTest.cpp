// The window left running under a stream of status reports while its settings change: the
// simulated mouse reports as fast as the window takes them (the DPI button, battery,
// charging, the receiver's link, the cable unplugged and plugged back every few seconds)
// and the settings controls are used meanwhile. Memory, threads, open descriptors and
// timers stay flat, the mouse holds the last change of each setting, and what is saved
// is what the window shows. CORVANE_SOAK_SECONDS runs it longer by hand (default 20).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <QTimer>

#include "MainWindowCommandsFixture.h"
#include "app/CCorvaneDlgIds.h"
#include "session/StartupLoad.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileTable.h"
#include "support/TestTime.h"

namespace corvane::testing {
namespace {

using namespace mainwnd;

struct Resources {
  long rssKiB = 0;
  int threads = 0;
  int descriptors = 0;
  int timers = 0;
};

long StatusField(const char* name) {
  std::ifstream in("/proc/self/status");
  std::string key;
  long value = 0;
  while (in >> key) {
    if (key == name) {
      in >> value;
      return value;
    }
    in.ignore(1 << 12, '\n');
  }
  return -1;
}

int CountEntries(const char* folder) {
  int n = 0;
  std::error_code ec;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder, ec)) ++n;
  return n;
}

class SoakTest : public MainWindowCommandsTest {
 protected:
  Resources Measure() {
    Settle();
    Resources r;
    r.rssKiB = StatusField("VmRSS:");
    r.threads = CountEntries("/proc/self/task");
    r.descriptors = CountEntries("/proc/self/fd");
    for (const int id : {kTimerLeftClickRestored, kTimerApply, kTimerKeepHidden, kTimerOsd, kTimerProfileAction,
                         kTimerSave, kTimerConnection, kTimerBattery, kTimerBluetoothLeft})
      r.timers += dlg->TimerActive(id) ? 1 : 0;
    for (const QTimer* t : dlg->findChildren<QTimer*>()) r.timers += t->isActive() ? 1 : 0;
    return r;
  }
};

TEST_F(SoakTest, ReportsAndChangesForMinutesLeaveNothingBehind) {
  const char* asked = std::getenv("CORVANE_SOAK_SECONDS");
  const int seconds = asked ? std::max(1, std::atoi(asked)) : 20;
  Open("wired,receiver");
  SimBackend* sim = dlg->Session()->Sim();
  ASSERT_NE(sim, nullptr);

  // One round of everything first, so that what is made once (the OSD, the readers of a
  // plugged-in cable, the caches) is there before the first measurement.
  int reports = 0, changes = 0;
  int angleSnap = 0, debounce = 4, sleepStop = 2;
  const auto round = [&](int i) {
    switch (i % 6) {
      case 0: sim->PressDpiButton(); break;
      case 1: sim->SetBattery(static_cast<std::uint8_t>(5 + i % 95)); break;
      case 2: sim->SetCharging(static_cast<std::uint8_t>(i % 3)); break;
      case 3: sim->SetMouseLinked(i % 12 != 3); break;
      case 4:
        angleSnap ^= 1;
        dlg->OnMessage(kAngleSnap, static_cast<WPARAM>(angleSnap), kNotifyClick);
        debounce = 1 + i % 30;
        dlg->OnMessage(kDebounceSlider, static_cast<WPARAM>(debounce), kNotifyClick);
        changes += 2;
        break;
      case 5:
        sleepStop = i % 29;
        dlg->OnMessage(kSleepSlider, static_cast<WPARAM>(sleepStop), kNotifyClick);
        ++changes;
        break;
    }
    reports += i % 6 < 4 ? 1 : 0;
    QTest::qWait(2);
  };
  // The cable out and back while the receiver's mouse is linked: the mouse stays
  // reachable, so no upload meets an empty bus (that would stop at the window's notice).
  const auto replug = [&] {
    sim->SetMouseLinked(true);
    if (dlg->TimerActive(kTimerApply)) dlg->OnTimer(kTimerApply);
    sim->Unplug(DeviceRole::Wired);
    QTest::qWait(20);
    sim->Plug(DeviceRole::Wired);
  };
  for (int i = 0; i < 60; ++i) round(i);
  replug();
  QTest::qWait(ScaledMs(300));
  const Resources start = Measure();

  const auto begin = std::chrono::steady_clock::now();
  auto lastReplug = begin;
  int i = 0, replugs = 0;
  while (std::chrono::steady_clock::now() - begin < std::chrono::seconds(seconds)) {
    round(i++);
    if (std::chrono::steady_clock::now() - lastReplug > std::chrono::seconds(3)) {
      replug();
      ++replugs;
      lastReplug = std::chrono::steady_clock::now();
    }
  }
  // Everything settles: the cable in, the receiver's mouse linked, the last change sent.
  sim->SetMouseLinked(true);
  QTest::qWait(ScaledMs(300));
  if (dlg->TimerActive(kTimerApply)) dlg->OnTimer(kTimerApply);
  QTest::qWait(ScaledMs(300));
  const Resources end = Measure();

  std::printf("soak: %d s, %d status reports, %d changes, %d replugs\n"
              "  start: %ld KiB resident, %d threads, %d descriptors, %d timers\n"
              "  end:   %ld KiB resident, %d threads, %d descriptors, %d timers\n",
              seconds, reports, changes, replugs, start.rssKiB, start.threads, start.descriptors, start.timers,
              end.rssKiB, end.threads, end.descriptors, end.timers);
  EXPECT_EQ(end.threads, start.threads);
  EXPECT_LE(end.descriptors, start.descriptors);
  EXPECT_LE(end.timers, start.timers + 2) << "the save and connection timers may be armed at the end";
  // A leak of a few bytes per report would be megabytes by now. (ThreadSanitizer's own
  // bookkeeping grows with the run.)
  if (!kThreadSanitizer) {
    EXPECT_LT(end.rssKiB - start.rssKiB, 8 * 1024);
  }

  // The mouse holds the last change of each setting.
  const ProfileRecord& p = Current();
  EXPECT_EQ(p.SettingNumber(kSettingAngleSnap), angleSnap);
  EXPECT_EQ(p.SettingNumber(kSettingKeyDebounce), debounce);
  EXPECT_EQ(p.GetPowerDownTime(), sleepStop + 1);
  sim->Inspect([&](const SimDevice& d) {
    const SimSettings& s = d.State().mouse.settings;
    EXPECT_EQ(s.sensorOptions[0], angleSnap);
    EXPECT_EQ(s.debounce, debounce);
    EXPECT_EQ(s.power[0], sleepStop + 1);
  });

  // Nothing is lost at the end: what the window ends with is what a new start reads.
  const std::u16string shown = ProfileFileText(p);
  dlg->Shutdown();
  dlg.reset();
  AppContext reread;
  reread.DataFolder = data.Root();
  RunStartupLoad(reread, 1.0f);
  EXPECT_EQ(ProfileFileText(reread.Profiles[reread.Config.CurrentProfileSlot()]), shown);
}

// The race the soak met, made certain: a status report the readers took from the mouse
// before an upload, handled by the window only after the upload, still carries the old
// value of what the upload sent; the window and the mouse keep the new one.
TEST_F(SoakTest, ReportReadBeforeAnUploadDoesNotUndoIt) {
  Open("wired");
  SimBackend* sim = dlg->Session()->Sim();
  ASSERT_NE(sim, nullptr);
  int before = 0;
  sim->Inspect([&](const SimDevice& d) { before = d.State().mouse.settings.power[0]; });
  const int stop = before == 3 ? 4 : 2;  // power-down stop+1, not what the mouse holds
  dlg->OnMessage(kSleepSlider, static_cast<WPARAM>(stop), kNotifyClick);
  ASSERT_TRUE(dlg->TimerActive(kTimerApply));

  // A report with the mouse's old power-down time reaches the readers' queue; the window,
  // not running its events, has not handled it yet when the upload runs.
  sim->SetBattery(42);
  std::this_thread::sleep_for(std::chrono::milliseconds(ScaledMs(200)));
  dlg->OnTimer(kTimerApply);
  Settle();

  EXPECT_EQ(dlg->Decoder()->Values().BatteryLevel, 42) << "the report was handled";
  EXPECT_EQ(Current().GetPowerDownTime(), stop + 1);
  sim->Inspect([&](const SimDevice& d) { EXPECT_EQ(d.State().mouse.settings.power[0], stop + 1); });
  // A report read after the upload is the mouse's word again.
  sim->SetBattery(43);
  Settle();
  EXPECT_EQ(Current().GetPowerDownTime(), stop + 1);
}

}  // namespace
}  // namespace corvane::testing
