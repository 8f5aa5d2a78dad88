/*
 * Lists the actions of one macro item, one row per action. Each row shows the step text from
 * StepDisplay beside a key-down, key-up or delay picture chosen by the step's icon kind. Row
 * counting and drawing read item_ directly, so the list is empty while item_ is null. A press
 * selects the row under the pointer, and a double click only reports itself.
 */
#include "widgets/CImageShowList.h"

#include <algorithm>

#include <QPainter>

#include "macros/MacroStepText.h"
#include "settings/MacroItem.h"
#include "skin/DrawTextW.h"
#include "skin/SkinFiles.h"

namespace corvane {

// The id argument is ignored; the control always takes kImageShowListId.
CImageShowList::CImageShowList(ControlHost* parent, unsigned, CRect rect, std::u16string text, bool visible,
                               bool shown, bool disabled)
    : CRowList(parent, kImageShowListId, rect, std::move(text), visible, shown, disabled) {}

bool CImageShowList::LoadKeyDownImage(std::u16string_view n) { return keyDown_.Load(SkinFilePath(Gui(), n)); }
bool CImageShowList::LoadKeyUpImage(std::u16string_view n) { return keyUp_.Load(SkinFilePath(Gui(), n)); }
bool CImageShowList::LoadDelayImage(std::u16string_view n) { return delay_.Load(SkinFilePath(Gui(), n)); }

int CImageShowList::RowCount() const {
  if (!item_) return 0;
  // The count is capped at MacroItem::kMaxActions, so actions beyond the cap are never listed,
  // even if MacroActionNum claims more.
  return static_cast<int>(std::min(item_->MacroActionNum, MacroItem::kMaxActions));
}

std::u16string CImageShowList::RowText(int row) const {
  // A row outside 0..RowCount-1 gives empty text, and so does any row when no item is set.
  if (row < 0 || row >= RowCount()) return u"";
  return StepDisplay(item_->GetAction(static_cast<std::uint32_t>(row))).Text;
}

void CImageShowList::Draw(QPainter& dc, CRect) {
  const float s = Scale();
  dc.save();
  dc.setClipRect(rect_.ToQRect(), Qt::IntersectClip);
  dc.fillRect(rect_.ToQRect(), ColorOf(0x004B4B4B));
  dc.setFont(font_);
  const int rowH = RowHeight();
  // RowCount is checked on every pass, and it is 0 without an item, so the loop never reaches
  // GetAction on a null item_.
  for (int row = topRow_, i = 0; row < RowCount() && i <= VisibleRows(); ++row, ++i) {
    const int top = rect_.top + i * rowH;
    const CRect rowRect{rect_.left, top, rect_.right, top + rowH};
    if (row == selectedRow_) dc.fillRect(rowRect.ToQRect(), ColorOf(kAccent));
    const MacroStepDisplay step = StepDisplay(item_->GetAction(static_cast<std::uint32_t>(row)));
    // The text starts 17 scaled px in, and the picture is drawn at text.left - 15*s, so 2*s from
    // the list's left edge and 3*s below the row top; at scale 2 that puts the text at +34 and the
    // picture at +4.
    const CRect text{rect_.left + static_cast<int>(17 * s), top, rect_.right - static_cast<int>(2 * s), top + rowH};
    // Steps with any other icon kind get text only.
    const SkinImage* img = step.Icon == MacroStepIcon::kDelay     ? &delay_
                           : step.Icon == MacroStepIcon::kPress   ? &keyDown_
                           : step.Icon == MacroStepIcon::kRelease ? &keyUp_
                                                                  : nullptr;
    // A picture that failed to load or was released is skipped, and the text still draws.
    if (img && img->IsDrawable())
      img->Draw(dc, QRectF(text.left - 15 * s, top + 3 * s, img->Width() * s, img->Height() * s));
    dc.setPen(ColorOf(kTextWhite));
    DrawTextW(dc, QString::fromStdU16String(step.Text), text, DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS);
  }
  dc.restore();
}

bool CImageShowList::OnLButtonDown(unsigned, int x, int y) {
  if (disabled_ || !rect_.Contains(x, y)) return false;
  state_ = 2;
  // A press below the last row sets the selection to -1 and is still reported.
  selectedRow_ = RowAt(y);
  Notify(kNotifyPress);
  return true;
}

bool CImageShowList::OnLButtonDblClk(unsigned, int x, int y) {
  if (disabled_ || !rect_.Contains(x, y)) return false;
  // A double click sets state 1 where a press sets 2, and it leaves the selected row as it is.
  state_ = 1;
  Notify(kNotifyDoubleClick);
  return true;
}

// All three step pictures are released together.
void CImageShowList::ReleaseImages() {
  keyDown_.Release();
  keyUp_.Release();
  delay_.Release();
}

}  // namespace corvane
