#include "skin/ControlRouter.h"

#include <algorithm>

#include "skin/CControlBase.h"

namespace corvane {

bool ControlRouter::Move(unsigned flags, int x, int y) {
  const bool firstMove = !tracking_;
  tracking_ = true;
  if (hover_ && hover_->GetRect().Contains(x, y)) {
    lastMouse_ = {x, y};
    if (hover_->OnMouseMove(flags, x, y)) host_.Invalidate(hover_->GetRect());
    return firstMove;
  }
  // While the button is held the pressed control keeps the pointer.
  if (buttonHeld_) return firstMove;
  CControlBase* previous = hover_;
  lastMouse_ = {x, y};
  CControlBase* found = nullptr;
  // Every control sees the move (to drop its own hover look); the last one under the
  // pointer, the topmost, takes the hover.
  for (const auto& group : groups_)
    for (const auto& c : group) {
      if (!c || !c->Visible() || !c->Shown() || !c->Interactive()) continue;
      c->OnMouseMove(flags, x, y);
      if (c->GetRect().Contains(x, y)) found = c.get();
    }
  if (previous) host_.Invalidate(previous->GetRect());
  hover_ = found;
  if (hover_) host_.Invalidate(hover_->GetRect());
  return firstMove;
}

void ControlRouter::Leave(bool maximized, Point cursor) {
  tracking_ = false;
  if (buttonHeld_) return;
  if (hover_) {
    if (maximized && hover_->GetRect().Contains(cursor.x, cursor.y)) lastMouse_ = cursor;
    else lastMouse_ = {};
    hover_->OnMouseMove(0, lastMouse_.x, lastMouse_.y);
    host_.Invalidate(hover_->GetRect());
  }
  hover_ = nullptr;
}

void ControlRouter::HoverReport(Point cursor) {
  if (!hover_ || !hover_->GetRect().Contains(cursor.x, cursor.y)) return;
  lastMouse_ = cursor;
  host_.Invalidate(hover_->GetRect());
}

void ControlRouter::HoverAt(unsigned flags, int x, int y) {
  if (!hover_ || !hover_->GetRect().Contains(x, y)) Move(flags, x, y);
}

bool ControlRouter::Press(unsigned flags, int x, int y) {
  // A press starts afresh: a release that went to another window (a dialog that opened
  // while the button was down) leaves nothing held here.
  buttonHeld_ = false;
  HoverAt(flags, x, y);
  if (pressed_ && pressed_ != hover_) {
    pressed_->CancelPress(0);
    pressed_ = nullptr;
  }
  if (hover_ && hover_->GetRect().Contains(x, y)) {
    buttonHeld_ = true;
    pressed_ = hover_;
    pressedRect_ = pressed_->GetRect();
    if (pressed_->OnLButtonDown(flags, x, y)) host_.Invalidate(pressedRect_);
    return true;
  }
  pressedRect_ = kNoRect;
  return false;
}

void ControlRouter::Release(unsigned flags, int x, int y) {
  buttonHeld_ = false;
  if (hover_) {
    CControlBase* control = hover_;
    const CRect rect = control->GetRect();
    if (control->OnLButtonUp(flags, x, y)) {
      // The release may have opened a dialog whose loop took the hover away.
      if (!hover_) {
        pressedRect_ = kNoRect;
        return;
      }
      if (control->RedrawsWindow()) host_.RedrawAll();
      else host_.Invalidate(rect);
    }
    if (pressedRect_.Contains(x, y) || rect.Contains(x, y)) {
      lastMouse_ = {x, y};
    } else {
      lastMouse_ = {};
      hover_ = nullptr;
    }
  }
  pressedRect_ = kNoRect;
}

// A double click or right click may open a dialog whose loop moves the hover elsewhere
// (or to no control) before the control returns: what follows uses the control and the
// rectangle taken before the call.
void ControlRouter::DoubleClick(unsigned flags, int x, int y) {
  HoverAt(flags, x, y);
  CControlBase* target = hover_;
  if (!target || !target->GetRect().Contains(x, y)) return;
  const CRect rect = target->GetRect();
  pressedRect_ = rect;
  if (target->OnLButtonDblClk(flags, x, y)) host_.Invalidate(rect);
}

void ControlRouter::RightRelease(unsigned flags, int x, int y) {
  HoverAt(flags, x, y);
  CControlBase* target = hover_;
  if (!target) return;
  const bool inFirstGroup =
      std::any_of(groups_[0].begin(), groups_[0].end(), [&](const auto& c) { return c && c->GetRect().Contains(x, y); });
  if (!inFirstGroup) return;
  const CRect rect = target->GetRect();
  if (target->OnRButtonUp(flags, x, y)) host_.Invalidate(rect);
}

void ControlRouter::CancelStrayPress() {
  if (!pressed_ || pressed_ == hover_) return;
  pressed_->CancelPress(0);
  pressed_ = nullptr;
}

void ControlRouter::Clear() {
  hover_ = nullptr;
  pressed_ = nullptr;
}

}  // namespace corvane
