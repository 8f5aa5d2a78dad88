// The lighting section: the effect drop-down, speed and brightness with their labels,
// the direction radios and the colour slots, whose double click opens the palette.
#include "app/CCorvaneDlg.h"
#include "app/CCorvaneDlgCommands.h"
#include "app/CCorvaneDlgControlAccess.h"
#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgLayout.h"
#include "app/SettingsSliderReport.h"
#include "base/TextUtil.h"
#include "dialogs/CColorPaletteDlg.h"
#include "settings/SettingsCommands.h"
#include "skin/CRadioButton.h"
#include "skin/CWndPopup.h"
#include "widgets/CComboLightingPopup.h"

namespace corvane {

using namespace mainwnd;

namespace {

constexpr int kShownSlots = 8;

}  // namespace

bool CCorvaneDlg::OnLightingCommand(unsigned msg, WPARAM wParam, LPARAM lParam) {
  ProfileRecord& p = CurrentProfile();
  DeviceDirtyFlags& dirty = upload_.Dirty;
  if (msg >= kLightingSlotFirst && msg < kLightingSlotFirst + kShownSlots) {
    // A single click changes nothing; a double click opens the palette for the slot.
    if (lParam == kNotifyDoubleClick) OpenLightingColourDialog(static_cast<int>(msg - kLightingSlotFirst));
    return true;
  }
  switch (msg) {
    case kLightingModeMessage:
      if (lParam == kNotifyClick && wParam == kLightingMode)
        OpenComboPopup(new CComboLightingPopup(Gui()), kLightingMode, kMsgLightingChoice, kMsgLightingListGone);
      return true;
    case kMsgLightingChoice: {
      CloseComboPopup(kLightingMode);
      if (const auto* choice = reinterpret_cast<const PopupSelection*>(lParam))
        RunCommandEffect(SetLightingMode(p, App().Language, choice->value[0], dirty));
      return true;
    }
    case kMsgLightingListGone:
      CloseComboPopup(kLightingMode);
      return true;
    default:
      return false;
  }
}

void CCorvaneDlg::OpenLightingColourDialog(int slot) {
  ProfileRecord& p = CurrentProfile();
  CColorPaletteDlg dlg(Gui(), this, p, upload_.Dirty, CColorPaletteDlg::Target::LightingSlot, p.Lighting1ModeValue[0],
                       slot);
  if (dlg.DoModal() != IDOK) return;
  ShowCurrentProfile(*this, App(), Gui());
  ScheduleApply();
}

}  // namespace corvane
