// The DPI section's dialogs: a level's colour button opens the palette and its value field
// the DPI value dialog. The enable checks, bars and level radios are rows of the settings
// table (CCorvaneDlgSettingRows.cpp).
#include <span>

#include "app/CCorvaneDlg.h"
#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgLayout.h"
#include "dialogs/CColorPaletteDlg.h"
#include "dialogs/CDPIValueSettingDlg.h"
#include "dialogs/CDPIValueSyncSettingDlg.h"
#include "settings/SettingsCommands.h"

namespace corvane {

using namespace mainwnd;

namespace {

// The level k of a row control, or -1 when id is not of that row.
int LevelOf(unsigned id, unsigned first) {
  return id >= first && id < first + kDpiLevelCount ? static_cast<int>(id - first) : -1;
}

}  // namespace

bool CCorvaneDlg::OnDpiCommand(unsigned msg, LPARAM lParam) {
  if (const int k = LevelOf(msg, kDpiColourFirst); k >= 0) {
    if (lParam == kNotifyClick) OpenDpiColourDialog(k);
    return true;
  }
  if (const int k = LevelOf(msg, kDpiValueFirst); k >= 0) {
    if (lParam == kNotifyClick) OpenDpiValueDialog(k);
    return true;
  }
  return false;
}

void CCorvaneDlg::OpenDpiValueDialog(int level) {
  const DpiStepTables& dpi = App().Dpi;
  if (dpi.DpiStepCount <= 0) return;
  const auto k = static_cast<std::size_t>(level);
  ProfileRecord& p = CurrentProfile();
  DpiLevelSteps steps{p.XYSettingX[k], p.XYSettingY[k]};
  const std::span<const std::int32_t> table(dpi.DpiStepDisplay);
  int result = IDCANCEL;
  if (dpi.SeparateXYDpi) {
    CDPIValueSyncSettingDlg dlg(Gui(), this, table, dpi.DpiStepCount, steps);
    result = dlg.DoModal();
  } else {
    CDPIValueSettingDlg dlg(Gui(), this, table, dpi.DpiStepCount, steps);
    result = dlg.DoModal();
  }
  if (result != IDOK) return;
  CommandEffect effect = SetDpiValue(p, level, steps.X, steps.Y, upload_.Dirty);
  effect.RefreshView = true;
  RunCommandEffect(effect);
}

void CCorvaneDlg::OpenDpiColourDialog(int level) {
  CColorPaletteDlg dlg(Gui(), this, CurrentProfile(), upload_.Dirty, CColorPaletteDlg::Target::DpiLevel, level, 0);
  // The palette ran the colour command itself; the level's button shows its choice.
  if (dlg.DoModal() == IDOK) RunCommandEffect({.ScheduleApply = true, .RefreshView = true});
}

}  // namespace corvane
