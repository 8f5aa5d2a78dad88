/*
 * Two-axis DPI dialog with an XY Sync check. It builds an X row and a Y row below it, plus the
 * check and its label. While the check is on, a drag, an arrow step or a check click copies one
 * axis's index onto the other. Enter and the arrow keys act on whichever axis has its edit box
 * focused.
 */
#include "dialogs/CDPIValueSyncSettingDlg.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "skin/CCheckButton.h"
#include "skin/CStaticText.h"
#include "skin/GuiState.h"
#include "skin/SkinScaling.h"

namespace corvane {

namespace {

// The Y row lies this far below the X row.
constexpr int kYRowOffset = 89;
constexpr int kSyncFontHeight = 16;

}  // namespace

CDPIValueSyncSettingDlg::CDPIValueSyncSettingDlg(GuiState& gui, QWidget* parent,
                                                 std::span<const std::int32_t> stepTable, int stepCount,
                                                 DpiLevelSteps& level)
    : CDPIValueSettingDlgBase(gui, parent, 217, u"skins\\Frame_DPI_Sync.bmp", stepTable, stepCount, level) {}

void CDPIValueSyncSettingDlg::InitUI(const CRect&) {
  AddCommonControls(187);
  AddAxisRow(0, 0, u"X:");
  AddAxisRow(1, kYRowOffset, u"Y:");
  // The check sits right of the X edit box, on its line.
  auto check = std::make_unique<CCheckButton>(this, kIdSync, Design(286, 42, 297, 53), u"", DT_LEFT);
  check->LoadNormalImage(u"skins\\check_nr.png");
  check->LoadHoverImage(u"skins\\check_ov.png");
  check->LoadCheckedImage(u"skins\\check_dn.png");
  sync_ = AddControl(0, std::move(check));
  AddText(kIdTitle, 303, 40, 420, 58, u"XY Sync", kTextGrey, DT_LEFT | DT_SINGLELINE)
      ->SetFont(Scaled(Gui().SkinScale, kSyncFontHeight), u"Tahoma");
  if (AxisEdit(0)) AxisEdit(0)->setFocus();
}

// A missing check control counts as sync off.
bool CDPIValueSyncSettingDlg::Synced() const { return sync_ && sync_->Checked(); }

// Returns the first axis whose edit box has focus, or -1. A slider press moves focus into its
// row's edit box, so the pressed row becomes the one the keys act on.
int CDPIValueSyncSettingDlg::FocusedAxis() const {
  for (int axis = 0; axis < 2; ++axis)
    if (AxisEdit(axis) && AxisEdit(axis)->hasFocus()) return axis;
  return -1;
}

void CDPIValueSyncSettingDlg::FollowDrag(int axis, int stop) {
  SetIndex(axis, stop);
  // The other axis copies the clamped index, not the raw stop.
  if (Synced()) SetIndex(1 - axis, Index(axis));
}

LRESULT CDPIValueSyncSettingDlg::OnMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kIdSync) {
    // Only a click that leaves the check on acts: Y is set to X. Turning sync off changes neither
    // axis.
    if (lParam == kNotifyClick && Synced() && Index(0) != Index(1)) SetIndex(1, Index(0));
    return 0;
  }
  return CDPIValueSettingDlgBase::OnMessage(msg, wParam, lParam);
}

bool CDPIValueSyncSettingDlg::PreTranslateKey(QKeyEvent* e) {
  const int key = e->key();
  if (key == Qt::Key_Escape) return true;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const int step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  if (!enter && step == 0) return false;
  // With no edit box focused, Enter and the arrows are still consumed; they only repaint.
  const int axis = FocusedAxis();
  if (axis >= 0) {
    if (enter) {
      ParseEdit(axis);
    } else {
      const int next = Index(axis) + step;
      // A step past either end is ignored, yet with sync on the other axis is still set to this
      // one. For example, Left at step 0 still copies 0 across.
      if (next >= 0 && next < stepCount_) SetIndex(axis, next);
      if (Synced()) SetIndex(1 - axis, Index(axis));
    }
  }
  update();
  return true;
}

}  // namespace corvane
