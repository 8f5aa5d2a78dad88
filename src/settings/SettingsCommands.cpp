/*
 * Turns main-window settings actions into changes on the current profile or settings store, each
 * reporting back through a CommandEffect. Each command checks its argument, writes the profile
 * record, raises the dirty flag of one device group and returns whether it was refused, whether an
 * apply should be scheduled and whether the view should redraw. Slider commands use Slide, which
 * marks the group dirty on every move but asks for an apply only when the slider is released.
 * Lighting commands all act on the mode in Lighting1ModeValue[0], so SetLightingMode decides which
 * per-mode tables later speed, colour and slot commands write.
 */
#include "settings/SettingsCommands.h"

#include <algorithm>
#include <array>

#include "lang/LanguageEntries.h"
#include "lang/LanguageTable.h"
#include "settings/PollingRateTable.h"
#include "settings/ProfileTable.h"
#include "settings/SettingsStore.h"

namespace corvane {

namespace {

// The popup offers only the first four entries of kPollingRates, fewer than the radio buttons
// accept.
constexpr int kPollingPopupItems = 4;

// Every other field of the effect keeps its default, so a refusal schedules nothing and redraws
// nothing.
CommandEffect Refused() {
  CommandEffect e;
  e.Refused = true;
  return e;
}

// Any flag value set to 1 marks the group for upload; refresh is asked for when the change alters
// what other controls show.
CommandEffect Schedule(int& flag, bool refresh = false) {
  flag = 1;
  CommandEffect e;
  e.ScheduleApply = true;
  e.RefreshView = refresh;
  return e;
}

// The flag is set on every move, so a drag still marks the group dirty, but only
// SliderCommit::Release asks for an apply.
CommandEffect Slide(int& flag, SliderCommit commit) {
  flag = 1;
  CommandEffect e;
  e.ScheduleApply = commit == SliderCommit::Release;
  return e;
}

bool ValidLevel(int level) { return level >= 0 && level < kDpiLevelCount; }

// The current mode's entry and the shared ones take the value; false for a mode past
// the per-mode tables.
bool SetPerMode(ProfileRecord& p, std::array<std::uint8_t, kLightingModeCount>& table, int value) {
  // The first byte of Lighting1ModeValue is the current mode; checking it against the table size
  // keeps a mode past the per-mode tables from indexing out of range.
  const std::size_t mode = p.Lighting1ModeValue[0];
  if (mode >= table.size()) return false;
  SetSharedLightingValue(table, mode, value);
  return true;
}

// Which modes keep a minimum of selected colour slots, and the text of the refusal.
struct SlotMinimum {
  int Mode;
  int FirstSlot;
  int LastSlot;
  int RefusedAtCount;  // deselecting is refused with exactly this many selected; -1: always
  int Text;
};

constexpr std::array<SlotMinimum, 4> kSlotMinimums{{
    {6, 0, 9, -1, kTextNeedOneColour},
    {3, 0, 6, 1, kTextNeedOneColour},
    {8, 0, 1, 1, kTextNeedOneColour},
    {5, 0, 7, 2, kTextNeedTwoColours},
}};

}  // namespace

CommandEffect SetDpiLevelEnabled(ProfileRecord& p, int level, bool enabled, DeviceDirtyFlags& dirty) {
  if (!ValidLevel(level)) return Refused();
  // One bit per level: level 2 gives mask 0b100.
  const auto bit = static_cast<std::uint8_t>(1u << level);
  const std::uint8_t previous = p.DPIOffOnFlag;
  // Asking for the state the level already has returns an empty effect: nothing is scheduled or
  // redrawn.
  if (((previous & bit) != 0) == enabled) return {};
  // The only enabled level stays enabled.
  if (!enabled && previous == bit) return Refused();
  // The search reads the old mask, cycling upward from the next level. With levels 0, 1 and 3
  // enabled and level 1 switched off, step 1 finds level 2 clear and step 2 makes level 3 current.
  if (!enabled && level == p.CurrentDPILevel) {
    for (int step = 1; step <= kDpiLevelCount; ++step) {
      const int k = (level + step) % kDpiLevelCount;
      if ((previous >> k) & 1) {
        p.CurrentDPILevel = static_cast<std::uint8_t>(k);
        break;
      }
    }
  }
  p.DPIOffOnFlag = enabled ? static_cast<std::uint8_t>(previous | bit) : static_cast<std::uint8_t>(previous & ~bit);
  // Redraw, since the enabled marks and possibly the current level have changed.
  return Schedule(dirty.PerformanceDirty, true);
}

CommandEffect SetDpiLevelColour(ProfileRecord& p, int level, std::uint32_t colour, DeviceDirtyFlags& dirty) {
  if (!ValidLevel(level)) return Refused();
  // Only the low 24 bits are kept: 0xFF123456 is stored as 0x123456.
  p.DPILevelIndication[static_cast<std::size_t>(level)] = colour & 0xFFFFFF;
  return Schedule(dirty.PerformanceDirty);
}

CommandEffect SetDpiSliderStep(ProfileRecord& p, int level, int step, SliderCommit commit, DeviceDirtyFlags& dirty) {
  // The upper bound keeps the step within the uint16_t the record stores.
  if (!ValidLevel(level) || step < 0 || step > 0xFFFF) return Refused();
  // The bar moves one resolution. A level whose X and Y were the same keeps them the same;
  // one the DPI dialog set apart moves X only.
  const auto k = static_cast<std::size_t>(level);
  // Compared before X is overwritten: X = Y = 800 moved to 1600 sets both, while X = 800, Y = 400
  // gives X = 1600, Y = 400.
  const bool together = p.XYSettingX[k] == p.XYSettingY[k];
  p.XYSettingX[k] = static_cast<std::uint16_t>(step);
  if (together) p.XYSettingY[k] = static_cast<std::uint16_t>(step);
  return Slide(dirty.PerformanceDirty, commit);
}

CommandEffect SetDpiValue(ProfileRecord& p, int level, int xStep, int yStep, DeviceDirtyFlags& dirty) {
  if (!ValidLevel(level) || xStep < 0 || yStep < 0 || xStep > 0xFFFF || yStep > 0xFFFF) return Refused();
  p.XYSettingX[static_cast<std::size_t>(level)] = static_cast<std::uint16_t>(xStep);
  p.XYSettingY[static_cast<std::size_t>(level)] = static_cast<std::uint16_t>(yStep);
  return Schedule(dirty.PerformanceDirty);
}

CommandEffect SelectDpiLevel(ProfileRecord& p, int level, DeviceDirtyFlags& dirty) {
  if (!ValidLevel(level)) return Refused();
  // Choosing the level that is already current returns an empty effect, with no apply.
  if (level == p.CurrentDPILevel) return {};
  p.CurrentDPILevel = static_cast<std::uint8_t>(level);
  return Schedule(dirty.PerformanceDirty, true);
}

CommandEffect SetLightingMode(ProfileRecord& p, const LanguageTable& language, int mode, DeviceDirtyFlags& dirty) {
  if (mode < 0 || mode > 7) return Refused();
  // Mode 0 takes the "off" text; mode m from 1 to 7 takes kTextLightingFirst + m - 1, so mode 3
  // uses kTextLightingFirst + 2.
  p.SetLighting1Name(language.Text(mode == 0 ? kTextLightingOff : kTextLightingFirst + mode - 1));
  // The other two bytes of the mode value are reset to zero.
  p.Lighting1ModeValue = {static_cast<std::uint8_t>(mode), 0, 0};
  return Schedule(dirty.PerformanceDirty, true);
}

CommandEffect SetLightingSpeed(ProfileRecord& p, int position, SliderCommit commit, DeviceDirtyFlags& dirty) {
  // The range is checked first, so short-circuiting keeps an out-of-range position from ever being
  // written.
  if (position < 0 || position > 0xFF || !SetPerMode(p, p.Lighting1Speed, position)) return Refused();
  return Slide(dirty.PerformanceDirty, commit);
}

CommandEffect SetLightingBrightness(ProfileRecord& p, int position, SliderCommit commit, DeviceDirtyFlags& dirty) {
  if (position < 0 || position > 0xFF || !SetPerMode(p, p.Lighting1Brightness, position)) return Refused();
  return Slide(dirty.PerformanceDirty, commit);
}

CommandEffect SetLightingDirection(ProfileRecord& p, int direction, DeviceDirtyFlags& dirty) {
  // Any nonzero direction is stored as 1.
  if (!SetPerMode(p, p.Lighting1Direction, direction != 0 ? 1 : 0)) return Refused();
  return Schedule(dirty.PerformanceDirty);
}

CommandEffect SetLightingColour(ProfileRecord& p, int slot, std::uint32_t colour, DeviceDirtyFlags& dirty) {
  const std::size_t mode = p.Lighting1ModeValue[0];
  // The colour goes to the current mode's row of the palette; a mode past the tables is refused.
  if (slot < 0 || slot >= kLightingSlotCount || mode >= kLightingModeCount) return Refused();
  p.Lighting1FixedColor[mode][static_cast<std::size_t>(slot)] = colour & 0xFFFFFF;
  return Schedule(dirty.PerformanceDirty);
}

CommandEffect ToggleLightingSlot(ProfileRecord& p, int slot, DeviceDirtyFlags& dirty) {
  const std::size_t mode = p.Lighting1ModeValue[0];
  if (slot < 0 || slot >= kLightingSlotCount || mode >= kLightingModeCount) return Refused();
  auto& selected = p.Lighting1ColorSelected[mode];
  std::uint8_t& s = selected[static_cast<std::size_t>(slot)];
  // Only deselecting is checked against the minimums; selecting a slot is always allowed.
  if (s) {
    for (const auto& rule : kSlotMinimums) {
      if (rule.Mode != static_cast<int>(mode)) continue;
      // The slot about to be cleared is still counted, so RefusedAtCount is the count before the
      // change.
      const auto count = std::count_if(selected.begin() + rule.FirstSlot, selected.begin() + rule.LastSlot + 1,
                                       [](std::uint8_t v) { return v != 0; });
      if (rule.RefusedAtCount < 0 || count == rule.RefusedAtCount) {
        CommandEffect e = Refused();
        // The caller receives the text id to show with the refusal.
        e.AttentionText = rule.Text;
        return e;
      }
    }
  }
  s = s ? 0 : 1;
  return Schedule(dirty.PerformanceDirty);
}

CommandEffect SetPollingRate(ProfileRecord& p, int index, DeviceDirtyFlags& dirty) {
  if (index < 0 || index >= static_cast<int>(kPollingRates.size())) return Refused();
  // Name and value are stored together; the value's two trailing bytes are zeroed.
  p.SetPollingRateName(kPollingRates[static_cast<std::size_t>(index)].ChoiceName);
  p.PollingRateValue = {static_cast<std::uint8_t>(index), 0, 0};
  return Schedule(dirty.PerformanceDirty, true);
}

// Stores exactly as SetPollingRate does but raises no dirty flag and returns an empty effect, so
// nothing is uploaded or redrawn.
CommandEffect SetPollingRateFromPopup(ProfileRecord& p, int index) {
  if (index < 0 || index >= kPollingPopupItems) return Refused();
  p.SetPollingRateName(kPollingRates[static_cast<std::size_t>(index)].ChoiceName);
  p.PollingRateValue = {static_cast<std::uint8_t>(index), 0, 0};
  return {};
}

CommandEffect SetLiftOff(ProfileRecord& p, int height, DeviceDirtyFlags& dirty) {
  // Any height other than 1, such as 0 or 3, is stored as 2.
  p.SetLiftDetectionHeight(height == 1 ? 1 : 2);
  return Schedule(dirty.PerformanceDirty);
}

CommandEffect SetKeyDebounce(ProfileRecord& p, int ms, SliderCommit commit, DeviceDirtyFlags& dirty) {
  // No range check is made here; the value goes straight to the record's setter.
  p.SetKeyDebounce(ms);
  return Slide(dirty.PerformanceDirty, commit);
}

CommandEffect SetSensorOption(ProfileRecord& p, SensorOption option, bool on, DeviceDirtyFlags& dirty) {
  switch (option) {
    case SensorOption::AngleSnap: p.SetAngleSnap(on); break;
    case SensorOption::MotionSync: p.SetMotionSync(on); break;
    case SensorOption::RippleControl: p.SetRippleControl(on); break;
  }
  // All three options share one dirty flag and always ask for a redraw.
  return Schedule(dirty.SensorOptionsDirty, true);
}

CommandEffect SetPowerDownTime(ProfileRecord& p, int minutes, SliderCommit commit, DeviceDirtyFlags& dirty) {
  p.SetPowerDownTime(minutes);
  return Slide(dirty.PowerDirty, commit);
}

CommandEffect SetRgbOffTime(ProfileRecord& p, int minutes, SliderCommit commit, DeviceDirtyFlags& dirty) {
  p.SetRgbOffTime(minutes);
  return Slide(dirty.PowerDirty, commit);
}

CommandEffect SetMoveLighting(ProfileRecord& p, bool on, DeviceDirtyFlags& dirty) {
  p.SetMoveLightingOnOffMode(on ? 1 : 0);
  return Schedule(dirty.PowerDirty, true);
}

CommandEffect SetMotionWakeup(ProfileRecord& p, bool on, DeviceDirtyFlags& dirty) {
  p.SetMotionWakeup(on ? 1 : 0);
  return Schedule(dirty.MotionWakeupDirty, true);
}

CommandEffect SetPointerSetting(ProfileRecord& p, PointerSetting setting, int value, SliderCommit commit,
                                DeviceDirtyFlags& dirty) {
  switch (setting) {
    case PointerSetting::ScrollWheelSpeed: p.SetScrollWheelSpeed(value); break;
    case PointerSetting::PointerSpeed: p.SetPointerSpeed(value); break;
    case PointerSetting::DoubleClickSpeed: p.SetDoubleClickSpeed(value); break;
    case PointerSetting::TiltSpeed: p.SetTiltSpeed(value); break;
    // Acceleration is an on/off switch: it applies at once, whatever commit says.
    case PointerSetting::Acceleration: p.SetAccelerationEnable(value); return Schedule(dirty.PointerSettingsDirty);
    case PointerSetting::ScrollByPage:
      // Scrolling by page disables the wheel-speed slider: the window redraws.
      p.SetScrollWheelPageEnable(value);
      return Schedule(dirty.PointerSettingsDirty, true);
  }
  // The four speed settings reach here and follow slider commit rules.
  return Slide(dirty.PointerSettingsDirty, commit);
}

CommandEffect SelectProfile(SettingsStore& ctx, int slot, DeviceDirtyFlags& dirty) {
  if (slot < 0 || slot >= kProfileCount) return Refused();
  // Both the stored configuration and the store's index move to the new slot.
  ctx.Config.SetCurrentProfile(slot);
  ctx.CurrentProfileIndex = slot;
  // Buttons are marked too, so the whole profile is uploaded, not only performance settings.
  dirty.ButtonsDirty = 1;
  return Schedule(dirty.PerformanceDirty, true);
}

// Only raises flags and schedules nothing itself; the caller starts the upload.
void RequestFullApply(DeviceDirtyFlags& dirty) {
  dirty.ButtonsDirty = 1;
  dirty.PerformanceDirty = 1;
}

}  // namespace corvane
