/*
 * Row geometry, hit testing and keyboard handling for the list controls. A y position maps to a
 * row as topRow_ plus its offset in scaled 20-pixel rows. Keys become a press and release, or a
 * double-click, at a row's centre, so they reach the same handlers a mouse would.
 */
#include "skin/CRowList.h"

#include <algorithm>

namespace corvane {

int CRowList::RowHeight() const { return std::max(1, static_cast<int>(20 * Scale())); }

// A partly shown row counts once at least half of it is visible. Example: at scale 1 a height of
// 50 gives (50 + 10) / 20 = 3 rows.
int CRowList::VisibleRows() const { return static_cast<int>((rect_.Height() + 10 * Scale()) / (20 * Scale())); }

int CRowList::RowAt(int y) const {
  // Rows are counted from the top row shown.
  const int row = topRow_ + static_cast<int>((y - rect_.top) / (20 * Scale()));
  return row >= 0 && row < RowCount() ? row : -1;
}

bool CRowList::OnMouseMove(unsigned, int x, int y) { return ButtonMouseMove(x, y); }

bool CRowList::OnLButtonUp(unsigned, int x, int y) {
  if (disabled_) return false;
  if (rect_.Contains(x, y)) {
    state_ = 1;
    Notify(kNotifyClick);
  } else {
    state_ = 0;
  }
  return true;
}

// Scrolls topRow_ as little as needed to show the row. Example: 5 visible rows, topRow_ 0 and row
// 7 give topRow_ 3, so the row sits 4 rows down.
CRect CRowList::RowRect(int row) {
  const int visible = std::max(1, VisibleRows());
  if (row < topRow_) topRow_ = row;
  if (row >= topRow_ + visible) topRow_ = row - visible + 1;
  const int top = rect_.top + (row - topRow_) * RowHeight();
  return {rect_.left, top, rect_.right, top + RowHeight()};
}

bool CRowList::OnKey(int key) {
  const int rows = RowCount();
  int row = selectedRow_;
  switch (key) {
    case Qt::Key_Up: row = row < 0 ? 0 : row - 1; break;
    case Qt::Key_Down: row = row + 1; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = rows - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      break;
    default:
      return false;
  }
  // The key is still consumed when the list is disabled or empty, so it goes no further.
  if (disabled_ || rows <= 0) return true;
  row = std::clamp(row, 0, rows - 1);
  const CRect r = RowRect(row);
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter acts only on a row that is already selected. Space repeats a click on the selected
    // row; with none selected, the clamp sends it to row 0.
    if (selectedRow_ >= 0) OnLButtonDblClk(0, x, y);
  } else {
    OnLButtonDown(0, x, y);
    OnLButtonUp(0, x, y);
  }
  // OnLButtonUp leaves state_ at 1, so it is cleared here: a key press leaves no hover look
  // behind.
  state_ = 0;
  return true;
}

}  // namespace corvane
