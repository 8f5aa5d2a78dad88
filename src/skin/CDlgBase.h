#pragma once
// The skinned window: a frameless dialog that is a canvas for windowless controls. It
// owns the controls in ten groups, paints the whole client area in one pass (background
// by the dialog, then the controls), routes the mouse to the control under it (hover,
// press, capture, release, double and right clicks), lets any point that is not a
// control drag the window, and receives the controls' reports as messages numbered by
// the control id.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include "skin/CControlBase.h"
#include "skin/ControlHost.h"
#include "skin/ControlRouter.h"
#include "skin/DialogTimer.h"
#include "skin/SkinPicture.h"
#include "skin/SkinTypes.h"

class QEnterEvent;
class QEventLoop;
class QKeyEvent;

namespace corvane {

class CWndPopup;

class CDlgBase : public QDialog, public ControlHost, private ControlRouter::Host {
  Q_OBJECT

 public:
  static constexpr int kGroupCount = ControlRouter::kGroupCount;
  static constexpr int kPopupSlotCount = 11;
  static constexpr COLORREF kDefaultBackgroundColor = 0x00EFE2BA;

  // width and height in device pixels.
  explicit CDlgBase(GuiState& gui, QWidget* parent = nullptr, int width = 2254, int height = 1480);
  ~CDlgBase() override;

  // ControlHost.
  GuiState& Gui() override { return gui_; }
  const GuiState& Gui() const { return gui_; }
  LRESULT SendMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override;
  void InvalidateRect(const CRect& rect) override;

  // Paints the background and then calls DrawControls with the same arguments.
  virtual void DrawDialog(QPainter& dc, const CRect& client) = 0;
  // Paints every visible, shown control whose rectangle meets the clip rectangle.
  virtual void DrawControls(QPainter& dc, const CRect& clip);
  // Creates the controls, relative to the client rectangle's top-left corner.
  virtual void InitUI(const CRect& client) = 0;
  // Icon, title, dialog font, size, controls, centring. Runs once, before first shown.
  virtual bool OnInitDialog();
  void EnsureInitialized();

  // Runs the dialog until it ends: IDOK or IDCANCEL. As on the desktop these windows were
  // made for, a dialog blocks the window that owns it (and that one's owners), never the
  // program's other windows, and its loop ends when it ends, not when it is hidden.
  int DoModal();
  void OnOK() { EndDialog(IDOK); }
  void OnCancel() { EndDialog(IDCANCEL); }
  void EndDialog(int result);
  int Result() const { return result_; }

  // The dialog's message map; answers 0 for messages it does not handle.
  virtual LRESULT OnMessage(unsigned msg, WPARAM wParam, LPARAM lParam);

  template <class T>
  T* AddControl(int group, std::unique_ptr<T> control) {
    T* raw = control.get();
    groups_[static_cast<std::size_t>(group)].push_back(std::move(control));
    return raw;
  }
  std::vector<std::unique_ptr<CControlBase>>& Group(int g) { return groups_[static_cast<std::size_t>(g)]; }
  CControlBase* FindControl(unsigned id) const;
  void ReleaseControlImages();

  // The background bitmap; its average colour becomes BackgroundColor. The file is read
  // and its size taken now; it is decoded on the skin decode thread and taken in where it
  // is first needed (the first paint, the average colour). True when the file holds a
  // picture; one whose pixels then do not decode leaves the background as it was.
  // designArea is the part of the picture that covers the window's design size (it is
  // stretched by SkinScale); empty: the whole picture.
  bool LoadBackground(const std::filesystem::path& file, QSize designArea = {});
  void SetBackground(QImage bitmap, QSize designArea = {});
  COLORREF BackgroundColor();
  void SetBackgroundColor(COLORREF c);
  QSize BackgroundSize() const { return backgroundSize_; }
  // The usual background of a secondary dialog: fill, background copy, then the frame
  // picture stretched from its design size to design size x SkinScale.
  void DrawFrameBackground(QPainter& dc, const CRect& client, const QImage& frame, int designWidth,
                           int designHeight);

  // Popup slots: the popup open for each of eleven kinds of the owner.
  CWndPopup* PopupSlot(int slot) const;
  void SetPopupSlot(int slot, CWndPopup* popup);
  void ClosePopup(int slot);
  // Closes the popups whose opening control is no longer shown (its section closed).
  void ClosePopupsOfHiddenControls();

  // Timers by id; setting a running id restarts it.
  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);
  bool TimerActive(int id) const;
  // A repeating timer whose ticks can do nothing for now rests (see DialogTimer); it
  // stays active.
  void RestTimer(int id, bool resting);
  bool TimerResting(int id) const;
  virtual void OnTimer(int) {}

  // Registers the window in the table of open secondary windows.
  void RegisterInOpenPopupTable();

  // The routing state, for owners and checks.
  CControlBase* HoverControl() const { return router_.Hover(); }
  CControlBase* PressedControl() const { return router_.Pressed(); }
  CRect PressedRect() const { return router_.PressedRect(); }
  QPoint LastMousePosition() const { return {router_.LastMouse().x, router_.LastMouse().y}; }
  bool ButtonHeld() const { return router_.ButtonHeld(); }
  // The window follows the pointer (a drag of its background).
  bool WindowDragging() const { return movingWindow_; }

  // Keyboard focus among the controls and the dialog's own edit fields: Tab and Shift+Tab
  // move it in reading order over what is shown and enabled; the focused control takes
  // Space, Enter, the arrows and Page Up/Down (arrows on a radio button or tab move to the
  // next of its group and choose it). A ring in the accent colour shows the focus once
  // the keyboard has moved it.
  CControlBase* FocusControl() const { return focus_; }
  void SetFocusControl(CControlBase* control);
  bool MoveFocus(bool forward);
  bool FocusRingShown() const { return focusRingShown_; }
  // A control acted on by key or by a screen reader's action (Space: press or toggle; an
  // arrow: a step): the window redraws it and screen readers hear of the change.
  bool ActOn(CControlBase* control, int key);
  // Every control, in the order of the groups.
  std::vector<CControlBase*> Controls() const;

  // The mouse routing, one operation per window message.
  void OnMouseMoveMsg(unsigned flags, int x, int y);
  void OnMouseLeaveMsg();
  void OnMouseHoverMsg();
  void OnLButtonDownMsg(unsigned flags, int x, int y);
  void OnLButtonUpMsg(unsigned flags, int x, int y);
  void OnLButtonDblClkMsg(unsigned flags, int x, int y);
  void OnRButtonUpMsg(unsigned flags, int x, int y);

 protected:
  // The column of the page a rectangle reads in: the columns are read one after another,
  // each top to bottom. 0 everywhere for a dialog read row by row.
  virtual int ReadingColumn(const CRect&) const { return 0; }
  bool focusNextPrevChild(bool next) override { return MoveFocus(next); }
  // Keys before the focused widget sees them; true consumes the key.
  virtual bool PreTranslateKey(QKeyEvent* event);
  // What DoModal blocks while the dialog runs: the owner's window, or the whole program
  // for a dialog without an owner.
  virtual Qt::WindowModality ModalityWhenRun() const;
  // Whether DoModal shows the dialog (a window that starts hidden shows itself later).
  virtual bool ShownWhenRun() const { return true; }
  void InstallKeyFilter(QWidget* widget);
  CRect ClientRect() const { return {0, 0, width(), height()}; }
  int DesignWidthPx() const { return width_; }
  int DesignHeightPx() const { return height_; }

  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int r) override;

 private:
  // The focused control's keys; true when taken.
  bool FocusKey(int key);
  // Arrows on a radio button or tab: the next of its group in reading order, chosen.
  bool MoveInGroup(CControlBase* from, bool forward);
  void DrawFocusRing(QPainter& dc);
  // What the routing asks of the window.
  void Invalidate(const CRect& rect) override { InvalidateRect(rect); }
  void RedrawAll() override { update(); }
  DialogTimer& TimerOf(int id);
  static unsigned FlagsOf(const QMouseEvent* event);
  void TakeLoadedBackground();
  // Hands the window to the window manager's move, or moves it here where that is refused.
  void StartWindowDrag();
  void Unregister();

  GuiState& gui_;
  int width_, height_;
  COLORREF backgroundColor_ = kDefaultBackgroundColor;
  QSize backgroundSize_{100, 100};
  // An image, not a pixmap: a pixmap would widen three-byte pixels to four.
  QImage backgroundCopy_;
  QSize backgroundDesign_;
  // A background file being decoded, and the size to return to if it comes to nothing.
  std::shared_ptr<SkinPicture> loadedBackground_;
  QSize sizeBeforeLoad_;
  ControlRouter::Groups groups_;
  ControlRouter router_{*this, groups_};
  CControlBase* focus_ = nullptr;
  bool focusRingShown_ = false;
  std::array<QPointer<CWndPopup>, kPopupSlotCount> popupSlots_;
  std::map<int, DialogTimer> timers_;
  bool initialized_ = false;
  bool registered_ = false;
  int result_ = 0;
  QEventLoop* modalLoop_ = nullptr;
  // Dragging the window by its background when the window system cannot move it.
  bool movingWindow_ = false;
  QPoint moveOffset_;
  // A press on the background waiting for the pointer to move before the window follows.
  bool dragPending_ = false;
  QPoint dragFrom_;
  CRect paintClip_;
};

}  // namespace corvane
