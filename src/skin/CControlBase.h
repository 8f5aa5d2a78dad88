#pragma once
// The windowless control: a rectangle of its window's client area that draws itself when
// the window paints, keeps its hover and pressed state from the mouse operations the
// window routes to it, and reports by sending the window a message numbered by its id.
#include <optional>
#include <string>

#include <QFont>
#include <QString>

#include "skin/ControlHost.h"
#include "skin/SkinTypes.h"

class QPainter;

namespace corvane {

// What a control is to a screen reader.
enum class ControlRole {
  Button, ToggleButton, CheckBox, Radio, PageTab, Slider, Dial, Combo, Link,
  StaticText, Picture, ProgressBar, List, Tree, ScrollBar,
};

// A control's value as a number within its range (a slider's stop, a battery's percent).
struct ControlValue {
  int value = 0;
  int minimum = 0;
  int maximum = 0;
};

// Where a key moves a value of a slider-like control (arrows one step, Page Up and Page
// Down ten, Home and End to the ends), none for a key that does not move it.
std::optional<int> SteppedByKey(int key, ControlValue v);

class CControlBase {
 public:
  CControlBase(ControlHost* parent, unsigned id, CRect rect, std::u16string text, bool visible, bool shown,
               bool disabled);
  virtual ~CControlBase() = default;
  CControlBase(const CControlBase&) = delete;
  CControlBase& operator=(const CControlBase&) = delete;

  virtual void Draw(QPainter& dc, CRect clip) = 0;
  // Drops a pending press; the window calls it when a press must not end in a click.
  virtual int CancelPress(int) { return 0; }
  virtual void SetRect(int left, int top, int right, int bottom) { rect_ = {left, top, right, bottom}; }
  virtual CRect GetRect() const { return rect_; }
  virtual void SetText(const std::u16string& text);
  virtual std::u16string GetText() const { return text_; }
  virtual void SetVisible(bool v) { visible_ = v; }
  virtual void SetShow(bool v) { shown_ = v; }
  // The mouse operations answer true when the control's look changed.
  virtual bool OnMouseMove(unsigned, int, int) { return false; }
  virtual bool OnLButtonDown(unsigned, int, int) { return false; }
  virtual bool OnLButtonUp(unsigned, int, int) { return false; }
  virtual bool OnRButtonUp(unsigned, int, int) { return false; }
  virtual bool OnLButtonDblClk(unsigned, int, int) { return false; }
  // Frees every image the control holds; drawn afterwards it shows no pictures.
  virtual void ReleaseImages() {}

  // Keyboard. Whether Tab stops at the control (pictures and captions it passes).
  virtual bool TakesFocus() const { return true; }
  // The focused control's answer to a key other than Tab; true: taken. By default the
  // arrows, Page Up/Down, Home and End step a control that takes a value from the user
  // (SetValueByUser), and Space and Enter click the control at its centre, as the mouse
  // would.
  virtual bool OnKey(int key);
  // A value chosen by the user other than with the mouse (a key, a screen reader): the
  // control takes it within its range and its owner hears of it as of a click there.
  // False for a control without such a value.
  virtual bool SetValueByUser(int) { return false; }

  // What a screen reader is told: the role (the class's, or the owner's choice), the name
  // (the owner's, such as the text of the label beside it, or else the caption), a value
  // and whether it is checked.
  ControlRole Role() const { return role_ ? *role_ : DefaultRole(); }
  void SetRole(ControlRole role) { role_ = role; }
  std::u16string AccessibleName() const { return accessibleName_.empty() ? GetText() : accessibleName_; }
  void SetAccessibleName(std::u16string name) { accessibleName_ = std::move(name); }
  // The control whose caption names this one (the text beside a check box or slider), 0
  // for none; its caption is read when asked, so it follows what the label shows.
  unsigned LabelledBy() const { return labelledBy_; }
  void SetLabelledBy(unsigned id) { labelledBy_ = id; }
  // The control whose caption tells this one's value with its unit (the "8ms" beside the
  // debounce slider), 0 for none.
  unsigned ValueShownBy() const { return valueShownBy_; }
  void SetValueShownBy(unsigned id) { valueShownBy_ = id; }
  // A picture that only decorates (a line, a track): screen readers are not shown it.
  bool Decorative() const { return decorative_; }
  void SetDecorative(bool on) { decorative_ = on; }
  virtual std::u16string AccessibleValue() const { return {}; }
  virtual std::optional<ControlValue> NumericValue() const { return std::nullopt; }
  virtual std::optional<bool> CheckedState() const { return std::nullopt; }

  // Recreates the control's font with another height and face.
  void SetFont(int height, const std::u16string& face);
  const QFont& Font() const { return font_; }

  unsigned Id() const { return id_; }
  bool Visible() const { return visible_; }
  bool Shown() const { return shown_; }
  bool Disabled() const { return disabled_; }
  void SetDisabled(bool d) { disabled_ = d; }
  bool Interactive() const { return interactive_; }
  void SetInteractive(bool i) { interactive_ = i; }
  // A click that changes the control redraws its whole window, not just the control (the
  // owner's choice, for controls whose click changes much of the page).
  bool RedrawsWindow() const { return redrawsWindow_; }
  void SetRedrawsWindow(bool on) { redrawsWindow_ = on; }
  // 0 normal, 1 hover, 2 pressed.
  int State() const { return state_; }
  void SetState(int s) { state_ = s; }
  ControlHost* Parent() const { return parent_; }

 protected:
  virtual ControlRole DefaultRole() const { return ControlRole::Button; }
  // A click at the control's centre: press and release, as the mouse gives them.
  bool ClickAtCentre();
  // SetValueByUser of a control whose value is current: value held to its range, set
  // (the control's own setter), redrawn and reported as a click there.
  template <class Set>
  bool ChooseValue(int value, int current, Set&& set) {
    const ControlValue range = NumericValue().value_or(ControlValue{});
    const int v = value < range.minimum ? range.minimum : value > range.maximum ? range.maximum : value;
    if (disabled_ || v == current) return true;
    set(v);
    Invalidate();
    Notify(kNotifyClick, static_cast<WPARAM>(v));
    return true;
  }
  GuiState& Gui() const { return parent_->Gui(); }
  float Scale() const;
  LRESULT Notify(LPARAM code, WPARAM wParam = 0) { return SendTo(id_, code, wParam); }
  LRESULT SendTo(unsigned msg, LPARAM code, WPARAM wParam = 0);
  void Invalidate() const;

  // The mouse behaviour shared by the button-like controls.
  bool ButtonMouseMove(int x, int y);
  bool ButtonLButtonDown(int x, int y);
  // On a release inside: state 1, clickAction (if any), then code 2 with clickWParam.
  template <class F>
  bool ButtonLButtonUp(int x, int y, F&& clickAction, WPARAM clickWParam = 0) {
    if (disabled_) return false;
    const int old = state_;
    if (rect_.Contains(x, y)) {
      state_ = 1;
      clickAction();
      Notify(kNotifyClick, clickWParam);
    } else {
      state_ = 0;
    }
    return old != state_;
  }

  // The caption in colour, narrowed by the margins, format | DT_SINGLELINE | DT_VCENTER |
  // DT_WORD_ELLIPSIS.
  void DrawCaption(QPainter& p, const QString& text, COLORREF colour, unsigned format, int marginLeft = 0,
                   int marginRight = 0) const;

  ControlHost* parent_;
  unsigned id_;
  CRect rect_;
  bool visible_;
  bool shown_;
  bool disabled_;
  bool interactive_ = true;
  bool redrawsWindow_ = false;
  std::u16string text_;
  QFont font_;
  int state_ = 0;
  std::optional<ControlRole> role_;
  std::u16string accessibleName_;
  unsigned labelledBy_ = 0;
  unsigned valueShownBy_ = 0;
  bool decorative_ = false;
};

}  // namespace corvane
