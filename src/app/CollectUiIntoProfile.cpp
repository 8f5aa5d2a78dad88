/*
 * Copies the main window's control states into a ProfileRecord. Check boxes become 0/1 flags,
 * radio choices become 0/1 or 1/2 values, slider stops become values, and the DPI enable boxes
 * become one bit mask. A control the window does not have is skipped and leaves that field of the
 * record unchanged, except the key debounce, which then gets a fixed default.
 */
#include "app/CollectUiIntoProfile.h"

#include <algorithm>

#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgControlAccess.h"
#include "app/CCorvaneDlgControls.h"
#include "settings/ProfileTable.h"
#include "skin/CCheckButton.h"
#include "skin/CDlgBase.h"
#include "skin/CPowerManageButton.h"
#include "skin/CRadioButton.h"
#include "skin/CSliderControl.h"
#include "skin/GuiState.h"

namespace corvane {

using namespace mainwnd;

namespace {

// The key debounce when the window has no debounce slider.
constexpr int kDefaultDebounceMs = 12;


const CSliderControl* Slider(const CDlgBase& dlg, unsigned id) { return Find<CSliderControl>(dlg, id); }

}  // namespace

void CollectUiIntoProfile(const CDlgBase& dlg, const GuiState& gui, ProfileRecord& p) {
  p.SetScrollWheelPageEnable(RadioChosen(dlg, gui, kScrollPage) ? 1 : 0);

  p.SetMoveLightingOnOffMode(Checked(dlg, kMoveLighting) ? 1 : 0);
  p.SetMotionWakeup(Checked(dlg, kMotionWakeup) ? 1 : 0);
  p.SetAngleSnap(Checked(dlg, kAngleSnap) ? 1 : 0);
  p.SetMotionSync(Checked(dlg, kMotionSync) ? 1 : 0);
  p.SetRippleControl(Checked(dlg, kRippleControl) ? 1 : 0);

  if (const auto* dial = Find<CPowerManageButton>(dlg, kPowerDial))
    p.SetPowerDownTime(MinutesOfDialLevel(dial->Level()));
  // When the window has both a power dial and a sleep slider, the slider's value is the one kept,
  // because it is written second. The stored value is the stop plus one, so stop 0 stores 1.
  if (const auto* s = Slider(dlg, kSleepSlider)) p.SetPowerDownTime(s->CurrentStop() + 1);
  if (const auto* s = Slider(dlg, kLightsOffSlider)) p.SetRgbOffTime(s->CurrentStop() + 1);

  if (const auto* s = Slider(dlg, kScrollSpeed)) p.SetScrollWheelSpeed(s->CurrentStop());
  if (const auto* s = Slider(dlg, kTiltSpeed)) p.SetTiltSpeed(s->CurrentStop());
  if (const auto* s = Slider(dlg, kPointerSpeed)) p.SetPointerSpeed(s->CurrentStop());
  if (const auto* s = Slider(dlg, kDoubleClickSpeed)) p.SetDoubleClickSpeed(s->CurrentStop());

  std::uint8_t enabled = 0;
  // The enable boxes have consecutive ids from kDpiEnableFirst, and box k sets bit k. For example,
  // boxes 0 and 2 checked give 0b101 = 5, and no box checked gives 0.
  for (int k = 0; k < kDpiLevelCount; ++k)
    if (Checked(dlg, kDpiEnableFirst + static_cast<unsigned>(k))) enabled |= static_cast<std::uint8_t>(1u << k);
  p.DPIOffOnFlag = enabled;

  // Speed, brightness and direction are filed under the lighting mode the record already holds.
  // Nothing here changes that mode, so it must be set before this call.
  const std::size_t mode = p.Lighting1ModeValue[0];
  if (const auto* s = Slider(dlg, kLightingSpeed)) SetSharedLightingValue(p.Lighting1Speed, mode, s->CurrentStop());
  if (const auto* s = Slider(dlg, kLightingBrightness)) SetSharedLightingValue(p.Lighting1Brightness, mode, s->CurrentStop());
  // The direction is written even when no lighting slider exists. With no forward radio chosen it
  // is 0.
  SetSharedLightingValue(p.Lighting1Direction, mode, RadioChosen(dlg, gui, kLightingForward) ? 1 : 0);

  p.SetAccelerationEnable(Checked(dlg, kAcceleration) ? 1 : 0);
  // Any state other than the low radio being chosen, including a window without it, stores 2.
  p.SetLiftDetectionHeight(RadioChosen(dlg, gui, kLiftLow) ? 1 : 2);
  const auto* debounce = Slider(dlg, kDebounceSlider);
  p.SetKeyDebounce(debounce ? debounce->CurrentStop() : kDefaultDebounceMs);
}

}  // namespace corvane
