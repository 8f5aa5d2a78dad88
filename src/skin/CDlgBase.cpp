/*
 * Runs the skinned dialog: initialisation that happens once, a modal run on its own event loop
 * that done() ends, background pictures whose average colour fills what they leave bare, popup
 * slots and timers by id, and Qt events turned into the router's message-style calls. Mouse events
 * go from the Qt overrides through the On…Msg methods to router_. A press the router does not take
 * arms a drag of the window. A background from LoadBackground is taken in lazily: painting,
 * BackgroundColor, SetBackgroundColor and SetBackground each call TakeLoadedBackground first.
 */
#include "skin/CDlgBase.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include "skin/CComboButton.h"
#include "skin/CWndPopup.h"
#include "skin/GuiState.h"
#include "skin/SkinAccessibility.h"
#include "skin/OpenPopupTable.h"
#include "skin/SkinFiles.h"
#include "skin/SkinFonts.h"

namespace corvane {


CDlgBase::CDlgBase(GuiState& gui, QWidget* parent, int width, int height)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), gui_(gui), width_(width), height_(height) {
  // Without tracking, mouseMoveEvent would come only while a button is held, and controls would
  // get no hover.
  setMouseTracking(true);
  // The dialog itself takes the keys of its drawn controls.
  setFocusPolicy(Qt::StrongFocus);
  // The dialog paints every pixel of its client area itself, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // The dialog filters its own events, but eventFilter acts only on other watched objects, so its
  // own key presses still go through keyPressEvent.
  installEventFilter(this);
}

CDlgBase::~CDlgBase() {
  focus_ = nullptr;
  Unregister();
  // Each timer's callback calls OnTimer on this dialog, so the timers are stopped before the
  // object goes away.
  for (auto& [id, timer] : timers_) timer.Stop();
  router_.Clear();
}

// A control's report reaches the virtual OnMessage synchronously and returns its answer.
LRESULT CDlgBase::SendMessage(unsigned msg, WPARAM wParam, LPARAM lParam) { return OnMessage(msg, wParam, lParam); }

LRESULT CDlgBase::OnMessage(unsigned, WPARAM, LPARAM) { return 0; }

void CDlgBase::InvalidateRect(const CRect& rect) {
  // Empty rectangles ask for no repaint.
  if (!rect.IsEmpty()) update(rect.ToQRect());
}

bool CDlgBase::OnInitDialog() {
  setWindowTitle(QStringLiteral("Corvane"));
  setFont(MakeDialogFont(gui_));
  setFixedSize(width_, height_);
  // InitUI gets the rectangle of the fixed size just set: by default {0, 0, 2254, 1480}.
  InitUI(ClientRect());
  // Centre over the owner, or on the screen's work area.
  QRect area;
  // Example: an owner frame at (0,0) sized 1000x800 and a 600x400 dialog give move(200, 200). A
  // dialog larger than the area gets a negative offset.
  if (parentWidget() && parentWidget()->isVisible()) {
    area = parentWidget()->window()->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  // With no visible owner and no screen the area stays invalid, and the window keeps its position.
  if (area.isValid()) move(area.left() + (area.width() - width_) / 2, area.top() + (area.height() - height_) / 2);
  return true;
}

void CDlgBase::EnsureInitialized() {
  // The flag makes OnInitDialog run once, whether showEvent or DoModal comes first.
  if (initialized_) return;
  initialized_ = true;
  OnInitDialog();
}

int CDlgBase::DoModal() {
  EnsureInitialized();
  // The reset lets done() tell whether EndDialog chose the result.
  result_ = 0;
  // QDialog::exec would make every dialog block the whole program (the simulated mouse's
  // window with it) and would end the main window's run when the window hides to the tray.
  setWindowModality(ModalityWhenRun());
  QEventLoop loop;
  // If the dialog is destroyed while the loop runs, the QPointer reads null, and the freed
  // object's modalLoop_ is left alone.
  const QPointer<CDlgBase> alive(this);
  modalLoop_ = &loop;
  if (ShownWhenRun()) show();
  // The loop returns when done() calls exit on it.
  loop.exec(QEventLoop::DialogExec);
  if (alive) modalLoop_ = nullptr;
  return result_;
}

Qt::WindowModality CDlgBase::ModalityWhenRun() const {
  return parentWidget() ? Qt::WindowModal : Qt::ApplicationModal;
}

void CDlgBase::EndDialog(int result) {
  // Because result_ is set before accept or reject, done() keeps it. EndDialog(5) rejects, yet
  // Result() answers 5.
  result_ = result;
  if (result == IDOK) accept();
  else reject();
}

void CDlgBase::done(int r) {
  // Only a close that EndDialog did not start is mapped. Escape, for example, rejects through
  // QDialog with result_ still 0, so the result becomes IDCANCEL.
  if (result_ == 0) result_ = r == QDialog::Accepted ? IDOK : IDCANCEL;
  Unregister();
  QDialog::done(r);
  // The loop is exited after QDialog::done has hidden the dialog, so DoModal returns with the
  // window already gone.
  if (modalLoop_) modalLoop_->exit();
}

void CDlgBase::RegisterInOpenPopupTable() {
  // registered_ holds RegisterOpenPopup's answer. A refused registration can be tried again, and
  // Unregister then does nothing.
  if (!registered_) registered_ = RegisterOpenPopup(gui_, this);
}

void CDlgBase::Unregister() {
  if (!registered_) return;
  registered_ = false;
  UnregisterOpenPopup(gui_, this);
}

CControlBase* CDlgBase::FindControl(unsigned id) const {
  // Groups are searched in order, so when two controls share an id the first one wins.
  for (const auto& group : groups_)
    for (const auto& c : group)
      if (c && c->Id() == id) return c.get();
  return nullptr;
}

void CDlgBase::ReleaseControlImages() {
  for (auto& group : groups_)
    for (auto& c : group)
      if (c) c->ReleaseImages();
}

void CDlgBase::DrawControls(QPainter& dc, const CRect& clip) {
  // During paintEvent, paintClip_ holds the update rectangle and narrows the test. Outside a paint
  // it is empty and clip alone decides. Each control is still handed the full clip.
  const CRect area = paintClip_.IsEmpty() ? clip : clip.Intersected(paintClip_);
  for (auto& group : groups_) {
    for (auto& c : group) {
      if (!c || !(c->Visible() && c->Shown())) continue;
      const CRect r = c->GetRect().Intersected(area);
      if (r.IsEmpty()) continue;
      // Saving and restoring keeps one control's pen, opacity or transform from reaching the next.
      dc.save();
      c->Draw(dc, clip);
      dc.restore();
    }
  }
  // The ring is drawn last, over the controls.
  DrawFocusRing(dc);
}

bool CDlgBase::LoadBackground(const std::filesystem::path& file, QSize designArea) {
  auto picture = SkinPicture::Open(QString::fromStdString(file.string()), SkinPicture::Finish::OverBlack);
  // A file that holds no picture leaves every field as it was.
  if (!picture) return false;
  backgroundDesign_ = designArea;
  // Only the first of several pending loads records the size, so a failed decode returns to the
  // size from before all of them.
  if (!loadedBackground_) sizeBeforeLoad_ = backgroundSize_;
  backgroundSize_ = picture->Size();
  picture->DecodeInBackground();
  loadedBackground_ = std::move(picture);
  return true;
}

void CDlgBase::TakeLoadedBackground() {
  if (!loadedBackground_) return;
  QImage img = loadedBackground_->Take();
  loadedBackground_.reset();
  // A null image means the pixels did not decode. The size goes back, and the old background
  // stays.
  if (img.isNull()) {
    backgroundSize_ = sizeBeforeLoad_;
    return;
  }
  backgroundSize_ = img.size();
  // loadedBackground_ was already reset, so SetBackground's own TakeLoadedBackground returns at
  // once.
  SetBackground(std::move(img), backgroundDesign_);
}

COLORREF CDlgBase::BackgroundColor() {
  TakeLoadedBackground();
  return backgroundColor_;
}

void CDlgBase::SetBackgroundColor(COLORREF c) {
  // The pending picture is taken in first, so its average cannot later overwrite the colour set
  // here.
  TakeLoadedBackground();
  backgroundColor_ = c;
}

void CDlgBase::SetBackground(QImage bitmap, QSize designArea) {
  // A background file still being decoded is taken in first, so this later picture wins
  // and finds the size that file gave.
  TakeLoadedBackground();
  if (bitmap.isNull()) return;
  backgroundDesign_ = designArea;
  // Three bytes a pixel (an opaque PNG as read) stay so; anything else is converted in
  // place. The window-sized picture is never held twice.
  QImage rgb = bitmap.format() == QImage::Format_RGB888 ? std::move(bitmap)
                                                         : std::move(bitmap).convertToFormat(QImage::Format_RGB32);
  // The sums are 64-bit. A 65536x65536 white picture sums about 1.1e12 per channel, far past 32
  // bits.
  std::uint64_t r = 0, g = 0, b = 0;
  const int width = rgb.width(), height = rgb.height();
  const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  const bool packed = rgb.format() == QImage::Format_RGB888;
  for (int y = 0; y < height; ++y) {
    const uchar* line = rgb.constScanLine(y);
    if (packed) {
      for (int x = 0; x < width; ++x) {
        // RGB888 stores red, green and blue bytes in that order.
        r += line[3 * x];
        g += line[3 * x + 1];
        b += line[3 * x + 2];
      }
      continue;
    }
    const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
    for (int x = 0; x < width; ++x) {
      r += static_cast<std::uint64_t>(qRed(pixels[x]));
      g += static_cast<std::uint64_t>(qGreen(pixels[x]));
      b += static_cast<std::uint64_t>(qBlue(pixels[x]));
    }
  }
  // Example: two pixels (255,0,0) and (0,0,255) average to (127,0,127).
  if (count > 0)
    backgroundColor_ = RGB(static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count));
  // The copy is the design area stretched by the scale; at scale 1 a picture of exactly
  // that area is its own copy.
  const float s = gui_.SkinScale;
  const QSize area = designArea.isEmpty() ? rgb.size() : designArea;
  // backgroundSize_ is the size LoadBackground recorded, or the 100x100 default when SetBackground
  // is called directly. The copy always has that size.
  if (s == 1.0f && rgb.size() == backgroundSize_ && backgroundSize_ == area) {
    backgroundCopy_ = std::move(rgb);
    return;
  }
  QImage copy(backgroundSize_, QImage::Format_RGB32);
  copy.fill(Qt::black);
  QPainter p(&copy);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Example: a 1000x600 area at scale 1.5 fills the copy's top-left 1500x900. Whatever falls
  // outside backgroundSize_ is cut off, and whatever the area does not reach stays black.
  p.drawImage(QRectF(0, 0, area.width() * s, area.height() * s), rgb, QRectF(0, 0, area.width(), area.height()));
  p.end();
  backgroundCopy_ = std::move(copy);
}

void CDlgBase::DrawFrameBackground(QPainter& dc, const CRect& client, const QImage& frame, int designWidth,
                                   int designHeight) {
  // The average colour fills first, so the parts the copy does not cover blend with it.
  dc.fillRect(client.ToQRect(), ColorOf(backgroundColor_));
  if (!backgroundCopy_.isNull()) {
    // The copy is drawn unscaled and cut to the smaller of its size and the client.
    const int w = std::min(backgroundSize_.width(), client.Width());
    const int h = std::min(backgroundSize_.height(), client.Height());
    dc.drawImage(0, 0, backgroundCopy_, 0, 0, w, h);
  }
  if (!frame.isNull()) {
    const float s = gui_.SkinScale;
    dc.save();
    dc.setRenderHint(QPainter::SmoothPixmapTransform);
    // Example: a 400x300 design at SkinScale 2.0 stretches the whole frame picture to 800x600.
    dc.drawImage(QRectF(0, 0, designWidth * s, designHeight * s), frame, QRectF(frame.rect()));
    dc.restore();
  }
}

CWndPopup* CDlgBase::PopupSlot(int slot) const {
  if (slot < 0 || slot >= kPopupSlotCount) return nullptr;
  // The slot is a QPointer, so a popup deleted elsewhere reads as null.
  return popupSlots_[static_cast<std::size_t>(slot)].data();
}

void CDlgBase::SetPopupSlot(int slot, CWndPopup* popup) {
  if (slot >= 0 && slot < kPopupSlotCount) popupSlots_[static_cast<std::size_t>(slot)] = popup;
}

void CDlgBase::ClosePopup(int slot) {
  if (slot < 0 || slot >= kPopupSlotCount) return;
  auto& entry = popupSlots_[static_cast<std::size_t>(slot)];
  if (entry) {
    router_.CancelStrayPress();
    entry->PostClose();
  }
  // The slot is cleared even when its popup was already gone.
  entry.clear();
}

void CDlgBase::ClosePopupsOfHiddenControls() {
  for (int slot = 0; slot < kPopupSlotCount; ++slot) {
    const CWndPopup* popup = PopupSlot(slot);
    if (!popup) continue;
    // A popup whose owner id matches no control stays open.
    CControlBase* owner = FindControl(static_cast<unsigned>(popup->OwnerId()));
    if (!owner || (owner->Visible() && owner->Shown())) continue;
    ClosePopup(slot);
    // A drop-down list's button shows its list as open until told otherwise.
    if (auto* combo = dynamic_cast<CComboButton*>(owner)) {
      combo->SetPopupOpen(false);
      combo->SetState(0);
    }
  }
}

DialogTimer& CDlgBase::TimerOf(int id) {
  // try_emplace builds the timer only on the first use of an id. Later calls return that same
  // timer, whose callback carries the id.
  return timers_.try_emplace(id, [this, id] { OnTimer(id); }).first->second;
}

void CDlgBase::SetTimer(int id, int milliseconds) { TimerOf(id).Start(milliseconds); }

void CDlgBase::KillTimer(int id) {
  // Killing an unknown id does nothing, and a killed entry stays in the map.
  if (auto it = timers_.find(id); it != timers_.end()) it->second.Stop();
}

bool CDlgBase::TimerActive(int id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.Active();
}

// Unlike TimerResting, which answers false for an unknown id, this creates the entry.
void CDlgBase::RestTimer(int id, bool resting) { TimerOf(id).Rest(resting); }

bool CDlgBase::TimerResting(int id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.Resting();
}

// ---- mouse routing -------------------------------------------------------------------

void CDlgBase::OnMouseMoveMsg(unsigned flags, int x, int y) {
  // The hover report follows once the mouse has rested (1 ms).
  if (router_.Move(flags, x, y)) QTimer::singleShot(1, this, [this] { OnMouseHoverMsg(); });
}

void CDlgBase::OnMouseLeaveMsg() {
  // A leave event carries no position, so the cursor is read and mapped into the window.
  const QPoint cursor = mapFromGlobal(QCursor::pos());
  router_.Leave(isMaximized(), {cursor.x(), cursor.y()});
}

void CDlgBase::OnMouseHoverMsg() {
  const QPoint cursor = mapFromGlobal(QCursor::pos());
  router_.HoverReport({cursor.x(), cursor.y()});
}

void CDlgBase::OnLButtonDownMsg(unsigned flags, int x, int y) {
  // The router takes a press that lands on a control.
  if (router_.Press(flags, x, y)) return;
  // A press on the background moves the window once the pointer moves with the button
  // held. A plain click moves nothing: a move asked of the window manager when the button
  // is already up leaves some of them dragging the window until the next click.
  dragPending_ = true;
  // mousePressEvent replaces this with the event's own global position.
  dragFrom_ = QCursor::pos();
}

void CDlgBase::StartWindowDrag() {
  dragPending_ = false;
  QWindow* w = windowHandle();
  // The offscreen platform is never asked. When startSystemMove is refused, mouseMoveEvent moves
  // the window itself.
  const bool systemMove = w && QGuiApplication::platformName() != QLatin1String("offscreen") && w->startSystemMove();
  if (!systemMove) {
    movingWindow_ = true;
    // Example: a window at (100,100) and a press at (150,120) give an offset of (50,20). The
    // pointer at (300,300) then puts the window at (250,280).
    moveOffset_ = dragFrom_ - pos();
  }
}

void CDlgBase::OnLButtonUpMsg(unsigned flags, int x, int y) { router_.Release(flags, x, y); }

void CDlgBase::OnLButtonDblClkMsg(unsigned flags, int x, int y) { router_.DoubleClick(flags, x, y); }

void CDlgBase::OnRButtonUpMsg(unsigned flags, int x, int y) { router_.RightRelease(flags, x, y); }

// ---- Qt events -----------------------------------------------------------------------

unsigned CDlgBase::FlagsOf(const QMouseEvent* e) {
  // The buttons held and the modifiers become the MK_ bits the router reads.
  unsigned f = 0;
  if (e->buttons() & Qt::LeftButton) f |= MK_LBUTTON;
  if (e->buttons() & Qt::RightButton) f |= MK_RBUTTON;
  if (e->buttons() & Qt::MiddleButton) f |= MK_MBUTTON;
  if (e->modifiers() & Qt::ShiftModifier) f |= MK_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) f |= MK_CONTROL;
  return f;
}

void CDlgBase::paintEvent(QPaintEvent* event) {
  if (isMinimized()) return;
  // The pending background is taken in before painting, so the first paint already shows it.
  TakeLoadedBackground();
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // paintClip_ is set only for the duration of DrawDialog.
  paintClip_ = CRect::FromQRect(event->rect());
  DrawDialog(p, ClientRect());
  paintClip_ = CRect{};
}

void CDlgBase::mouseMoveEvent(QMouseEvent* e) {
  if (dragPending_) {
    // When the button was released without a move in between, the pending drag is dropped.
    if (!(e->buttons() & Qt::LeftButton)) {
      dragPending_ = false;
    } else {
      // Example: a press at (100,100) and the pointer at (103,102) measure 5 on the Manhattan
      // distance. Below the platform's drag distance, nothing moves.
      if ((e->globalPosition().toPoint() - dragFrom_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
      StartWindowDrag();
      // The window system has taken the move; only a refused move falls through to moving by hand.
      if (!movingWindow_) return;
    }
  }
  if (movingWindow_) {
    // A move seen with the button already up ends the move done by hand.
    if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - moveOffset_);
    else movingWindow_ = false;
    return;
  }
  const QPoint p = e->position().toPoint();
  OnMouseMoveMsg(FlagsOf(e), p.x(), p.y());
}

void CDlgBase::mousePressEvent(QMouseEvent* e) {
  // Only the left button's press is routed; the right button reports only its release.
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  OnLButtonDownMsg(FlagsOf(e), p.x(), p.y());
  if (dragPending_) dragFrom_ = e->globalPosition().toPoint();
}

void CDlgBase::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->button() == Qt::LeftButton) {
    // A release that ends a drag, or a drag still pending, is no click. The router forgets the
    // press.
    if (movingWindow_ || dragPending_) {
      movingWindow_ = false;
      dragPending_ = false;
      router_.ForgetPress();
      return;
    }
    OnLButtonUpMsg(FlagsOf(e), p.x(), p.y());
  } else if (e->button() == Qt::RightButton) {
    OnRButtonUpMsg(FlagsOf(e), p.x(), p.y());
  }
}

void CDlgBase::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  OnLButtonDblClkMsg(FlagsOf(e), p.x(), p.y());
}

void CDlgBase::leaveEvent(QEvent*) { OnMouseLeaveMsg(); }

void CDlgBase::enterEvent(QEnterEvent* e) {
  // The pointer came back (a dialog over it closed): the control under it shows its hover
  // without waiting for a move.
  if (router_.ButtonHeld() || movingWindow_ || dragPending_) return;
  // Flags 0: the move is reported as one with no button held.
  const QPoint p = e->position().toPoint();
  OnMouseMoveMsg(0, p.x(), p.y());
}

void CDlgBase::showEvent(QShowEvent* e) {
  // Initialisation happens before the first show, so the controls exist when the following call
  // walks them.
  EnsureInitialized();
  NameFieldsAfterCaptions(*this);
  QDialog::showEvent(e);
}

// By default no key is consumed.
bool CDlgBase::PreTranslateKey(QKeyEvent*) { return false; }

void CDlgBase::InstallKeyFilter(QWidget* widget) {
  // Null is ignored. The widget's key presses then reach eventFilter and PreTranslateKey.
  if (widget) widget->installEventFilter(this);
}

void CDlgBase::keyPressEvent(QKeyEvent* e) {
  // Keys an edit field passed on (Enter in a name field) are not the focused control's.
  const QWidget* field = QApplication::focusWidget();
  // When Qt's focus is on a child of the dialog, such as an edit field, the focused control does
  // not get the key.
  const bool controlHasKeys = focus_ && !(field && field != this && isAncestorOf(field));
  // With Ctrl or Alt held, or a key the control does not take, the key goes to PreTranslateKey and
  // then to QDialog, whose Escape rejects.
  if (controlHasKeys && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && FocusKey(e->key())) return;
  if (PreTranslateKey(e)) return;
  QDialog::keyPressEvent(e);
}

bool CDlgBase::eventFilter(QObject* watched, QEvent* event) {
  // Only the key presses of other watched widgets are checked here. The dialog's own go to
  // keyPressEvent, so PreTranslateKey sees each key once.
  if (event->type() == QEvent::KeyPress && watched != this) {
    if (PreTranslateKey(static_cast<QKeyEvent*>(event))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace corvane
