// The skinned window's keyboard focus: Tab and Shift+Tab in reading order over the
// controls and edit fields, the keys of the focused control, the ring that shows it.
#include <algorithm>
#include <typeinfo>
#include <vector>

#include <QApplication>
#include <QPainter>

#include "skin/CDlgBase.h"
#include "skin/CRadioButton.h"
#include "skin/FocusOrder.h"
#include "skin/SkinAccessibility.h"

namespace corvane {

namespace {

// The ring's distance from the control and its width, in device pixels.
constexpr int kRingGap = 2;
// Example: RingRect grows (10,10,50,30) by 4 on each side to (6,6,54,34).
constexpr int kRingWidth = 2;

CRect RingRect(const CRect& r) { return r.Inset(-kRingGap - kRingWidth, -kRingGap - kRingWidth, -kRingGap - kRingWidth, -kRingGap - kRingWidth); }

// A control must be visible, shown, enabled, interactive and willing to take focus.
bool Focusable(const CControlBase& c) { return c.Visible() && c.Shown() && !c.Disabled() && c.Interactive() && c.TakesFocus(); }

// Two controls of one group for the arrows: radio buttons of one radio group, the DPI
// level buttons, the tabs of one row.
bool SameGroup(const CControlBase& a, const CControlBase& b) {
  // Two controls must share a role and a dynamic type. Radio buttons must also share a groupMask;
  // for other types, that alone makes a group.
  if (a.Role() != b.Role() || typeid(a) != typeid(b)) return false;
  const auto* ra = dynamic_cast<const CRadioButton*>(&a);
  const auto* rb = dynamic_cast<const CRadioButton*>(&b);
  return !ra || !rb || ra->Bit().groupMask == rb->Bit().groupMask;
}

}  // namespace

void CDlgBase::SetFocusControl(CControlBase* control) {
  // The old ring's area is repainted so the ring is erased.
  if (focus_) InvalidateRect(RingRect(focus_->GetRect()));
  focus_ = control;
  focusRingShown_ = control != nullptr;
  if (!control) return;
  // The dialog takes Qt focus, so that its keyPressEvent gets the keys.
  if (QApplication::focusWidget() != this) setFocus(Qt::TabFocusReason);
  InvalidateRect(RingRect(control->GetRect()));
  AnnounceFocus(*this, *control);
}

bool CDlgBase::MoveFocus(bool forward) {
  // The stops: the controls Tab may reach and the dialog's own fields.
  std::vector<FocusStop> places;
  std::vector<CControlBase*> controls;
  std::vector<QWidget*> fields;
  for (auto& group : groups_)
    for (auto& c : group)
      if (c && Focusable(*c)) {
        // places, controls and fields are filled in step. For each index k, exactly one of
        // controls[k] and fields[k] is set.
        places.push_back({c->GetRect(), ReadingColumn(c->GetRect())});
        controls.push_back(c.get());
        fields.push_back(nullptr);
      }
  // Only direct child widgets that accept Tab are stops.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      const CRect r = CRect::FromQRect(w->geometry());
      places.push_back({r, ReadingColumn(r)});
      controls.push_back(nullptr);
      fields.push_back(w);
    }
  if (places.empty()) return false;
  const std::vector<std::size_t> order = ReadingOrder(places);
  const QWidget* focusedField = QApplication::focusWidget();
  int at = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::size_t k = order[i];
    // The current stop is matched by the focused control, or, when none is focused, by Qt's focus
    // widget.
    if ((focus_ && controls[k] == focus_) || (!focus_ && fields[k] && fields[k] == focusedField)) at = static_cast<int>(i);
  }
  const int n = static_cast<int>(order.size());
  // Example with n=5: at 4 forward goes to 0, and at 0 backward goes to 4. With nothing focused
  // (at -1), forward starts at 0 and backward at 4.
  const int next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : -1) + n) % n;
  const std::size_t k = order[static_cast<std::size_t>(next)];
  if (controls[k]) {
    SetFocusControl(controls[k]);
  } else {
    // Moving to a field clears the control focus and its ring.
    SetFocusControl(nullptr);
    fields[k]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;
}

bool CDlgBase::FocusKey(int key) {
  CControlBase* c = focus_;
  // This is called only with focus_ set, from keyPressEvent.
  if (!Focusable(*c)) {
    // Its section closed or it went away: the next Tab starts afresh.
    SetFocusControl(nullptr);
    return false;
  }
  if (ActOn(c, key)) return true;
  const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
  const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
  // Only the arrows on a radio button or a page tab move within the group. Other keys are not
  // taken and go on to PreTranslateKey.
  if (!(forward || back) || (c->Role() != ControlRole::Radio && c->Role() != ControlRole::PageTab)) return false;
  return MoveInGroup(c, forward);
}

bool CDlgBase::ActOn(CControlBase* control, int key) {
  const CRect before = control->GetRect();
  if (!control->OnKey(key)) return false;
  // The ring is invalidated at the rectangle from before the key, in case the key moved or resized
  // the control.
  if (control->RedrawsWindow()) update();
  else InvalidateRect(RingRect(before));
  AnnounceChange(*this, *control);
  return true;
}

std::vector<CControlBase*> CDlgBase::Controls() const {
  std::vector<CControlBase*> out;
  for (const auto& group : groups_)
    for (const auto& c : group)
      if (c) out.push_back(c.get());
  return out;
}

bool CDlgBase::MoveInGroup(CControlBase* from, bool forward) {
  std::vector<FocusStop> places;
  std::vector<CControlBase*> members;
  for (auto& group : groups_)
    for (auto& c : group)
      if (c && Focusable(*c) && SameGroup(*c, *from)) {
        places.push_back({c->GetRect(), ReadingColumn(c->GetRect())});
        members.push_back(c.get());
      }
  const std::vector<std::size_t> order = ReadingOrder(places);
  const auto at = std::find_if(order.begin(), order.end(), [&](std::size_t k) { return members[k] == from; });
  // At either end the arrow is still consumed and focus stays. With three tabs, Right on the last
  // does nothing.
  if (at == order.end()) return true;
  const auto i = static_cast<std::size_t>(at - order.begin());
  if ((forward && i + 1 >= order.size()) || (!forward && i == 0)) return true;
  CControlBase* to = members[order[forward ? i + 1 : i - 1]];
  SetFocusControl(to);
  // Space chooses the member just reached.
  ActOn(to, Qt::Key_Space);
  return true;
}

void CDlgBase::DrawFocusRing(QPainter& dc) {
  if (!focusRingShown_ || !focus_ || !focus_->Visible() || !focus_->Shown()) return;
  dc.save();
  QPen pen(ColorOf(kAccent));
  pen.setWidth(kRingWidth);
  dc.setPen(pen);
  dc.setBrush(Qt::NoBrush);
  const CRect r = focus_->GetRect().Inset(-kRingGap - 1, -kRingGap - 1, -kRingGap - 1, -kRingGap - 1);
  dc.drawRoundedRect(r.ToQRectF(), 3, 3);
  dc.restore();
}

}  // namespace corvane
