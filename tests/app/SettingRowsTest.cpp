// Every row of the main window's settings table clicked once with the mouse: the frames
// the window sends must be the ones corvanectl sends for the same value, and the control
// must show what the profile now holds.
#include <gtest/gtest.h>

#include <QApplication>

#include "MainWindowCommandsFixture.h"
#include "app/CCorvaneDlgSections.h"
#include "app/CCorvaneDlgSettingRows.h"
#include "skin/CCheckButton.h"
#include "skin/CSliderControl.h"
#include "support/ApplyCliHelpers.h"

namespace corvane::testing {
namespace {

using namespace mainwnd;

class SettingRowsTest : public MainWindowCommandsTest {
 protected:
  void ClickStop(unsigned id, int stop) {
    auto* s = dynamic_cast<CSliderControl*>(Control(id));
    ASSERT_NE(s, nullptr);
    const CRect r = s->GetRect();
    const QPoint at{s->Stops()[static_cast<std::size_t>(stop)], (r.top + r.bottom) / 2};
    Move(dlg.get(), at);
    Press(dlg.get(), at);
    Release(dlg.get(), at);
  }
};

TEST_F(SettingRowsTest, EachRowSendsWhatCorvanectlSetSends) {
  struct Case {
    unsigned id;       // the control clicked (a radio group's member, a slider)
    int stop;          // sliders: the stop clicked
    unsigned header;   // the section that holds it, 0: always shown
    const char* set;   // corvanectl set's KEY=VALUE for the same value
    int shown;         // what the row then reads from the profile
    bool sends;        // the mouse hears of it (pointer settings and motion wake-up stay in the profile)
  };
  const Case cases[] = {
      {kAngleSnap, 0, kHeaderSensor, "sensor.anglesnap=1", 1, true},
      {kMotionSync, 0, kHeaderSensor, "sensor.motionsync=0", 0, true},
      {kRippleControl, 0, kHeaderSensor, "sensor.ripple=1", 1, true},
      {kMoveLighting, 0, 0, "power.movelight=1", 1, true},
      {kMotionWakeup, 0, 0, "motion-wakeup=0", 0, false},
      {kAcceleration, 0, kHeaderPointer, "pointer.accel=0", 0, false},
      {kLiftLow, 0, kHeaderLiftOff, "liftoff=1", 0, true},
      {kScrollPage, 0, kHeaderPointer, "pointer.scrollpage=1", 1, false},
      {kDebounceSlider, 8, kHeaderDebounce, "debounce=8", 8, true},
      {kSleepSlider, 6, 0, "power.sleep=7", 6, true},
      {kLightsOffSlider, 11, 0, "power.lightoff=12", 11, true},
      {kScrollSpeed, 4, kHeaderPointer, "pointer.scroll=4", 4, false},
      {kPointerSpeed, 9, kHeaderPointer, "pointer.speed=9", 9, false},
      {kDoubleClickSpeed, 3, kHeaderPointer, "pointer.doubleclick=3", 3, false},
      {kTiltSpeed, 6, kHeaderPointer, "pointer.tilt=6", 6, false},
      {kLightingSpeed, 0, kHeaderLighting, "lighting.speed=0", 0, true},
      {kLightingBrightness, 1, kHeaderLighting, "lighting.brightness=50", 1, true},
      {kLightingReverse, 0, kHeaderLighting, "lighting.direction=0", 1, true},
  };
  // Every row of the table is here.
  std::size_t covered = 0;
  for (const SettingRow& row : SettingRows())
    for (const Case& c : cases) covered += SettingRowOf(c.id) == &row ? 1 : 0;
  EXPECT_EQ(covered, SettingRows().size());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    if (dlg) dlg->Shutdown();
    std::filesystem::remove_all(data.Path("config"));
    std::filesystem::remove(data.Path("gui-trace.txt"));
    ResetTraceCount();
    Open();
    if (c.header) {
      SectionStates open{};
      open[static_cast<std::size_t>(*SectionOfHeader(c.header))] = true;
      ApplySectionStates(*dlg, open);
    }
    ASSERT_TRUE(Control(c.id)->Visible() && Control(c.id)->Shown());
    NewFrames();
    const SettingRow* row = SettingRowOf(c.id);
    ASSERT_NE(row, nullptr);
    if (row->kind == SettingKind::Slider) {
      ClickStop(c.id, c.stop);
    } else {
      ClickControl(c.id);
    }
    RunApply();
    const auto gui = NewFrames();
    EXPECT_EQ(row->shown(Current()), c.shown);

    TempDataFolder cliFolder;
    const auto cli = RunOnSimulatedMouse(cliFolder, {"set", c.set});
    ASSERT_EQ(cli.run.status, 0) << cli.run.err;
    EXPECT_EQ(gui, cli.frames);
    EXPECT_EQ(!gui.empty(), c.sends);
  }
}

}  // namespace
}  // namespace corvane::testing
