// The lighting section's colour slots, whose double click opens the palette. The effect
// list, speed, brightness and direction are rows of the settings table.
#include "app/CCorvaneDlg.h"
#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgLayout.h"
#include "dialogs/CColorPaletteDlg.h"

namespace corvane {

using namespace mainwnd;

namespace {

constexpr int kShownSlots = 8;

}  // namespace

bool CCorvaneDlg::OnLightingCommand(unsigned msg, LPARAM lParam) {
  if (msg < kLightingSlotFirst || msg >= kLightingSlotFirst + kShownSlots) return false;
  // A single click changes nothing; a double click opens the palette for the slot.
  if (lParam == kNotifyDoubleClick) OpenLightingColourDialog(static_cast<int>(msg - kLightingSlotFirst));
  return true;
}

void CCorvaneDlg::OpenLightingColourDialog(int slot) {
  ProfileRecord& p = CurrentProfile();
  CColorPaletteDlg dlg(Gui(), this, p, upload_.Dirty, CColorPaletteDlg::Target::LightingSlot, p.Lighting1ModeValue[0],
                       slot);
  // The palette ran the colour command itself; the slot shows its choice.
  if (dlg.DoModal() == IDOK) RunCommandEffect({.ScheduleApply = true, .RefreshView = true});
}

}  // namespace corvane
