// The battery display of timer 110: unknown until the mouse reports its level, then the
// level, the charging animation, and no redraw for a second that changed nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>

#include "MainWindowFixture.h"
#include "session/StatusDecoder.h"
#include "skin/CBattery.h"
#include "support/TempDataFolder.h"

namespace corvane::testing {
namespace {

TEST(MainWindowBatteryTest, Timer110ShowsTheLevelAndStepsTheAnimation) {
  TempDataFolder data;
  auto dlg = OpenMainWindow(data);
  auto* battery = dynamic_cast<CBattery*>(dlg->FindControl(mainwnd::kBattery));
  CControlBase* text = dlg->FindControl(mainwnd::kBatteryText);
  ASSERT_NE(battery, nullptr);
  ASSERT_NE(text, nullptr);
  // Until the mouse reports its level, the gauge and the text say it is not known.
  EXPECT_EQ(battery->Mode(), CBattery::kUnknown);
  dlg->OnTimer(kTimerBattery);
  EXPECT_EQ(battery->Mode(), CBattery::kUnknown);
  EXPECT_EQ(text->GetText(), u"--%");
  StatusValues& values = dlg->Decoder()->Values();
  values.BatteryLevel = 64;
  values.ChargeState = CBattery::kCharging;
  dlg->OnTimer(kTimerBattery);
  EXPECT_EQ(battery->Level(), 64);
  EXPECT_EQ(battery->Mode(), CBattery::kCharging);
  EXPECT_EQ(text->GetText(), u"64%");
  EXPECT_TRUE(text->Shown());
  values.BatteryLevel = 150;  // not a level: shown as empty
  dlg->OnTimer(kTimerBattery);
  EXPECT_EQ(battery->Level(), 0);
  EXPECT_EQ(text->GetText(), u"0%");
  // While the window may not be shown, the display is left alone.
  dlg->Upload().Activated = 0;
  values.BatteryLevel = 80;
  dlg->OnTimer(kTimerBattery);
  EXPECT_EQ(text->GetText(), u"0%");
  dlg->Shutdown();
}


// The battery timer runs every second for as long as the program does: a second that
// brought no new level or charge state must not redraw the gauge, while charging it
// animates.
TEST(MainWindowBatteryTest, Timer110RedrawsTheGaugeOnlyWhenItsPictureChanges) {
  TempDataFolder data;
  auto dlg = OpenMainWindow(data);
  dlg->show();
  auto* battery = dynamic_cast<CBattery*>(dlg->FindControl(mainwnd::kBattery));
  CControlBase* text = dlg->FindControl(mainwnd::kBatteryText);
  ASSERT_NE(battery, nullptr);
  ASSERT_NE(text, nullptr);
  StatusValues& values = dlg->Decoder()->Values();
  const auto settle = [] {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  };
  values.BatteryLevel = 64;
  values.ChargeState = CBattery::kNormal;
  dlg->OnTimer(kTimerBattery);
  settle();
  AreaPaintCounter counter(battery->GetRect().ToQRect().united(text->GetRect().ToQRect()));
  dlg->installEventFilter(&counter);
  struct Step {
    const char* name;
    int level;
    int charge;
    bool redrawn;
  };
  const Step steps[] = {
      {"SameLevel", 64, CBattery::kNormal, false},
      {"LevelFell", 63, CBattery::kNormal, true},
      {"SameAgain", 63, CBattery::kNormal, false},
      {"Charging", 63, CBattery::kCharging, true},
      {"ChargingAnimates", 63, CBattery::kCharging, true},
      {"Full", 63, CBattery::kFull, true},
      {"StillFull", 63, CBattery::kFull, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    values.BatteryLevel = step.level;
    values.ChargeState = step.charge;
    counter.paints = 0;
    dlg->OnTimer(kTimerBattery);
    settle();
    EXPECT_EQ(counter.paints > 0, step.redrawn);
    EXPECT_EQ(battery->Level(), step.level);
    EXPECT_EQ(battery->Mode(), step.charge);
  }
  dlg->removeEventFilter(&counter);
  dlg->Shutdown();
}

}  // namespace
}  // namespace corvane::testing
