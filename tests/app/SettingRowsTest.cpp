// Every row of the main window's settings table clicked once with the mouse: the frames
// the window sends must be the ones corvanectl sends for the same value, and the control
// must show what the profile now holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "MainWindowCommandsFixture.h"
#include "app/CCorvaneDlgSections.h"
#include "app/CCorvaneDlgSettingRows.h"
#include "lang/LanguageTable.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileTable.h"
#include "settings/SensorTables.h"
#include "skin/CCheckButton.h"
#include "skin/CPowerManageButton.h"
#include "skin/CSliderControl.h"
#include "skin/CVerticalSliderControl.h"
#include "skin/CWndPopup.h"
#include "support/TestTime.h"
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
  void ClickDialLevel(int level) {
    auto* dial = dynamic_cast<CPowerManageButton*>(Control(kPowerDial));
    ASSERT_NE(dial, nullptr);
    const CRect r = dial->GetRect();
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (dial->SectorAt(x, y) == level) {
          const QPoint at{x, y};
          Move(dlg.get(), at);
          Press(dlg.get(), at);
          Release(dlg.get(), at);
          return;
        }
    FAIL() << "no point of level " << level;
  }
  // A drop-down list opened with a click on its combo, and its item chosen with a click.
  void ChooseFromList(unsigned comboId, int item) {
    ClickControl(comboId);
    QPointer<CWndPopup> popup;
    for (int slot = 0; slot < CDlgBase::kPopupSlotCount && !popup; ++slot)
      if (CWndPopup* p = dlg->PopupSlot(slot); p && p->OwnerId() == comboId) popup = p;
    ASSERT_FALSE(popup.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, HangGuardMs()));
    const CRect r = popup->Items()[static_cast<std::size_t>(item)].rect;
    Click(popup, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_TRUE(PumpUntil([&] { return popup.isNull() || !popup->isVisible(); })) << "the list closes after the choice";
  }
  // A DPI bar pressed and released near its top.
  void ClickBarTop(unsigned id) {
    const CRect r = Control(id)->GetRect();
    const QPoint at{(r.left + r.right) / 2, r.top + 1};
    Move(dlg.get(), at);
    Press(dlg.get(), at);
    Release(dlg.get(), at);
  }
};

// The row of a control: a list's row answers to its messages, not its combo's id.
const SettingRow* RowOfControl(unsigned id) {
  for (const SettingRow& row : SettingRows())
    if (row.kind == SettingKind::List && row.id == id) return &row;
  return SettingRowOf(id);
}

TEST_F(SettingRowsTest, EachRowSendsWhatCorvanectlSetSends) {
  struct Case {
    unsigned id;       // the control clicked (a radio group's member, a slider)
    int stop;          // sliders: the stop clicked; the dial: the level; lists: the item
    unsigned header;   // the section that holds it, 0: always shown
    const char* set;   // corvanectl set's KEY=VALUE for the same value (a DPI bar's: KEY= and the bar's DPI);
                       // none: the window keeps the change for the next upload
    int shown;         // what the row then reads from the profile (a DPI bar's: -1, the step the bar shows)
    bool sends;        // the mouse hears of it (pointer settings and motion wake-up stay in the profile)
  };
  const Case cases[] = {
      {kAngleSnap, 0, kHeaderSensor, "sensor.anglesnap=1", 1, true},
      {kMotionSync, 0, kHeaderSensor, "sensor.motionsync=0", 0, true},
      {kRippleControl, 0, kHeaderSensor, "sensor.ripple=1", 1, true},
      {kMoveLighting, 0, 0, "power.movelight=1", 1, true},
      {kMotionWakeup, 0, 0, "motion-wakeup=0", 0, false},
      {kPowerDial, 6, 0, "power.sleep=8", 8, true},
      {kPollingRadioFirst + 2, 0, kHeaderPolling, "polling=500", 2, true},
      {kPollingImageFirst + 0, 0, kHeaderPolling, "polling=125", 0, true},
      {kPollingCombo, 1, kHeaderPolling, nullptr, 1, false},
      {kLightingMode, 2, kHeaderLighting, "lighting.mode=3", 3, true},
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
      {kDpiEnableFirst + 6, 0, kHeaderDpi, "dpi.6.enabled=1", 1, true},
      {kDpiSliderFirst + 2, 0, kHeaderDpi, "dpi.2=", -1, true},
      {kDpiRadioFirst + 4, 0, kHeaderDpi, "dpi.level=4", 4, true},
  };
  // Every row of the table is here.
  std::size_t covered = 0;
  for (const SettingRow& row : SettingRows())
    for (const Case& c : cases) covered += RowOfControl(c.id) == &row ? 1 : 0;
  EXPECT_EQ(covered, SettingRows().size());

  for (const Case& c : cases) {
    SCOPED_TRACE((c.set ? std::string(c.set) : "list") + " " + std::to_string(c.id));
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
    // The picture group and the list of the polling rates, which this window keeps hidden,
    // work the same way.
    if ((c.id >= kPollingImageFirst && c.id < kPollingImageFirst + 4) || c.id == kPollingCombo)
      Control(c.id)->SetShow(true);
    ASSERT_TRUE(Control(c.id)->Visible() && Control(c.id)->Shown());
    NewFrames();
    const SettingRow* row = RowOfControl(c.id);
    ASSERT_NE(row, nullptr);
    std::string set = c.set ? c.set : "";
    int barStep = -1;
    if (row->kind == SettingKind::Slider && row->levels > 1) {
      ClickBarTop(c.id);
      barStep = dynamic_cast<CVerticalSliderControl*>(Control(c.id))->Value();
      set += std::to_string(DpiOfStep(dlg->App().Dpi, barStep));
    } else if (row->kind == SettingKind::Slider) {
      ClickStop(c.id, c.stop);
    } else if (row->kind == SettingKind::List) {
      ChooseFromList(c.id, c.stop);
    } else if (row->kind == SettingKind::Dial) {
      ClickDialLevel(c.stop);
    } else {
      ClickControl(c.id);
    }
    if (c.set) {
      RunApply();
    } else {
      EXPECT_FALSE(dlg->TimerActive(kTimerApply));
    }
    const auto gui = NewFrames();
    const int level = row->levels > 1 ? static_cast<int>(c.id - row->id) : 0;
    EXPECT_EQ(row->shown(Current(), level), c.shown < 0 ? barStep : c.shown);

    if (!c.set) {
      EXPECT_TRUE(gui.empty());
      continue;
    }
    TempDataFolder cliFolder;
    const auto cli = RunOnSimulatedMouse(cliFolder, {"set", set});
    ASSERT_EQ(cli.run.status, 0) << cli.run.err;
    EXPECT_EQ(gui, cli.frames);
    EXPECT_EQ(!gui.empty(), c.sends);
  }
}

}  // namespace
}  // namespace corvane::testing

namespace corvane::testing {
namespace {

// A value the controls cannot show (a damaged or hand-edited file) becomes the one they
// show once a setting control is used, as when the window copied its controls back.
TEST(KeepShownSettings, StoredValuesBecomeWhatTheControlsShow) {
  struct Case {
    const char* what;
    void (*store)(ProfileRecord&);
    void (*check)(const ProfileRecord&);
  };
  const Case cases[] = {
      {"sliders past their ends",
       [](ProfileRecord& p) {
         p.SetPointerSpeed(99);
         p.SetScrollWheelSpeed(-3);
         p.SetTiltSpeed(55);
         p.SetDoubleClickSpeed(40);
         p.SetKeyDebounce(200);
         p.SetPowerDownTime(0);
         p.SetRgbOffTime(99);
       },
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.SettingNumber(kSettingPointerSpeed), 19);
         EXPECT_EQ(p.SettingNumber(kSettingScrollWheelSpeed), 0);
         EXPECT_EQ(p.SettingNumber(kSettingTiltSpeed), 9);
         EXPECT_EQ(p.SettingNumber(kSettingDoubleClickSpeed), 10);
         EXPECT_EQ(p.SettingNumber(kSettingKeyDebounce), 30);
         EXPECT_EQ(p.GetPowerDownTime(), 1);
         EXPECT_EQ(p.GetRgbOffTime(), 30);
       }},
      {"on/off settings other than 1 show off",
       [](ProfileRecord& p) {
         // As a hand-edited file stores them.
         p.Settings[kSettingAngleSnap].Value = u"7";
         p.Settings[kSettingScrollWheelPageEnable].Value = u"7";
         p.Settings[kSettingAccelerationEnable].Value = u"2";
         p.Settings[kSettingMotionWakeup].Value = u"3";
         p.Settings[kSettingMoveLightingOnOffMode].Value = u"9";
         p.Settings[kSettingLiftDetectionHeight].Value = u"5";
       },
       [](const ProfileRecord& p) {
         for (int s : {kSettingAngleSnap, kSettingScrollWheelPageEnable, kSettingAccelerationEnable,
                       kSettingMotionWakeup})
           EXPECT_EQ(p.SettingNumber(s), 0) << s;
         EXPECT_EQ(p.GetMoveLightingOnOffMode(), 0);
         EXPECT_EQ(p.SettingNumber(kSettingLiftDetectionHeight), 2);
       }},
      {"the current effect's lighting values are shared by the first eight",
       [](ProfileRecord& p) {
         p.Lighting1Speed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
         p.Lighting1Brightness = {3, 3, 0, 1, 2, 3, 0, 1, 2, 3};
         p.Lighting1Direction = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
         p.Lighting1ModeValue[0] = 3;
       },
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.Lighting1Speed, (std::array<std::uint8_t, kLightingModeCount>{4, 4, 4, 4, 4, 4, 4, 4, 9, 10}));
         EXPECT_EQ(p.Lighting1Brightness, (std::array<std::uint8_t, kLightingModeCount>{1, 1, 1, 1, 1, 1, 1, 1, 2, 3}));
         EXPECT_EQ(p.Lighting1Direction, (std::array<std::uint8_t, kLightingModeCount>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
       }},
      {"lighting values past their sliders",
       [](ProfileRecord& p) {
         p.Lighting1ModeValue[0] = 0;
         p.Lighting1Speed[0] = 200;
         p.Lighting1Brightness[0] = 9;
         p.Lighting1Direction[0] = 5;
       },
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.Lighting1Speed[7], 4);
         EXPECT_EQ(p.Lighting1Brightness[7], 3);
         EXPECT_EQ(p.Lighting1Direction[7], 0);
       }},
      // A damaged effect number takes nothing, as the shared commands refuse it: the
      // last effect's values shown for it are not copied over the eight shared ones.
      {"an effect past the tables",
       [](ProfileRecord& p) {
         p.Lighting1Speed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
         p.Lighting1ModeValue[0] = 12;
       },
       [](const ProfileRecord& p) {
         EXPECT_EQ(p.Lighting1Speed, (std::array<std::uint8_t, kLightingModeCount>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileRecord p;
    ResetProfileToDefaults(p, 0, LanguageTable{}, 0x3311);
    c.store(p);
    KeepShownSettings(p);
    c.check(p);
    // What the controls show is kept as it is.
    ProfileRecord again = p;
    KeepShownSettings(again);
    EXPECT_EQ(ProfileFileText(again), ProfileFileText(p));
  }
}

}  // namespace
}  // namespace corvane::testing
