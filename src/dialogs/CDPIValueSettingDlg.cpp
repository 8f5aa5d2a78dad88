/*
 * Single-axis DPI dialog. It builds one unprefixed axis row under the shared title and OK, and
 * focuses that row's edit box. Enter parses the typed resolution into a step, and the arrow keys
 * move the step one place within the table.
 */
#include "dialogs/CDPIValueSettingDlg.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "skin/MessageMap.h"

namespace corvane {

CDPIValueSettingDlg::CDPIValueSettingDlg(GuiState& gui, QWidget* parent, std::span<const std::int32_t> stepTable,
                                         int stepCount, DpiLevelSteps& level)
    : CDPIValueSettingDlgBase(gui, parent, 140, u"skins\\Frame_DPI.bmp", stepTable, stepCount, level) {}

void CDPIValueSettingDlg::InitUI(const CRect&) {
  AddCommonControls(110);
  AddAxisRow(0, 0, u"");
  if (AxisEdit(0)) AxisEdit(0)->setFocus();
}

bool CDPIValueSettingDlg::PreTranslateKey(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ParseEdit(0);
      return true;
    case Qt::Key_Escape:
      // Escape returns true without doing anything.
      return true;
    case Qt::Key_Left:
      if (Index(0) > 0) SetIndex(0, Index(0) - 1);
      return true;
    case Qt::Key_Right:
      // With an empty table stepCount_ is 0, so this test fails and Right does nothing. Left is
      // likewise held at index 0.
      if (Index(0) < stepCount_ - 1) SetIndex(0, Index(0) + 1);
      return true;
    default:
      return false;
  }
}

}  // namespace corvane
