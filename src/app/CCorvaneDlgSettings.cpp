// The settings sections of the main window: the group's dispatch, what every settings
// command asks of the window afterwards, a slider released outside itself, and the
// polling-rate, lift-off, debounce, sensor, power and pointer controls. Each control
// calls the same settings command as corvanectl set; the DPI and lighting controls are
// in files of their own.
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/CCorvaneDlg.h"
#include "app/CCorvaneDlgCommands.h"
#include "app/CCorvaneDlgSettingRows.h"
#include "app/CCorvaneDlgControlAccess.h"
#include "app/CCorvaneDlgControls.h"
#include "session/ApplyToDevice.h"
#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgLayout.h"
#include "app/SettingsSliderReport.h"
#include "base/TextUtil.h"
#include "lang/LanguageEntries.h"
#include "settings/SettingsCommands.h"
#include "skin/CCheckButton.h"
#include "skin/CComboButton.h"
#include "skin/CPowerManageButton.h"
#include "skin/CRadioButton.h"
#include "skin/CSliderControl.h"
#include "skin/CVerticalSliderControl.h"
#include "skin/CWndPopup.h"

namespace corvane {

using namespace mainwnd;

namespace {



// Tells the window when a mouse button came up, after the window has handled it.
class SliderReleaseWatch : public QObject {
 public:
  explicit SliderReleaseWatch(CCorvaneDlg* dlg) : QObject(dlg), dlg_(dlg) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(0, dlg_, [dlg = dlg_] { dlg->OnMouseButtonUpForSliders(); });
    return false;
  }

 private:
  CCorvaneDlg* dlg_;
};

bool IsSlider(const CControlBase* c) {
  return dynamic_cast<const CSliderControl*>(c) || dynamic_cast<const CVerticalSliderControl*>(c);
}

}  // namespace

ProfileRecord& CCorvaneDlg::CurrentProfile() { return corvane::CurrentProfile(App()); }

void CCorvaneDlg::OpenComboPopup(CWndPopup* popup, unsigned comboId, unsigned resultMessage,
                                 unsigned dismissalMessage) {
  auto* combo = dynamic_cast<CComboButton*>(FindControl(comboId));
  if (!combo) {
    delete popup;
    return;
  }
  combo->SetPopupOpen(true);
  InvalidateRect(combo->GetRect());
  const CRect r = combo->GetRect();
  const QPoint at = mapToGlobal(QPoint(r.left, r.bottom));
  ClosePopup(popup->Kind());
  SetPopupSlot(popup->Kind(), popup);
  popup->Create(this, QRect(at, QSize(r.right - r.left, r.bottom - r.top)), resultMessage, comboId,
                dismissalMessage);
}

void CCorvaneDlg::CloseComboPopup(unsigned comboId) {
  for (int slot = 0; slot < kPopupSlotCount; ++slot)
    if (const CWndPopup* popup = PopupSlot(slot); popup && popup->OwnerId() == comboId) ClosePopup(slot);
  if (auto* combo = dynamic_cast<CComboButton*>(FindControl(comboId))) {
    combo->SetPopupOpen(false);
    combo->SetState(0);
    InvalidateRect(combo->GetRect());
  }
}

void CCorvaneDlg::OnMouseButtonUpForSliders() {
  if (draggedSlider_ == 0) return;
  const unsigned slider = draggedSlider_;
  draggedSlider_ = 0;
  // The slider keeps the stop it was dragged to; the release path commits it.
  OnSettingsCommand(slider, static_cast<WPARAM>(draggedStop_), kNotifyClick);
}

bool CCorvaneDlg::OnSettingsCommand(unsigned msg, WPARAM wParam, LPARAM lParam) {
  if ((lParam == kNotifyDrag || lParam == kNotifyClick) && IsSlider(FindControl(msg))) {
    if (lParam == kNotifyClick) {
      draggedSlider_ = 0;
    } else {
      draggedSlider_ = msg;
      draggedStop_ = static_cast<int>(wParam);
      if (!sliderReleaseWatch_) {
        sliderReleaseWatch_ = new SliderReleaseWatch(this);
        installEventFilter(sliderReleaseWatch_);
      }
    }
  }
  if (const SettingRow* row = SettingRowOf(msg)) {
    RunSettingRow(*row, msg, wParam, lParam);
    return true;
  }
  return OnDpiCommand(msg, lParam) || OnLightingCommand(msg, lParam);
}

void CCorvaneDlg::RunSettingRow(const SettingRow& row, unsigned msg, WPARAM wParam, LPARAM lParam) {
  SettingInput in{.language = &App().Language};
  if (row.levels > 1) in.level = static_cast<int>(msg - row.id);
  switch (row.kind) {
    case SettingKind::List: {
      if (msg == row.list.comboMessage) {
        if (lParam == kNotifyClick && wParam == row.id)
          OpenComboPopup(row.list.popup(Gui()), row.id, row.list.choice, row.list.gone);
        return;
      }
      // A list does not close itself: its owner closes it once it has the choice or the
      // user turned elsewhere.
      CloseComboPopup(row.id);
      const auto* choice = reinterpret_cast<const PopupSelection*>(lParam);
      if (msg != row.list.choice || !choice) return;
      in.value = choice->value[0];
      break;
    }
    case SettingKind::Check:
      if (lParam != kNotifyClick) return;
      in.value = static_cast<int>(wParam);
      break;
    case SettingKind::Dial:
      if (lParam != kNotifyClick) return;
      in.value = MinutesOfDialLevel(static_cast<int>(wParam));
      break;
    case SettingKind::Choice:
    case SettingKind::Level:
      if (lParam != kNotifyClick) return;
      in.value = static_cast<int>((msg - row.id) / row.step);
      break;
    case SettingKind::Slider: {
      const auto report = ReadSliderReport(wParam, lParam);
      if (!report) return;
      in.value = report->Stop;
      in.commit = report->Commit;
      break;
    }
  }
  if (row.label) SetText(*this, row.label, row.labelText(App().Language, in.value));
  if (row.collect == Collect::Before) KeepShownSettings(CurrentProfile());
  CommandEffect effect = row.run(CurrentProfile(), in, upload_.Dirty);
  if (row.collect == Collect::After) KeepShownSettings(CurrentProfile());
  // The combo shows the choice.
  if (row.kind == SettingKind::List) effect.RefreshView = true;
  RunCommandEffect(effect);
}

}  // namespace corvane
