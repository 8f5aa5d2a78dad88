/*
 * Holds the behaviour shared by all windowless controls. It covers font setup, text changes that
 * redraw, key stepping and keyboard clicks, and the reporting message. It also provides the mouse
 * state machine for button-like controls (0 normal, 1 hover, 2 pressed) and caption drawing.
 * Without a parent, drawing falls back to scale 1, and reports and redraw requests go nowhere.
 */
#include "skin/CControlBase.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "skin/DrawTextW.h"
#include "skin/GuiState.h"
#include "skin/SkinFonts.h"

namespace corvane {

CControlBase::CControlBase(ControlHost* parent, unsigned id, CRect rect, std::u16string text, bool visible,
                           bool shown, bool disabled)
    : parent_(parent), id_(id), rect_(rect), visible_(visible), shown_(shown), disabled_(disabled),
      text_(std::move(text)) {
  // Without a parent, the font is built from a default-constructed UiFont.
  font_ = parent_ ? MakeControlFont(parent_->Gui().Font) : MakeControlFont(UiFont{});
}

void CControlBase::SetText(const std::u16string& text) {
  // Setting the same text again skips the redraw.
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

// Example: value 95 in 0..100 with Page Up gives 105, which is clamped to 100. Key_Home gives the
// minimum.
std::optional<int> SteppedByKey(int key, ControlValue v) {
  int to = v.value;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down: to -= 1; break;
    case Qt::Key_Right:
    case Qt::Key_Up: to += 1; break;
    case Qt::Key_PageDown: to -= 10; break;
    case Qt::Key_PageUp: to += 10; break;
    case Qt::Key_Home: to = v.minimum; break;
    case Qt::Key_End: to = v.maximum; break;
    default: return std::nullopt;
  }
  return std::clamp(to, v.minimum, v.maximum);
}

bool CControlBase::ClickAtCentre() {
  // A disabled control takes no keyboard click and reports the key as not taken.
  if (disabled_) return false;
  const int x = (rect_.left + rect_.right) / 2, y = (rect_.top + rect_.bottom) / 2;
  OnLButtonDown(0, x, y);
  OnLButtonUp(0, x, y);
  // The pointer is elsewhere: no hover look stays behind.
  state_ = 0;
  return true;
}

bool CControlBase::OnKey(int key) {
  // If a stepping key is refused by SetValueByUser, control falls through to the check below. For
  // an arrow key that check answers false.
  if (const auto value = NumericValue())
    if (const auto to = SteppedByKey(key, *value); to && SetValueByUser(*to)) return true;
  if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  return ClickAtCentre();
}

void CControlBase::SetFont(int height, const std::u16string& face) { font_ = MakeGdiFont(face, height); }

float CControlBase::Scale() const { return parent_ ? parent_->Gui().SkinScale : 1.0f; }

LRESULT CControlBase::SendTo(unsigned msg, LPARAM code, WPARAM wParam) {
  // The code travels as the message's lParam and wParam as its wParam, the reverse of the
  // parameter order. With no parent, it returns 0.
  return parent_ ? parent_->SendMessage(msg, wParam, code) : 0;
}

void CControlBase::Invalidate() const {
  if (parent_) parent_->InvalidateRect(rect_);
}

bool CControlBase::ButtonMouseMove(int x, int y) {
  // While pressed, moves are ignored, so the pressed look lasts until the release.
  if (disabled_ || state_ == 2) return false;
  const int old = state_;
  state_ = rect_.Contains(x, y) ? 1 : 0;
  return old != state_;
}

bool CControlBase::ButtonLButtonDown(int x, int y) {
  if (disabled_ || !rect_.Contains(x, y)) return false;
  const int old = state_;
  state_ = 2;
  // Each press inside the rectangle is reported at once, before any release.
  Notify(kNotifyPress);
  return old != state_;
}

void CControlBase::DrawCaption(QPainter& p, const QString& text, COLORREF colour, unsigned format,
                               int marginLeft, int marginRight) const {
  if (text.isEmpty()) return;
  p.save();
  const CRect area = rect_.Inset(marginLeft, 0, marginRight, 0);
  QFont font = font_;
  // Example: area 100 wide, text 200, pixel size 20. The factor is max(0.6, 0.5) = 0.6, giving
  // size 12. Text is never shrunk below 60%. A font sized in points (pixelSize not above 0) is
  // left alone.
  if (format & kFitWidth) {
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (wide > area.Width() && font.pixelSize() > 0) {
      const double factor = std::max(0.6, static_cast<double>(area.Width()) / wide);
      font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
    }
  }
  p.setFont(font);
  p.setPen(ColorOf(colour));
  // The fit-width bit is private to this method, so it is stripped before the flags reach
  // DrawTextW.
  DrawTextW(p, text, area, (format & ~kFitWidth) | kCaptionFormat);
  p.restore();
}

}  // namespace corvane
