/*
 * Holds the table of settings rows that the window's click handler and profile display loop over,
 * plus the lookup from a control id to its row and the pass that rewrites every kept field to what
 * its control shows. Each row pairs a run function, which hands a SettingInput to a settings
 * command, with a shown function, which reads the profile back as the control's value. The small
 * templates and helpers below stamp these functions out per setting. SettingRowOf matches list
 * rows by their three messages and other rows by their id offset. KeepShownSettings feeds each
 * kept row's shown value back through its run function, so the two meet in that pass.
 */
#include "app/CCorvaneDlgSettingRows.h"

#include <algorithm>
#include <array>

#include "app/CCorvaneDlgCommands.h"
#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgLayout.h"
#include "base/TextUtil.h"
#include "lang/LanguageEntries.h"
#include "lang/LanguageTable.h"
#include "settings/PollingRateTable.h"
#include "settings/ProfileTable.h"
#include "settings/SettingsCommands.h"
#include "widgets/CComboLightingPopup.h"
#include "widgets/CComboPollingRatePopup.h"

namespace corvane {

using namespace mainwnd;

namespace {

// A check or two-choice radio shows 1 only for a stored 1; any other stored number, 7 for example,
// shows 0. The level argument is ignored.
template <int Setting>
int IsOne(const ProfileRecord& p, int) {
  return p.SettingNumber(Setting) == 1 ? 1 : 0;
}
// The stored number as it stands; this reader does no clamping to a slider's stops.
template <int Setting>
int Number(const ProfileRecord& p, int) {
  return static_cast<int>(p.SettingNumber(Setting));
}

// Any nonzero value turns the option on, not only a check's 1.
template <SensorOption Option>
CommandEffect Sensor(ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) {
  return SetSensorOption(p, Option, in.value != 0, d);
}
// The raw value and the commit flag both go through, so a drag and its release each reach the
// command.
template <PointerSetting Setting>
CommandEffect Pointer(ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) {
  return SetPointerSetting(p, Setting, in.value, in.commit, d);
}

// Pointer sliders are labelled 1 .. n for their stops 0 .. n - 1.
std::u16string OneBased(const LanguageTable&, int stop) { return FormatDecimal(stop + 1); }
// Stop 0 reads as 1 minute, matching the power sliders that store their position + 1.
std::u16string Minutes(const LanguageTable& l, int entry, int stop) {
  return l.Text(entry) + FormatDecimal(stop + 1) + l.Text(kTextMinutes);
}

// The lighting values of the current effect (effects past the tables count as the last).
std::size_t ModeOf(const ProfileRecord& p) {
  // Keeps indexes into the per-effect arrays (speed, brightness, direction) below
  // kLightingModeCount.
  return std::min<std::size_t>(p.Lighting1ModeValue[0], kLightingModeCount - 1);
}

// The polling rate as its radio groups show it (a stored index past the table shows the last).
int PollingIndex(const ProfileRecord& p, int) {
  // With seven rates, a stored 9 shows as 6. The picture group has 4 choices, so any index of 4 or
  // more shows none of its buttons chosen.
  return std::min<int>(p.PollingRateValue[0], static_cast<int>(kPollingRates.size()) - 1);
}
// Shared by both radio groups: the picture group's buttons pass 0 .. 3 and so set the same rates
// as the first four plain buttons.
CommandEffect Polling(ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) { return SetPollingRate(p, in.value, d); }

// SettingRowOf returns the first row that matches an id, and KeepShownSettings runs the rows in
// this order. The value mappings are as follows. Lift-off: a click on 0 stores height 1 and on 1
// stores height 2; any height but 1 shows as choice 1. Direction: choice 0 stores 1 and choice 1
// stores 0. Brightness: the label is (stop % 4 + 1) × 25, so stop 0 shows 25 % and stop 3 shows
// 100 %.
constexpr std::array<SettingRow, 26> kRows{{
    // Sensor options, the lights on movement and the wake-up on movement: on or off.
    {.id = kAngleSnap, .kind = SettingKind::Check, .run = &Sensor<SensorOption::AngleSnap>,
     .shown = &IsOne<kSettingAngleSnap>},
    {.id = kMotionSync, .kind = SettingKind::Check, .run = &Sensor<SensorOption::MotionSync>,
     .shown = &IsOne<kSettingMotionSync>},
    {.id = kRippleControl, .kind = SettingKind::Check, .run = &Sensor<SensorOption::RippleControl>,
     .shown = &IsOne<kSettingRippleControl>},
    {.id = kMoveLighting, .kind = SettingKind::Check,
     .run = [](ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) { return SetMoveLighting(p, in.value != 0, d); },
     .shown = [](const ProfileRecord& p, int) { return p.GetMoveLightingOnOffMode() == 1 ? 1 : 0; }},
    {.id = kMotionWakeup, .kind = SettingKind::Check,
     .run = [](ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) { return SetMotionWakeup(p, in.value != 0, d); },
     .shown = &IsOne<kSettingMotionWakeup>},
    {.id = kAcceleration, .kind = SettingKind::Check, .run = &Pointer<PointerSetting::Acceleration>,
     .shown = &IsOne<kSettingAccelerationEnable>, .collect = Collect::After},

    // The dial and the sleep slider show the same minutes: the dial redraws both.
    {.id = kPowerDial, .kind = SettingKind::Dial,
     .run =
         [](ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) {
           // The dial's value is already in minutes, converted from the dial level before the row
           // runs. A click has no drag, so it always commits as a release.
           CommandEffect effect = SetPowerDownTime(p, in.value, SliderCommit::Release, d);
           // The refresh redraws the sleep slider, which shows the same minutes.
           effect.RefreshView = true;
           return effect;
         },
     .shown = [](const ProfileRecord& p, int) { return p.GetPowerDownTime(); }, .kept = false},
    // The seven rates as plain buttons, and 125 .. 1000 Hz as pictures.
    {.id = kPollingRadioFirst, .kind = SettingKind::Choice, .choices = static_cast<int>(kPollingRates.size()),
     .run = &Polling, .shown = &PollingIndex, .kept = false},
    {.id = kPollingImageFirst, .kind = SettingKind::Choice, .choices = 4, .run = &Polling, .shown = &PollingIndex,
     .kept = false},
    // The drop-down only changes the stored rate; the mouse learns it with the next upload
    // that something else asks for.
    {.id = kPollingCombo, .kind = SettingKind::List,
     .run = [](ProfileRecord& p, SettingInput in, DeviceDirtyFlags&) { return SetPollingRateFromPopup(p, in.value); },
     .shown = &PollingIndex, .kept = false,
     .list = {kPollingComboMessage, kMsgPollingChoice, kMsgPollingListGone,
              [](GuiState& gui) -> CWndPopup* { return new CComboPollingRatePopup(gui); },
              [](const LanguageTable&, const ProfileRecord& p) { return p.PollingRateName; }}},
    // Lift-off: low (height 1) or high (2).
    {.id = kLiftLow, .kind = SettingKind::Choice, .choices = 2,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetLiftOff(p, in.value == 0 ? 1 : 2, d); },
     .shown = [](const ProfileRecord& p, int) { return p.SettingNumber(kSettingLiftDetectionHeight) == 1 ? 0 : 1; },
     .collect = Collect::Before},
    // The wheel scrolls by lines or by page.
    {.id = kScrollLines, .kind = SettingKind::Choice, .choices = 2, .run = &Pointer<PointerSetting::ScrollByPage>,
     .shown = &IsOne<kSettingScrollWheelPageEnable>, .collect = Collect::Before},

    {.id = kDebounceSlider, .kind = SettingKind::Slider,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetKeyDebounce(p, in.value, in.commit, d); },
     .shown = &Number<kSettingKeyDebounce>, .collect = Collect::After, .label = kDebounceLabel,
     .labelText = [](const LanguageTable&, int stop) { return FormatDecimal(stop) + u"ms"; }},
    // The power sliders store their position + 1 (minutes).
    {.id = kSleepSlider, .kind = SettingKind::Slider,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetPowerDownTime(p, in.value + 1, in.commit, d); },
     .shown = [](const ProfileRecord& p, int) { return p.GetPowerDownTime() - 1; }, .collect = Collect::After,
     .label = kSleepLabel,
     .labelText = [](const LanguageTable& l, int stop) { return Minutes(l, kTextSleepAfter, stop); }},
    {.id = kLightsOffSlider, .kind = SettingKind::Slider,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetRgbOffTime(p, in.value + 1, in.commit, d); },
     .shown = [](const ProfileRecord& p, int) { return p.GetRgbOffTime() - 1; }, .collect = Collect::After,
     .label = kLightsOffLabel,
     .labelText = [](const LanguageTable& l, int stop) { return Minutes(l, kTextLightsOffAfter, stop); }},
    {.id = kScrollSpeed, .kind = SettingKind::Slider, .run = &Pointer<PointerSetting::ScrollWheelSpeed>,
     .shown = &Number<kSettingScrollWheelSpeed>, .collect = Collect::After, .label = kScrollSpeedLabel,
     .labelText = &OneBased},
    {.id = kPointerSpeed, .kind = SettingKind::Slider, .run = &Pointer<PointerSetting::PointerSpeed>,
     .shown = &Number<kSettingPointerSpeed>, .collect = Collect::After, .label = kPointerSpeedLabel,
     .labelText = &OneBased},
    {.id = kDoubleClickSpeed, .kind = SettingKind::Slider, .run = &Pointer<PointerSetting::DoubleClickSpeed>,
     .shown = &Number<kSettingDoubleClickSpeed>, .collect = Collect::After, .label = kDoubleClickLabel,
     .labelText = &OneBased},
    {.id = kTiltSpeed, .kind = SettingKind::Slider, .run = &Pointer<PointerSetting::TiltSpeed>,
     .shown = &Number<kSettingTiltSpeed>, .collect = Collect::After, .label = kTiltSpeedLabel, .labelText = &OneBased},

    // Lighting: the effect, and the current effect's speed, brightness (25 % steps) and
    // direction. A stored name is shown as it is; without one, the effect's own.
    {.id = kLightingMode, .kind = SettingKind::List,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetLightingMode(p, *in.language, in.value, d); },
     .shown = [](const ProfileRecord& p, int) { return static_cast<int>(p.Lighting1ModeValue[0]); }, .kept = false,
     .list = {kLightingModeMessage, kMsgLightingChoice, kMsgLightingListGone,
              [](GuiState& gui) -> CWndPopup* { return new CComboLightingPopup(gui); },
              [](const LanguageTable& l, const ProfileRecord& p) {
                // A stored name wins, even when the mode number is outside 1 .. 7.
                if (!p.Lighting1Name.empty()) return p.Lighting1Name;
                const int mode = p.Lighting1ModeValue[0];
                // Modes 1 .. 7 take consecutive entries from kTextLightingFirst (mode 3 gives
                // kTextLightingFirst + 2); 0 and anything above 7 show the off text.
                return l.Text(mode >= 1 && mode <= 7 ? kTextLightingFirst - 1 + mode : kTextLightingOff);
              }}},
    {.id = kLightingSpeed, .kind = SettingKind::Slider,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetLightingSpeed(p, in.value, in.commit, d); },
     .shown = [](const ProfileRecord& p, int) { return static_cast<int>(p.Lighting1Speed[ModeOf(p)]); },
     .collect = Collect::After, .label = kLightingSpeedLabel, .labelText = &OneBased},
    {.id = kLightingBrightness, .kind = SettingKind::Slider,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetLightingBrightness(p, in.value, in.commit, d); },
     .shown = [](const ProfileRecord& p, int) { return static_cast<int>(p.Lighting1Brightness[ModeOf(p)]); },
     .collect = Collect::After, .label = kLightingBrightnessLabel,
     .labelText = [](const LanguageTable&, int stop) { return FormatDecimal((stop % 4 + 1) * 25) + u"%"; }},
    // Forward (direction 1) or reverse.
    {.id = kLightingForward, .kind = SettingKind::Choice, .choices = 2,
     .run = [](ProfileRecord& p, SettingInput in,
               DeviceDirtyFlags& d) { return SetLightingDirection(p, in.value == 0 ? 1 : 0, d); },
     .shown = [](const ProfileRecord& p, int) { return p.Lighting1Direction[ModeOf(p)] == 1 ? 0 : 1; },
     .collect = Collect::Before, .step = kLightingReverse - kLightingForward},

    // DPI levels, one control of each row per level. The enable check keeps the last
    // enabled level enabled (the refusal redraws the check as the profile has it).
    {.id = kDpiEnableFirst, .kind = SettingKind::Check,
     .run =
         [](ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) {
           // The level comes from the control's offset within this per-level row.
           CommandEffect effect = SetDpiLevelEnabled(p, in.level, in.value != 0, d);
           // Always refreshed, so a refused click redraws the check in the profile's state.
           effect.RefreshView = true;
           // Only an accepted change schedules an upload.
           effect.ScheduleApply = !effect.Refused;
           return effect;
         },
     .shown = [](const ProfileRecord& p, int level) { return p.DpiLevelEnabled(level) ? 1 : 0; },
     .collect = Collect::After, .kept = false, .levels = kDpiLevelCount},
    // A bar moves the level over the sensor's ladder; its radio and value field follow
    // while it is dragged.
    {.id = kDpiSliderFirst, .kind = SettingKind::Slider,
     .run =
         [](ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) {
           CommandEffect effect = SetDpiSliderStep(p, in.level, in.value, in.commit, d);
           // A refused step leaves the view as it is; an accepted one redraws the level's radio
           // and value field.
           effect.RefreshView = !effect.Refused;
           return effect;
         },
     .shown = [](const ProfileRecord& p, int level) { return static_cast<int>(p.XYSettingX[static_cast<std::size_t>(level)]); },
     .kept = false, .levels = kDpiLevelCount},
    // The radio of level k makes it the current level.
    {.id = kDpiRadioFirst, .kind = SettingKind::Level, .choices = kDpiLevelCount,
     .run = [](ProfileRecord& p, SettingInput in, DeviceDirtyFlags& d) { return SelectDpiLevel(p, in.value, d); },
     .shown = [](const ProfileRecord& p, int) { return static_cast<int>(p.CurrentDPILevel); },
     .collect = Collect::After, .kept = false},
}};

}  // namespace

// The span views the table's static storage, so it stays valid for the whole run.
std::span<const SettingRow> SettingRows() { return kRows; }

// A linear scan over the table; the first matching row is returned.
const SettingRow* SettingRowOf(unsigned id) {
  for (const SettingRow& row : kRows) {
    // A list row matches only its three messages, never an offset from its own id. The combo's
    // click arrives as comboMessage, with the combo's id in wParam.
    if (row.kind == SettingKind::List) {
      if (id == row.list.comboMessage || id == row.list.choice || id == row.list.gone) return &row;
      continue;
    }
    // Skips ids below the row's first id, which would otherwise wrap the unsigned offset.
    if (id < row.id) continue;
    const unsigned offset = id - row.id;
    // A per-level row takes offsets 0 .. levels - 1. Any other row takes multiples of step below
    // choices × step. For example, the direction row matches offsets 0 and step, while a lone
    // check or slider (choices 1, step 1) matches only offset 0. The DPI radios pass through the
    // second test, with kDpiLevelCount choices.
    if (row.levels > 1 ? offset < static_cast<unsigned>(row.levels)
                       : offset % row.step == 0 && offset / row.step < static_cast<unsigned>(row.choices))
      return &row;
  }
  // On null, OnSettingsCommand goes on to the DPI and lighting handlers.
  return nullptr;
}

void KeepShownSettings(ProfileRecord& p) {
  // Collects the dirty flags the commands set and then drops them, so this pass asks for no
  // upload.
  DeviceDirtyFlags untold;
  for (const SettingRow& row : kRows) {
    if (!row.kept) continue;
    // Level 0 is enough here because every per-level row has kept = false.
    int value = row.shown(p, 0);
    // Holds the value to 0 .. stops - 1, with 0 .. 0 when the layout reports no stops. For
    // example, a stored sleep time of 0 shows as -1, is clamped to 0, and is written back as 1
    // minute.
    if (row.kind == SettingKind::Slider) value = std::clamp(value, 0, std::max(0, LayoutSliderStops(row.id) - 1));
    // Passed as a release, so each slider command treats the value as final.
    row.run(p, {.level = 0, .value = value, .commit = SliderCommit::Release}, untold);
  }
}

}  // namespace corvane
