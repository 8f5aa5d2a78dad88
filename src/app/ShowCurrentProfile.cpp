// Every control of the main window set from the configuration and the current profile.
#include <algorithm>
#include <string>

#include <QString>

#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgControlAccess.h"
#include "app/CCorvaneDlgControls.h"
#include "app/CCorvaneDlgSettingRows.h"
#include "app/CCorvaneDlgLayout.h"
#include "dialogs/CColorPaletteDlg.h"
#include "lang/LanguageEntries.h"
#include "session/AppContext.h"
#include "settings/PollingRateTable.h"
#include "skin/CCheckButton.h"
#include "skin/CColorSelectButton.h"
#include "skin/CColorSelectCheckButton.h"
#include "skin/CComboButton.h"
#include "skin/CDPIRadioButton.h"
#include "skin/CDlgBase.h"
#include "skin/CPowerManageButton.h"
#include "skin/CRadioButton.h"
#include "skin/CSliderControl.h"
#include "skin/CTabControl.h"
#include "skin/CVerticalSliderControl.h"
#include "skin/GuiState.h"
#include "skin/SkinScaling.h"

namespace corvane {

using namespace mainwnd;

namespace {

// Where the tab of show-list position i sits: the first tab's rectangle, one row down
// per position.
constexpr int kTabTop = 96;
constexpr int kTabPitch = 36;
constexpr int kTabLeft = 16, kTabRight = 196, kTabHeight = 30;
// The profile buttons below the tabs: two rows of two.
constexpr int kButtonGap = 6, kButtonPitch = 30, kButtonHeight = 24;

std::u16string Number(long n) { return QString::number(n).toStdU16String(); }

void ShowTabs(CDlgBase& dlg, const AppContext& app, GuiState& gui, int current) {
  for (int slot = 0; slot < kProfileCount; ++slot)
    if (CControlBase* tab = dlg.FindControl(kProfileTabFirst + static_cast<unsigned>(slot))) tab->SetVisible(false);
  const int shown = app.Config.ShownPositions();
  for (int pos = 0; pos < shown; ++pos) {
    const int slot = app.Config.GetProfileShowList(pos);
    if (slot < 0 || slot >= kProfileCount) continue;
    CControlBase* tab = dlg.FindControl(kProfileTabFirst + static_cast<unsigned>(slot));
    if (!tab) continue;
    const int top = kTabTop + pos * kTabPitch;
    const CRect r = ScaledRect(gui.SkinScale, 0, 0, kTabLeft, top, kTabRight, top + kTabHeight);
    tab->SetRect(r.left, r.top, r.right, r.bottom);
    tab->SetText(app.Profiles[slot].ProfileName());
    tab->SetVisible(true);
  }
  // The profile buttons follow the last tab, so fewer profiles leave no hole in the
  // column (with five they stand where the layout puts them).
  const struct {
    unsigned id;
    int row, left, right;
  } buttons[] = {{kProfileRename, 0, 16, 102}, {kProfileImport, 0, 110, 196},
                 {kProfileExport, 1, 16, 102}, {kProfileAdd, 1, 110, 196}};
  const int buttonsTop = kTabTop + shown * kTabPitch + kButtonGap;
  for (const auto& b : buttons) {
    CControlBase* c = dlg.FindControl(b.id);
    if (!c) continue;
    const int top = buttonsTop + b.row * kButtonPitch;
    const CRect r = ScaledRect(gui.SkinScale, 0, 0, b.left, top, b.right, top + kButtonHeight);
    c->SetRect(r.left, r.top, r.right, r.bottom);
  }
  gui.ProfileTabIndex = current;
}

void ShowButtons(CDlgBase& dlg, const ProfileRecord& p) {
  for (int i = 0; i < kButtonCount; ++i)
    if (auto* combo = Find<CComboButton>(dlg, kButtonComboFirst + static_cast<unsigned>(i))) {
      combo->SetValueText(p.Buttons[static_cast<std::size_t>(i)].Name);
      combo->SetPopupOpen(false);
    }
}

}  // namespace

std::u16string DpiLevelCaption(const DpiStepTables& dpi, const ProfileRecord& p, int level) {
  const auto k = static_cast<std::size_t>(level);
  const int x = DpiOfStep(dpi, p.XYSettingX[k]);
  const int y = DpiOfStep(dpi, p.XYSettingY[k]);
  return x == y ? Number(x) : Number(x) + u"\u00D7" + Number(y);
}

namespace {

void ShowDpi(CDlgBase& dlg, const AppContext& app, const ProfileRecord& p) {
  for (int k = 0; k < kDpiLevelCount; ++k) {
    const auto uk = static_cast<unsigned>(k);
    const int dpi = DpiOfStep(app.Dpi, p.XYSettingX[uk]);
    if (auto* radio = Find<CDPIRadioButton>(dlg, kDpiRadioFirst + uk)) radio->SetDpiValue(dpi / kDpiPerDisplayUnit);
    SetText(dlg, kDpiValueFirst + uk, DpiLevelCaption(app.Dpi, p, k));
    if (auto* colour = Find<CColorSelectButton>(dlg, kDpiColourFirst + uk)) colour->SetColor(p.DPILevelIndication[uk]);
  }
}

void ShowLighting(CDlgBase& dlg, const ProfileRecord& p) {
  const std::size_t m = std::min<std::size_t>(p.Lighting1ModeValue[0], kLightingModeCount - 1);
  // The colour slots are shown in the effects whose colours the palette sets, so that a
  // picked colour is what the slot shows afterwards; the other effects have no colours
  // the user can choose.
  const bool slotsShown = std::find(kPaletteLightingEffects.begin(), kPaletteLightingEffects.end(),
                                    static_cast<int>(p.Lighting1ModeValue[0])) != kPaletteLightingEffects.end();
  CControlBase* caption = dlg.FindControl(kLightingSlotsCaption);
  const bool rowChanged = caption && caption->Shown() != slotsShown;
  if (caption) caption->SetShow(slotsShown);
  for (int j = 0; j < 8; ++j)
    if (auto* slot = Find<CColorSelectCheckButton>(dlg, kLightingSlotFirst + static_cast<unsigned>(j))) {
      slot->SetColor(p.Lighting1FixedColor[m][static_cast<std::size_t>(j)]);
      slot->SetChecked(p.Lighting1ColorSelected[m][static_cast<std::size_t>(j)] ? 1 : 0);
      slot->SetShow(slotsShown);
    }
  // The sections below move up or down with the colour row.
  if (rowChanged) ApplySectionStates(dlg, SectionOpenStates(dlg));
}


// One control of the settings table (the level's, in a per-level row) showing the value
// its row reads from the profile.
void ShowSettingRow(CDlgBase& dlg, const AppContext& app, GuiState& gui, const ProfileRecord& p,
                    const SettingRow& row, int level) {
  const int value = row.shown(p, level);
  const unsigned id = row.id + static_cast<unsigned>(level);
  switch (row.kind) {
    case SettingKind::Check:
      SetChecked(dlg, id, value != 0);
      break;
    case SettingKind::Choice:
      if (value >= 0 && value < row.choices)
        ChooseRadio(dlg, gui, row.id + static_cast<unsigned>(value) * row.step);
      else
        gui.RadioSelection &= ~RadioBitOf(dlg, row.id).groupMask;
      break;
    case SettingKind::Slider:
      if (auto* bar = Find<CVerticalSliderControl>(dlg, id)) {
        // The DPI bars follow the sensor's ladder, which a sensor change replaces.
        bar->SetStopCount(app.Dpi.DpiStepCount);
        bar->SetValue(std::clamp(value, 0, std::max(0, app.Dpi.DpiStepCount - 1)));
      } else {
        SetSlider(dlg, id, value);
      }
      break;
    case SettingKind::Level:
      // A stored level beyond the eight counts as level 0, as everywhere a level is looked up.
      gui.DpiRadioSelection = SelectDpiLevels(gui.DpiRadioSelection, value >= 0 && value < row.choices ? value : 0);
      break;
    case SettingKind::List:
      if (auto* combo = Find<CComboButton>(dlg, id)) combo->SetValueText(row.list.text(app.Language, p));
      break;
    case SettingKind::Dial:
      if (auto* dial = Find<CPowerManageButton>(dlg, id)) {
        dial->SetLevel(DialLevelOfMinutes(value));
        dial->SetText(Number(value));
      }
      break;
  }
  if (row.label) SetText(dlg, row.label, row.labelText(app.Language, value));
}

void ShowSettingRows(CDlgBase& dlg, const AppContext& app, GuiState& gui, const ProfileRecord& p) {
  for (const SettingRow& row : SettingRows())
    for (int level = 0; level < row.levels; ++level) ShowSettingRow(dlg, app, gui, p, row, level);
  // Scrolling by page leaves the wheel speed without meaning.
  if (CControlBase* scroll = dlg.FindControl(kScrollSpeed))
    scroll->SetDisabled(p.SettingNumber(kSettingScrollWheelPageEnable) == 1);
}

}  // namespace

void ShowCurrentProfile(CDlgBase& dlg, AppContext& app, GuiState& gui) {
  // The profile the commands edit (CurrentProfile); the view only reads it.
  const int current = app.Config.CurrentProfileSlot();
  const ProfileRecord& p = app.Profiles[current];
  ShowTabs(dlg, app, gui, current);
  ShowButtons(dlg, p);
  ShowDpi(dlg, app, p);
  ShowLighting(dlg, p);
  ShowSettingRows(dlg, app, gui, p);
  dlg.update();
}

}  // namespace corvane
