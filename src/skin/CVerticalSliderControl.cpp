/*
 * Bars that fill from the bottom. A row maps to a step through VerticalSliderValue, and the fill
 * height is derived from value_ and stopCount_. The slider sets value_ from the pointer on press
 * and drag and reports it at release. The DPI display draws the same bar, but its mouse handlers
 * never change value_.
 */
#include "skin/CVerticalSliderControl.h"

#include <algorithm>

#include <QPainter>

#include "skin/SkinFiles.h"

namespace corvane {

// Example: top 0, bottom 100, count 10. Row 100 gives 0, row 50 gives 49 * 10 / 100 = 4, and row 0
// gives 99 * 10 / 100 = 9.
int VerticalSliderValue(int top, int bottom, int count, int y) {
  // An empty or inverted bar gives 0 instead of dividing by zero.
  if (bottom <= top) return 0;
  y = std::clamp(y, top, bottom);
  // The - 1 keeps row top from giving count (100 * 10 / 100 = 10). It is skipped at row bottom so
  // that row cannot go negative.
  return (bottom - y - (y != bottom ? 1 : 0)) * count / (bottom - top);
}

CVerticalBarBase::CVerticalBarBase(ControlHost* parent, unsigned id, CRect rect, std::u16string text, int stopCount,
                                   int topMargin, int bottomMargin, bool visible, bool shown, bool disabled)
    : CControlBase(parent, id, rect, std::move(text), visible, shown, disabled),
      stopCount_(stopCount), topMargin_(topMargin), bottomMargin_(bottomMargin) {}

bool CVerticalBarBase::LoadEmptyImage(std::u16string_view n) { return empty_.Load(SkinFilePath(Gui(), n)); }
bool CVerticalBarBase::LoadFillImage(std::u16string_view n) { return fill_.Load(SkinFilePath(Gui(), n)); }

void CVerticalBarBase::Draw(QPainter& dc, CRect) {
  const float s = Scale();
  if (empty_.IsDrawable())
    empty_.Draw(dc, QRectF(rect_.left, rect_.top, empty_.Width() * s, empty_.Height() * s));
  if (!fill_.IsDrawable() || stopCount_ <= 0) return;
  // Each step fills one more slice, so value 0 still shows one step. Example: height 100, 10 steps
  // and value 4 give d = 50. Values outside the range are clamped.
  const int d = (rect_.bottom - rect_.top) * (std::clamp(value_, 0, stopCount_ - 1) + 1) / stopCount_;
  int fillTop = rect_.bottom - d;
  // When the scale is above 1, an odd fill height reaches one row further up.
  if (s > 1 && d % 2 != 0) fillTop -= 1;
  // Source rows from the fill picture's bottom, as many as the scaled fill covers.
  const double rows = (rect_.bottom - fillTop) / s;
  // The fill takes rows from the bottom of the picture. Example: scale 2 and a 50-pixel fill need
  // 25 source rows; a 60-row picture gives srcTop 35. A fill taller than the picture draws all of
  // it, and that is shorter than the fill.
  const double srcTop = std::max(0.0, fill_.Height() - rows);
  const double srcH = fill_.Height() - srcTop;
  fill_.Draw(dc, QRectF(rect_.left, fillTop, fill_.Width() * s, srcH * s), QRectF(0, srcTop, fill_.Width(), srcH));
}

void CVerticalBarBase::SetStopCount(int count) {
  // Keeps value_ a valid step, so NumericValue stays within 0 to stopCount_ - 1.
  stopCount_ = std::max(1, count);
  value_ = std::clamp(value_, 0, stopCount_ - 1);
}

void CVerticalBarBase::ReleaseImages() {
  empty_.Release();
  fill_.Release();
}

CVerticalSliderControl::CVerticalSliderControl(ControlHost* parent, unsigned id, CRect rect, std::u16string text,
                                               int stopCount, int topMargin, int bottomMargin, bool visible,
                                               bool shown, bool disabled)
    : CVerticalBarBase(parent, id, rect, std::move(text), stopCount, topMargin, bottomMargin, visible, shown,
                       disabled) {}

bool CVerticalSliderControl::OnMouseMove(unsigned, int x, int y) {
  if (disabled_) return false;
  const int old = state_;
  // Unlike the horizontal slider, a pressed bar stays in state 2 and keeps dragging outside its
  // rectangle. The y is clamped by VerticalSliderValue.
  if (state_ != 2) state_ = rect_.Contains(x, y) ? 1 : 0;
  if (dragging_ && (state_ == 1 || state_ == 2)) {
    value_ = VerticalSliderValue(rect_.top, rect_.bottom, stopCount_, y);
    Invalidate();
    Notify(kNotifyDrag, static_cast<WPARAM>(value_));
    return true;
  }
  return old != state_;
}

bool CVerticalSliderControl::OnLButtonDown(unsigned, int x, int y) {
  if (disabled_ || !rect_.Contains(x, y)) return false;
  state_ = 2;
  // A press anywhere on the bar starts a drag and jumps value_ to that row. Only the later drags
  // and the release report the value.
  dragging_ = true;
  value_ = VerticalSliderValue(rect_.top, rect_.bottom, stopCount_, y);
  Notify(kNotifyPress);
  return true;
}

bool CVerticalSliderControl::OnLButtonUp(unsigned, int x, int y) {
  if (disabled_) return false;
  // Any release ends the drag, but only a release inside reports value_.
  dragging_ = false;
  if (rect_.Contains(x, y)) {
    state_ = 1;
    Notify(kNotifyClick, static_cast<WPARAM>(value_));
  } else {
    state_ = 0;
  }
  return true;
}

bool CVerticalSliderControl::SetValueByUser(int value) { return ChooseValue(value, value_, [this](int v) { value_ = v; }); }

CDPIValueShowControl::CDPIValueShowControl(ControlHost* parent, unsigned id, CRect rect, std::u16string text,
                                           int stopCount, int topMargin, int bottomMargin, bool visible, bool shown,
                                           bool disabled)
    : CVerticalBarBase(parent, id, rect, std::move(text), stopCount, topMargin, bottomMargin, visible, shown,
                       disabled) {}

bool CDPIValueShowControl::OnMouseMove(unsigned, int x, int y) { return ButtonMouseMove(x, y); }
bool CDPIValueShowControl::OnLButtonDown(unsigned, int x, int y) { return ButtonLButtonDown(x, y); }
// The empty callable adds nothing to the shared button release.
bool CDPIValueShowControl::OnLButtonUp(unsigned, int x, int y) { return ButtonLButtonUp(x, y, [] {}); }

}  // namespace corvane
