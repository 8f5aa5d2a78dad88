#include "app/CCorvaneDlgSettingRows.h"

#include <algorithm>
#include <array>

#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgLayout.h"
#include "base/TextUtil.h"
#include "lang/LanguageEntries.h"
#include "lang/LanguageTable.h"
#include "settings/PollingRateTable.h"
#include "settings/ProfileTable.h"
#include "settings/SettingsCommands.h"

namespace corvane {

using namespace mainwnd;

namespace {

constexpr SliderCommit kRelease = SliderCommit::Release;

template <int Setting>
int IsOne(const ProfileRecord& p) {
  return p.SettingNumber(Setting) == 1 ? 1 : 0;
}
template <int Setting>
int Number(const ProfileRecord& p) {
  return static_cast<int>(p.SettingNumber(Setting));
}

template <SensorOption Option>
CommandEffect Sensor(ProfileRecord& p, int v, SliderCommit, DeviceDirtyFlags& d) {
  return SetSensorOption(p, Option, v != 0, d);
}
template <PointerSetting Setting>
CommandEffect Pointer(ProfileRecord& p, int v, SliderCommit commit, DeviceDirtyFlags& d) {
  return SetPointerSetting(p, Setting, v, commit, d);
}

// Pointer sliders are labelled 1 .. n for their stops 0 .. n - 1.
std::u16string OneBased(const LanguageTable&, int stop) { return FormatDecimal(stop + 1); }
std::u16string Minutes(const LanguageTable& l, int entry, int stop) {
  return l.Text(entry) + FormatDecimal(stop + 1) + l.Text(kTextMinutes);
}

// The lighting values of the current effect (effects past the tables count as the last).
std::size_t ModeOf(const ProfileRecord& p) {
  return std::min<std::size_t>(p.Lighting1ModeValue[0], kLightingModeCount - 1);
}

// The polling rate as its radio groups show it (a stored index past the table shows the last).
int PollingIndex(const ProfileRecord& p) {
  return std::min<int>(p.PollingRateValue[0], static_cast<int>(kPollingRates.size()) - 1);
}
CommandEffect Polling(ProfileRecord& p, int index, SliderCommit, DeviceDirtyFlags& d) {
  return SetPollingRate(p, index, d);
}

constexpr std::array<SettingRow, 21> kRows{{
    {kAngleSnap, SettingKind::Check, 1, &Sensor<SensorOption::AngleSnap>, &IsOne<kSettingAngleSnap>},
    {kMotionSync, SettingKind::Check, 1, &Sensor<SensorOption::MotionSync>, &IsOne<kSettingMotionSync>},
    {kRippleControl, SettingKind::Check, 1, &Sensor<SensorOption::RippleControl>, &IsOne<kSettingRippleControl>},
    {kMoveLighting, SettingKind::Check, 1,
     [](ProfileRecord& p, int v, SliderCommit, DeviceDirtyFlags& d) { return SetMoveLighting(p, v != 0, d); },
     [](const ProfileRecord& p) { return p.GetMoveLightingOnOffMode() == 1 ? 1 : 0; }},
    // The dial and the sleep slider show the same minutes: the dial redraws both.
    {.id = kPowerDial,
     .kind = SettingKind::Dial,
     .choices = 1,
     .run =
         [](ProfileRecord& p, int minutes, SliderCommit, DeviceDirtyFlags& d) {
           CommandEffect effect = SetPowerDownTime(p, minutes, SliderCommit::Release, d);
           effect.RefreshView = true;
           return effect;
         },
     .shown = [](const ProfileRecord& p) { return p.GetPowerDownTime(); },
     .kept = false},
    // The seven rates as plain buttons, and 125 .. 1000 Hz as pictures.
    {.id = kPollingRadioFirst,
     .kind = SettingKind::Choice,
     .choices = static_cast<int>(kPollingRates.size()),
     .run = &Polling,
     .shown = &PollingIndex,
     .kept = false},
    {.id = kPollingImageFirst, .kind = SettingKind::Choice, .choices = 4, .run = &Polling, .shown = &PollingIndex,
     .kept = false},
    {kMotionWakeup, SettingKind::Check, 1,
     [](ProfileRecord& p, int v, SliderCommit, DeviceDirtyFlags& d) { return SetMotionWakeup(p, v != 0, d); },
     &IsOne<kSettingMotionWakeup>},
    {kAcceleration, SettingKind::Check, 1, &Pointer<PointerSetting::Acceleration>, &IsOne<kSettingAccelerationEnable>,
     Collect::After},
    // Lift-off: low (height 1) or high (2).
    {kLiftLow, SettingKind::Choice, 2,
     [](ProfileRecord& p, int n, SliderCommit, DeviceDirtyFlags& d) { return SetLiftOff(p, n == 0 ? 1 : 2, d); },
     [](const ProfileRecord& p) { return p.SettingNumber(kSettingLiftDetectionHeight) == 1 ? 0 : 1; },
     Collect::Before},
    // The wheel scrolls by lines or by page.
    {kScrollLines, SettingKind::Choice, 2, &Pointer<PointerSetting::ScrollByPage>,
     &IsOne<kSettingScrollWheelPageEnable>, Collect::Before},
    {kDebounceSlider, SettingKind::Slider, 1,
     [](ProfileRecord& p, int stop, SliderCommit c, DeviceDirtyFlags& d) { return SetKeyDebounce(p, stop, c, d); },
     &Number<kSettingKeyDebounce>, Collect::After, kDebounceLabel,
     [](const LanguageTable&, int stop) { return FormatDecimal(stop) + u"ms"; }},
    // The power sliders store their position + 1 (minutes).
    {kSleepSlider, SettingKind::Slider, 1,
     [](ProfileRecord& p, int stop, SliderCommit c, DeviceDirtyFlags& d) { return SetPowerDownTime(p, stop + 1, c, d); },
     [](const ProfileRecord& p) { return p.GetPowerDownTime() - 1; }, Collect::After, kSleepLabel,
     [](const LanguageTable& l, int stop) { return Minutes(l, kTextSleepAfter, stop); }},
    {kLightsOffSlider, SettingKind::Slider, 1,
     [](ProfileRecord& p, int stop, SliderCommit c, DeviceDirtyFlags& d) { return SetRgbOffTime(p, stop + 1, c, d); },
     [](const ProfileRecord& p) { return p.GetRgbOffTime() - 1; }, Collect::After, kLightsOffLabel,
     [](const LanguageTable& l, int stop) { return Minutes(l, kTextLightsOffAfter, stop); }},
    {kScrollSpeed, SettingKind::Slider, 1, &Pointer<PointerSetting::ScrollWheelSpeed>,
     &Number<kSettingScrollWheelSpeed>, Collect::After, kScrollSpeedLabel, &OneBased},
    {kPointerSpeed, SettingKind::Slider, 1, &Pointer<PointerSetting::PointerSpeed>, &Number<kSettingPointerSpeed>,
     Collect::After, kPointerSpeedLabel, &OneBased},
    {kDoubleClickSpeed, SettingKind::Slider, 1, &Pointer<PointerSetting::DoubleClickSpeed>,
     &Number<kSettingDoubleClickSpeed>, Collect::After, kDoubleClickLabel, &OneBased},
    {kTiltSpeed, SettingKind::Slider, 1, &Pointer<PointerSetting::TiltSpeed>, &Number<kSettingTiltSpeed>,
     Collect::After, kTiltSpeedLabel, &OneBased},
    // Lighting: the current effect's speed, brightness (25 % steps) and direction.
    {kLightingSpeed, SettingKind::Slider, 1,
     [](ProfileRecord& p, int stop, SliderCommit c, DeviceDirtyFlags& d) { return SetLightingSpeed(p, stop, c, d); },
     [](const ProfileRecord& p) { return static_cast<int>(p.Lighting1Speed[ModeOf(p)]); }, Collect::After,
     kLightingSpeedLabel, &OneBased},
    {kLightingBrightness, SettingKind::Slider, 1,
     [](ProfileRecord& p, int stop, SliderCommit c, DeviceDirtyFlags& d) {
       return SetLightingBrightness(p, stop, c, d);
     },
     [](const ProfileRecord& p) { return static_cast<int>(p.Lighting1Brightness[ModeOf(p)]); }, Collect::After,
     kLightingBrightnessLabel,
     [](const LanguageTable&, int stop) { return FormatDecimal((stop % 4 + 1) * 25) + u"%"; }},
    // Forward (direction 1) or reverse.
    {kLightingForward, SettingKind::Choice, 2,
     [](ProfileRecord& p, int n, SliderCommit, DeviceDirtyFlags& d) { return SetLightingDirection(p, n == 0 ? 1 : 0, d); },
     [](const ProfileRecord& p) { return p.Lighting1Direction[ModeOf(p)] == 1 ? 0 : 1; }, Collect::Before, 0, nullptr,
     kLightingReverse - kLightingForward},
}};

}  // namespace

std::span<const SettingRow> SettingRows() { return kRows; }

const SettingRow* SettingRowOf(unsigned id) {
  for (const SettingRow& row : kRows)
    if (id >= row.id && (id - row.id) % row.step == 0 && (id - row.id) / row.step < static_cast<unsigned>(row.choices))
      return &row;
  return nullptr;
}

void KeepShownSettings(ProfileRecord& p) {
  DeviceDirtyFlags untold;
  for (const SettingRow& row : kRows) {
    if (!row.kept) continue;
    int value = row.shown(p);
    if (row.kind == SettingKind::Slider) value = std::clamp(value, 0, std::max(0, LayoutSliderStops(row.id) - 1));
    row.run(p, value, SliderCommit::Release, untold);
  }
}

}  // namespace corvane
