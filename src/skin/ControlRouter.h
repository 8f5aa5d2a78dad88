#pragma once
// The mouse's way to a dialog's controls: the control the pointer is over (the hover), the
// one a press went to and keeps until the button comes up, and where a double or right
// click goes. It works in window coordinates on the dialog's control groups and calls no
// toolkit: the dialog hands it the pointer's events and is told what to redraw.
#include <array>
#include <memory>
#include <vector>

#include "skin/SkinTypes.h"

namespace corvane {

class CControlBase;

class ControlRouter {
 public:
  static constexpr int kGroupCount = 10;
  using Groups = std::array<std::vector<std::unique_ptr<CControlBase>>, kGroupCount>;

  // What the router asks of its dialog.
  class Host {
   public:
    virtual void Invalidate(const CRect& rect) = 0;
    virtual void RedrawAll() = 0;

   protected:
    ~Host() = default;
  };

  struct Point {
    int x = -1, y = -1;
  };

  ControlRouter(Host& host, const Groups& groups) : host_(host), groups_(groups) {}

  // The pointer moved to (x, y). True when it is the first move since the pointer came
  // in: the dialog reports the hover (HoverReport) once the pointer has rested.
  bool Move(unsigned flags, int x, int y);
  // The pointer left the window. A maximised window keeps its hover where the pointer
  // still is over it (cursor: the pointer in window coordinates).
  void Leave(bool maximized, Point cursor);
  // The pointer rested at cursor: the hover control redraws while the pointer is on it.
  void HoverReport(Point cursor);
  // The left button went down. False: no control was under it (a background press).
  bool Press(unsigned flags, int x, int y);
  void Release(unsigned flags, int x, int y);
  void DoubleClick(unsigned flags, int x, int y);
  // Right clicks reach the controls of the first group only (the profile tabs, the lists).
  void RightRelease(unsigned flags, int x, int y);
  // A popup of the dialog closes: a control still pressed without the pointer on it lets go.
  void CancelStrayPress();
  // The dialog took the release for itself (the end of a window drag).
  void ForgetPress() { pressedRect_ = kNoRect; }
  // The dialog's controls are going away.
  void Clear();

  CControlBase* Hover() const { return hover_; }
  CControlBase* Pressed() const { return pressed_; }
  CRect PressedRect() const { return pressedRect_; }
  Point LastMouse() const { return lastMouse_; }
  bool ButtonHeld() const { return buttonHeld_; }

 private:
  // Brings the hover to the control under (x, y) when the router has not been told of the
  // pointer since something else had it (a dialog that closed over a pointer at rest).
  void HoverAt(unsigned flags, int x, int y);

  Host& host_;
  const Groups& groups_;
  bool tracking_ = false;
  bool buttonHeld_ = false;
  CRect pressedRect_ = kNoRect;
  Point lastMouse_;
  CControlBase* hover_ = nullptr;
  CControlBase* pressed_ = nullptr;
};

}  // namespace corvane
