/*
 * Shows the macro library as a scrollable tree of rows: CRowList supplies the row geometry, and
 * CountVisibleRows, LocationOfRow and RowOfLocation map rows to library locations and back. The
 * selection lives in two places, selectedRow_ and the library's CurrentMacroLocation. Select
 * writes both, and SyncSelection rereads the row from the library after a folder opens or closes,
 * because that shifts the rows. The mouse handlers flip folder flags in the library directly and
 * then notify the host.
 */
#include "widgets/CEditShowList.h"

#include <algorithm>

#include <QPainter>

#include "macros/MacroLibrary.h"
#include "macros/MacroTreeRows.h"
#include "skin/DrawTextW.h"
#include "skin/SkinFiles.h"

namespace corvane {

// The id argument is ignored; the control always takes kEditShowListId.
CEditShowList::CEditShowList(ControlHost* parent, MacroLibrary& library, unsigned, CRect rect, std::u16string text,
                             bool visible, bool shown, bool disabled)
    : CRowList(parent, kEditShowListId, rect, std::move(text), visible, shown, disabled), library_(library) {}

bool CEditShowList::LoadFolderOpenImage(std::u16string_view n) { return folderOpen_.Load(SkinFilePath(Gui(), n)); }
bool CEditShowList::LoadFolderClosedImage(std::u16string_view n) {
  return folderClosed_.Load(SkinFilePath(Gui(), n));
}

int CEditShowList::RowCount() const { return CountVisibleRows(library_); }

int CEditShowList::FolderImageWidth() const {
  // This width drives both the indent and the folder hit zone: the open picture's width if it is
  // drawable, else the closed one's, else 16, so rows still indent when neither picture has
  // loaded.
  return folderOpen_.IsDrawable() ? folderOpen_.Width() : folderClosed_.IsDrawable() ? folderClosed_.Width() : 16;
}

void CEditShowList::Select(int row) {
  selectedRow_ = row;
  // A negative row clears the library's selection instead of looking up a location.
  library_.CurrentMacroLocation = row >= 0 ? LocationOfRow(library_, row) : MacroLocation::None();
}

// Opening or closing a folder moves the rows below it, so the row is found again from the library;
// it becomes -1 when the node now sits inside a closed folder.
void CEditShowList::SyncSelection() { selectedRow_ = RowOfLocation(library_, library_.CurrentMacroLocation); }

// Example: with 20 rows, 5 visible, topRow_ 0 and row 12 selected, the top becomes 12-5+1 = 8;
// selecting row 2 then sets it to 2. The final clamp uses max(0, ...) so that rows fewer than
// visible still give 0.
void CEditShowList::EnsureSelectionVisible() {
  const int rows = RowCount();
  const int visible = VisibleRows();
  // With nothing selected, the scroll resets only when every row fits; otherwise it stays where it
  // was and is only clamped.
  if (selectedRow_ < 0 && rows <= visible) topRow_ = 0;
  if (selectedRow_ >= 0 && selectedRow_ >= topRow_ + visible) topRow_ = selectedRow_ - visible + 1;
  if (selectedRow_ >= 0 && selectedRow_ < topRow_) topRow_ = selectedRow_;
  topRow_ = std::max(0, std::min(topRow_, rows - visible));
}

std::u16string CEditShowList::RowText(int row) const {
  const MacroNode* node = library_.NodeAt(LocationOfRow(library_, row));
  return node ? node->MacroItemName : u"";
}

void CEditShowList::Draw(QPainter& dc, CRect) {
  const float s = Scale();
  dc.save();
  dc.setClipRect(rect_.ToQRect(), Qt::IntersectClip);
  dc.fillRect(rect_.ToQRect(), ColorOf(0x004B4B4B));
  dc.setFont(font_);
  const MacroLibrary& lib = library_;
  const int rows = RowCount();
  const int rowH = RowHeight();
  const int inset = static_cast<int>(2 * s);
  const int imgW = FolderImageWidth();
  // The loop runs while i <= VisibleRows, one slot past the visible count, so a partly shown
  // bottom row is painted and then cut by the clip.
  for (int row = topRow_, i = 0; row < rows && i <= VisibleRows(); ++row, ++i) {
    const MacroLocation loc = LocationOfRow(lib, row);
    const MacroNode* node = lib.NodeAt(loc);
    // A row without a node still uses up its slot i, which leaves a blank band.
    if (!node) continue;
    CRect r{rect_.left + inset, rect_.top + i * rowH, rect_.right - inset, rect_.top + (i + 1) * rowH};
    if (row == selectedRow_) dc.fillRect(r.ToQRect(), ColorOf(kAccent));
    // A negative stage counts as depth 0. Each level indents by the picture width plus 3, scaled:
    // width 16, scale 1.5 and depth 2 give 19*1.5*2 = 57 px.
    const int depth = loc.stage < 0 ? 0 : loc.stage;
    r.left += static_cast<int>((imgW + 3) * s * depth);
    if (node->IsFolder()) {
      const SkinImage& img = node->MacroItemFolderIsOpen ? folderOpen_ : folderClosed_;
      if (img.IsDrawable()) {
        const double w = img.Width() * s, h = img.Height() * s;
        img.Draw(dc, QRectF(r.left, r.top + (rowH - h) / 2, w, h));
      }
      // Folder text moves past the picture slot even when no picture was drawn, so folder names
      // stay aligned.
      r.left += static_cast<int>((imgW + 3) * s);
    }
    dc.setPen(ColorOf(kTextWhite));
    DrawTextW(dc, QString::fromStdU16String(node->MacroItemName), r, DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS);
  }
  dc.restore();
}

bool CEditShowList::OnLButtonDown(unsigned, int x, int y) {
  if (disabled_ || !rect_.Contains(x, y)) return false;
  state_ = 2;
  const int row = RowAt(y);
  Select(row);
  if (row >= 0) {
    const MacroLocation loc = LocationOfRow(library_, row);
    MacroNode* node = library_.NodeAt(loc);
    const int depth = loc.stage < 0 ? 0 : loc.stage;
    // The toggle zone starts at the list's left edge and spans FolderImageWidth*scale*(depth+1),
    // so a press on the indentation to the left of the picture also opens or closes the folder.
    if (node && node->IsFolder() && x - rect_.left < FolderImageWidth() * Scale() * (depth + 1)) {
      node->MacroItemFolderIsOpen = node->MacroItemFolderIsOpen ? 0 : 1;
      SyncSelection();
    }
  }
  // The press is reported even on empty space below the rows, where Select has just cleared the
  // selection.
  Notify(kNotifyPress);
  return true;
}

bool CEditShowList::OnLButtonDblClk(unsigned, int x, int y) {
  if (disabled_ || !rect_.Contains(x, y)) return false;
  const int row = RowAt(y);
  // A double click below the last row is left unhandled, unlike a press.
  if (row < 0) return false;
  MacroNode* node = library_.NodeAt(LocationOfRow(library_, row));
  // The flag flips for any node, folder or not, wherever the double click falls within the row.
  if (node) node->MacroItemFolderIsOpen = node->MacroItemFolderIsOpen ? 0 : 1;
  SyncSelection();
  Notify(kNotifyDoubleClick);
  return true;
}

bool CEditShowList::OnRButtonUp(unsigned, int x, int y) {
  if (disabled_ || !rect_.Contains(x, y)) return false;
  Select(RowAt(y));
  // The point is kept in a member so that the pointer passed through WPARAM stays valid after
  // Notify returns; RightClickPoint reads the same value later.
  rightClick_ = QPoint(x, y);
  Notify(kNotifyRightUp, reinterpret_cast<WPARAM>(&rightClick_));
  return true;
}

void CEditShowList::ReleaseImages() {
  folderOpen_.Release();
  folderClosed_.Release();
}

}  // namespace corvane
