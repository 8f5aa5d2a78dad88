/*
 * A modal picker that shows the program's shared macro library and returns one macro as a button
 * function. On opening it changes the library itself: it collapses all folders and clears the
 * current selection before resetting the tree and its bar. The tree's own clicks move
 * CurrentMacroLocation, and OK reads it back. RunOk turns a selected macro into a choice and ends
 * with IDOK. Any other selection shows a notice and leaves the dialog open. RunMacroPicker wraps
 * the dialog and returns nothing unless OK succeeded.
 */
#include "dialogs/CMacroSelectDlg.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include "dialogs/CAttentionDlg.h"
#include "dialogs/MacroPickerDialog.h"
#include "dialogs/RowListScroll.h"
#include "lang/LanguageEntries.h"
#include "macros/MacroPicker.h"
#include "session/AppContext.h"
#include "skin/CImageButton.h"
#include "skin/CStaticText.h"
#include "skin/CVScrollBar.h"
#include "skin/GuiState.h"
#include "skin/SkinFiles.h"
#include "skin/SkinScaling.h"
#include "widgets/CEditShowList.h"

namespace corvane {

CMacroSelectDlg::CMacroSelectDlg(AppContext& app, GuiState& gui, QWidget* parent)
    : CSecondaryDlg(gui, parent, kDesignWidth, kDesignHeight, u"skins\\Frame_Macro_Manager.bmp"), app_(app) {}

bool CMacroSelectDlg::OnInitDialog() {
  CSecondaryDlg::OnInitDialog();
  // The collapsed folders and the cleared selection stay in the shared library after the picker
  // closes.
  app_.Macros.CollapseAllFolders();
  app_.Macros.CurrentMacroLocation = MacroLocation::None();
  tree_->SetTopRow(0);
  tree_->SyncSelection();
  SyncScrollBar(*tree_, *scroll_);
  return true;
}

void CMacroSelectDlg::InitUI(const CRect&) {
  AddText(2025, 24, 35, 124, 52, Gui().Language.Text(kTextMacroTree), kTextGrey, DT_LEFT);
  AddCloseButton(505, 3, 520, 18);
  AddTextButton(kIdOk, 232, 333, 297, 356, kTextOk);
  auto tree = std::make_unique<CEditShowList>(this, app_.Macros, kIdTree, Design(25, 54, 488, 323), u"");
  tree->LoadFolderOpenImage(u"skins\\foldr_open.png");
  tree->LoadFolderClosedImage(u"skins\\foldr_close.png");
  tree_ = AddControl(0, std::move(tree));
  scroll_ = AddControl(0, std::make_unique<CVScrollBar>(this, kIdTreeScroll, Design(489, 53, 507, 324), u""));
  scroll_->SetAccessibleName(Gui().Language.Text(kTextMacroTree));
}

void CMacroSelectDlg::DrawDialog(QPainter& dc, const CRect& client) {
  DrawFrame(dc, client);
  const CRect panel = Design(24, 53, 489, 324);
  dc.save();
  dc.setPen(ColorOf(0x00949494));
  dc.setBrush(Qt::NoBrush);
  // One is taken off the width and height so the outline stays inside the panel, one pixel around
  // the tree.
  dc.drawRect(QRect(panel.left, panel.top, panel.Width() - 1, panel.Height() - 1));
  dc.restore();
  DrawControls(dc, client);
}

LRESULT CMacroSelectDlg::OnMessage(unsigned msg, WPARAM wParam, LPARAM code) {
  switch (msg) {
    case kIdClose:
      if (code == kNotifyClick) {
        ReleaseControlImages();
        EndDialog(IDCANCEL);
      }
      return 0;
    case kIdOk:
      if (code == kNotifyClick) RunOk();
      return 0;
    case kIdTree:
      // A press, a double-click or a right-button release can change the selection or open and
      // close folders, so the bar is synchronised and the dialog repainted.
      if (code == kNotifyPress || code == kNotifyDoubleClick || code == kNotifyRightUp) {
        SyncScrollBar(*tree_, *scroll_);
        update();
      }
      return 0;
    case kIdTreeScroll:
      if (OnRowListScroll(*tree_, *scroll_, wParam, code)) InvalidateRect(tree_->GetRect());
      return 0;
    default:
      return 0;
  }
}

void CMacroSelectDlg::RunOk() {
  const MacroNode* node = app_.Macros.NodeAt(app_.Macros.CurrentMacroLocation);
  if (!node || !node->IsMacro()) {
    CAttentionDlg box(Gui(), u"", Gui().Language.Text(kTextSelectMacroFirst), this);
    box.DoModal();
    return;
  }
  choice_ = MacroPickerChoice(Gui().Language, node);
  ReleaseControlImages();
  EndDialog(IDOK);
}

bool CMacroSelectDlg::PreTranslateKey(QKeyEvent* e) {
  // Returning true swallows these keys, so Enter neither confirms nor Escape closes.
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
}

void CMacroSelectDlg::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  if (delta == 0) return;
  ScrollRowList(*tree_, *scroll_, tree_->TopRow() + (delta > 0 ? -1 : 1));
  InvalidateRect(tree_->GetRect());
}

// Returns nothing if the dialog ends any way other than IDOK.
std::optional<ButtonFunction> RunMacroPicker(QWidget* parent, GuiState& gui, AppContext& app) {
  CMacroSelectDlg dlg(app, gui, parent);
  if (dlg.DoModal() != IDOK) return std::nullopt;
  return dlg.Choice();
}

}  // namespace corvane
