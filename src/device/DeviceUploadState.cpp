/*
 * Two adjustments of the upload state's shadow. The first makes the shadow differ from what it
 * held, so each compared group is sent again. The second puts back groups whose change is still
 * pending after a rebuild.
 */
#include "device/DeviceUploadState.h"

namespace corvane {
namespace {

template <typename Block>
void Invert(Block& block) {
  // Bitwise NOT makes every byte differ from its old value (0x05 becomes 0xFA), so no block can
  // still equal what the shadow held before.
  for (auto& b : block) b = static_cast<std::uint8_t>(~b);
}

}  // namespace

void ForgetWhatTheMouseHolds(DeviceUploadState& state) {
  DeviceShadow& s = state.Shadow;
  Invert(s.Buttons);
  Invert(s.Dpi);
  Invert(s.Colours);
  s.Polling = static_cast<std::uint8_t>(~s.Polling);
  s.Lift = static_cast<std::uint8_t>(~s.Lift);
  s.Debounce = static_cast<std::uint8_t>(~s.Debounce);
  Invert(s.Lighting);
  Invert(s.Power);
  Invert(s.SensorOptions);
  // A slot the profile leaves empty is not rewritten; every used slot is.
  s.ClearMacros();
  state.Dirty.ButtonsDirty = 1;
  state.Dirty.PerformanceDirty = 1;
  state.Dirty.PowerDirty = 1;
  state.Dirty.SensorOptionsDirty = 1;
}

void KeepShadowOfPendingGroups(const DeviceShadow& before, DeviceUploadState& state) {
  DeviceShadow& shadow = state.Shadow;
  const DeviceDirtyFlags& dirty = state.Dirty;
  if (dirty.ButtonsDirty) {
    shadow.Buttons = before.Buttons;
    // Macros belong to the buttons group, so both are restored together.
    shadow.Macros = before.Macros;
  }
  if (dirty.PerformanceDirty) {
    shadow.Dpi = before.Dpi;
    shadow.Colours = before.Colours;
    shadow.Polling = before.Polling;
    shadow.Lift = before.Lift;
    shadow.Debounce = before.Debounce;
    shadow.Lighting = before.Lighting;
  }
  if (dirty.PowerDirty) shadow.Power = before.Power;
  if (dirty.MotionWakeupDirty) shadow.MotionWakeup = before.MotionWakeup;
  if (dirty.SensorOptionsDirty) shadow.SensorOptions = before.SensorOptions;
}

}  // namespace corvane
