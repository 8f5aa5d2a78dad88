#include "skin/CDlgBase.h"

#include <algorithm>
#include <typeinfo>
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
#include "skin/FocusOrder.h"
#include "skin/SkinAccessibility.h"
#include "skin/OpenPopupTable.h"
#include "skin/CRadioButton.h"
#include "skin/SkinFiles.h"
#include "skin/SkinFonts.h"

namespace corvane {


CDlgBase::CDlgBase(GuiState& gui, QWidget* parent, int width, int height)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), gui_(gui), width_(width), height_(height) {
  setMouseTracking(true);
  // The dialog itself takes the keys of its drawn controls.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  installEventFilter(this);
}

CDlgBase::~CDlgBase() {
  focus_ = nullptr;
  Unregister();
  for (auto& [id, timer] : timers_) timer.Stop();
  router_.Clear();
}

LRESULT CDlgBase::SendMessage(unsigned msg, WPARAM wParam, LPARAM lParam) { return OnMessage(msg, wParam, lParam); }

LRESULT CDlgBase::OnMessage(unsigned, WPARAM, LPARAM) { return 0; }

void CDlgBase::InvalidateRect(const CRect& rect) {
  if (!rect.IsEmpty()) update(rect.ToQRect());
}

bool CDlgBase::OnInitDialog() {
  setWindowTitle(QStringLiteral("Corvane"));
  setFont(MakeDialogFont(gui_));
  setFixedSize(width_, height_);
  InitUI(ClientRect());
  // Centre over the owner, or on the screen's work area.
  QRect area;
  if (parentWidget() && parentWidget()->isVisible()) {
    area = parentWidget()->window()->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid()) move(area.left() + (area.width() - width_) / 2, area.top() + (area.height() - height_) / 2);
  return true;
}

void CDlgBase::EnsureInitialized() {
  if (initialized_) return;
  initialized_ = true;
  OnInitDialog();
}

int CDlgBase::DoModal() {
  EnsureInitialized();
  result_ = 0;
  // QDialog::exec would make every dialog block the whole program (the simulated mouse's
  // window with it) and would end the main window's run when the window hides to the tray.
  setWindowModality(ModalityWhenRun());
  QEventLoop loop;
  const QPointer<CDlgBase> alive(this);
  modalLoop_ = &loop;
  if (ShownWhenRun()) show();
  loop.exec(QEventLoop::DialogExec);
  if (alive) modalLoop_ = nullptr;
  return result_;
}

Qt::WindowModality CDlgBase::ModalityWhenRun() const {
  return parentWidget() ? Qt::WindowModal : Qt::ApplicationModal;
}

void CDlgBase::EndDialog(int result) {
  result_ = result;
  if (result == IDOK) accept();
  else reject();
}

void CDlgBase::done(int r) {
  if (result_ == 0) result_ = r == QDialog::Accepted ? IDOK : IDCANCEL;
  Unregister();
  QDialog::done(r);
  if (modalLoop_) modalLoop_->exit();
}

void CDlgBase::RegisterInOpenPopupTable() {
  if (!registered_) registered_ = RegisterOpenPopup(gui_, this);
}

void CDlgBase::Unregister() {
  if (!registered_) return;
  registered_ = false;
  UnregisterOpenPopup(gui_, this);
}

CControlBase* CDlgBase::FindControl(unsigned id) const {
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
  const CRect area = paintClip_.IsEmpty() ? clip : clip.Intersected(paintClip_);
  for (auto& group : groups_) {
    for (auto& c : group) {
      if (!c || !(c->Visible() && c->Shown())) continue;
      const CRect r = c->GetRect().Intersected(area);
      if (r.IsEmpty()) continue;
      dc.save();
      c->Draw(dc, clip);
      dc.restore();
    }
  }
  DrawFocusRing(dc);
}

bool CDlgBase::LoadBackground(const std::filesystem::path& file, QSize designArea) {
  auto picture = SkinPicture::Open(QString::fromStdString(file.string()), SkinPicture::Finish::OverBlack);
  if (!picture) return false;
  backgroundDesign_ = designArea;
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
  if (img.isNull()) {
    backgroundSize_ = sizeBeforeLoad_;
    return;
  }
  backgroundSize_ = img.size();
  SetBackground(std::move(img), backgroundDesign_);
}

COLORREF CDlgBase::BackgroundColor() {
  TakeLoadedBackground();
  return backgroundColor_;
}

void CDlgBase::SetBackgroundColor(COLORREF c) {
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
  std::uint64_t r = 0, g = 0, b = 0;
  const int width = rgb.width(), height = rgb.height();
  const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  const bool packed = rgb.format() == QImage::Format_RGB888;
  for (int y = 0; y < height; ++y) {
    const uchar* line = rgb.constScanLine(y);
    if (packed) {
      for (int x = 0; x < width; ++x) {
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
  if (count > 0)
    backgroundColor_ = RGB(static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count));
  // The copy is the design area stretched by the scale; at scale 1 a picture of exactly
  // that area is its own copy.
  const float s = gui_.SkinScale;
  const QSize area = designArea.isEmpty() ? rgb.size() : designArea;
  if (s == 1.0f && rgb.size() == backgroundSize_ && backgroundSize_ == area) {
    backgroundCopy_ = std::move(rgb);
    return;
  }
  QImage copy(backgroundSize_, QImage::Format_RGB32);
  copy.fill(Qt::black);
  QPainter p(&copy);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(0, 0, area.width() * s, area.height() * s), rgb, QRectF(0, 0, area.width(), area.height()));
  p.end();
  backgroundCopy_ = std::move(copy);
}

void CDlgBase::DrawFrameBackground(QPainter& dc, const CRect& client, const QImage& frame, int designWidth,
                                   int designHeight) {
  dc.fillRect(client.ToQRect(), ColorOf(backgroundColor_));
  if (!backgroundCopy_.isNull()) {
    const int w = std::min(backgroundSize_.width(), client.Width());
    const int h = std::min(backgroundSize_.height(), client.Height());
    dc.drawImage(0, 0, backgroundCopy_, 0, 0, w, h);
  }
  if (!frame.isNull()) {
    const float s = gui_.SkinScale;
    dc.save();
    dc.setRenderHint(QPainter::SmoothPixmapTransform);
    dc.drawImage(QRectF(0, 0, designWidth * s, designHeight * s), frame, QRectF(frame.rect()));
    dc.restore();
  }
}

CWndPopup* CDlgBase::PopupSlot(int slot) const {
  if (slot < 0 || slot >= kPopupSlotCount) return nullptr;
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
  entry.clear();
}

void CDlgBase::ClosePopupsOfHiddenControls() {
  for (int slot = 0; slot < kPopupSlotCount; ++slot) {
    const CWndPopup* popup = PopupSlot(slot);
    if (!popup) continue;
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
  return timers_.try_emplace(id, [this, id] { OnTimer(id); }).first->second;
}

void CDlgBase::SetTimer(int id, int milliseconds) { TimerOf(id).Start(milliseconds); }

void CDlgBase::KillTimer(int id) {
  if (auto it = timers_.find(id); it != timers_.end()) it->second.Stop();
}

bool CDlgBase::TimerActive(int id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.Active();
}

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
  const QPoint cursor = mapFromGlobal(QCursor::pos());
  router_.Leave(isMaximized(), {cursor.x(), cursor.y()});
}

void CDlgBase::OnMouseHoverMsg() {
  const QPoint cursor = mapFromGlobal(QCursor::pos());
  router_.HoverReport({cursor.x(), cursor.y()});
}

void CDlgBase::OnLButtonDownMsg(unsigned flags, int x, int y) {
  if (router_.Press(flags, x, y)) return;
  // A press on the background moves the window once the pointer moves with the button
  // held. A plain click moves nothing: a move asked of the window manager when the button
  // is already up leaves some of them dragging the window until the next click.
  dragPending_ = true;
  dragFrom_ = QCursor::pos();
}

void CDlgBase::StartWindowDrag() {
  dragPending_ = false;
  QWindow* w = windowHandle();
  const bool systemMove = w && QGuiApplication::platformName() != QLatin1String("offscreen") && w->startSystemMove();
  if (!systemMove) {
    movingWindow_ = true;
    moveOffset_ = dragFrom_ - pos();
  }
}

void CDlgBase::OnLButtonUpMsg(unsigned flags, int x, int y) { router_.Release(flags, x, y); }

void CDlgBase::OnLButtonDblClkMsg(unsigned flags, int x, int y) { router_.DoubleClick(flags, x, y); }

void CDlgBase::OnRButtonUpMsg(unsigned flags, int x, int y) { router_.RightRelease(flags, x, y); }

// ---- keyboard focus ------------------------------------------------------------------

namespace {

// The ring's distance from the control and its width, in device pixels.
constexpr int kRingGap = 2;
constexpr int kRingWidth = 2;

CRect RingRect(const CRect& r) { return r.Inset(-kRingGap - kRingWidth, -kRingGap - kRingWidth, -kRingGap - kRingWidth, -kRingGap - kRingWidth); }

bool Focusable(const CControlBase& c) { return c.Visible() && c.Shown() && !c.Disabled() && c.Interactive() && c.TakesFocus(); }

// Two controls of one group for the arrows: radio buttons of one radio group, the DPI
// level buttons, the tabs of one row.
bool SameGroup(const CControlBase& a, const CControlBase& b) {
  if (a.Role() != b.Role() || typeid(a) != typeid(b)) return false;
  const auto* ra = dynamic_cast<const CRadioButton*>(&a);
  const auto* rb = dynamic_cast<const CRadioButton*>(&b);
  return !ra || !rb || ra->Bit().groupMask == rb->Bit().groupMask;
}

}  // namespace

void CDlgBase::SetFocusControl(CControlBase* control) {
  if (focus_) InvalidateRect(RingRect(focus_->GetRect()));
  focus_ = control;
  focusRingShown_ = control != nullptr;
  if (!control) return;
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
        places.push_back({c->GetRect(), ReadingColumn(c->GetRect())});
        controls.push_back(c.get());
        fields.push_back(nullptr);
      }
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
    if ((focus_ && controls[k] == focus_) || (!focus_ && fields[k] && fields[k] == focusedField)) at = static_cast<int>(i);
  }
  const int n = static_cast<int>(order.size());
  const int next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : -1) + n) % n;
  const std::size_t k = order[static_cast<std::size_t>(next)];
  if (controls[k]) {
    SetFocusControl(controls[k]);
  } else {
    SetFocusControl(nullptr);
    fields[k]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;
}

bool CDlgBase::FocusKey(int key) {
  CControlBase* c = focus_;
  if (!Focusable(*c)) {
    // Its section closed or it went away: the next Tab starts afresh.
    SetFocusControl(nullptr);
    return false;
  }
  if (ActOn(c, key)) return true;
  const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
  const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
  if (!(forward || back) || (c->Role() != ControlRole::Radio && c->Role() != ControlRole::PageTab)) return false;
  return MoveInGroup(c, forward);
}

bool CDlgBase::ActOn(CControlBase* control, int key) {
  const CRect before = control->GetRect();
  if (!control->OnKey(key)) return false;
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
  if (at == order.end()) return true;
  const auto i = static_cast<std::size_t>(at - order.begin());
  if ((forward && i + 1 >= order.size()) || (!forward && i == 0)) return true;
  CControlBase* to = members[order[forward ? i + 1 : i - 1]];
  SetFocusControl(to);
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

// ---- Qt events -----------------------------------------------------------------------

unsigned CDlgBase::FlagsOf(const QMouseEvent* e) {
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
  TakeLoadedBackground();
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  paintClip_ = CRect::FromQRect(event->rect());
  DrawDialog(p, ClientRect());
  paintClip_ = CRect{};
}

void CDlgBase::mouseMoveEvent(QMouseEvent* e) {
  if (dragPending_) {
    if (!(e->buttons() & Qt::LeftButton)) {
      dragPending_ = false;
    } else {
      if ((e->globalPosition().toPoint() - dragFrom_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
      StartWindowDrag();
      if (!movingWindow_) return;
    }
  }
  if (movingWindow_) {
    if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - moveOffset_);
    else movingWindow_ = false;
    return;
  }
  const QPoint p = e->position().toPoint();
  OnMouseMoveMsg(FlagsOf(e), p.x(), p.y());
}

void CDlgBase::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  OnLButtonDownMsg(FlagsOf(e), p.x(), p.y());
  if (dragPending_) dragFrom_ = e->globalPosition().toPoint();
}

void CDlgBase::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->button() == Qt::LeftButton) {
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
  const QPoint p = e->position().toPoint();
  OnMouseMoveMsg(0, p.x(), p.y());
}

void CDlgBase::showEvent(QShowEvent* e) {
  EnsureInitialized();
  NameFieldsAfterCaptions(*this);
  QDialog::showEvent(e);
}

bool CDlgBase::PreTranslateKey(QKeyEvent*) { return false; }

void CDlgBase::InstallKeyFilter(QWidget* widget) {
  if (widget) widget->installEventFilter(this);
}

void CDlgBase::keyPressEvent(QKeyEvent* e) {
  // Keys an edit field passed on (Enter in a name field) are not the focused control's.
  const QWidget* field = QApplication::focusWidget();
  const bool controlHasKeys = focus_ && !(field && field != this && isAncestorOf(field));
  if (controlHasKeys && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && FocusKey(e->key())) return;
  if (PreTranslateKey(e)) return;
  QDialog::keyPressEvent(e);
}

bool CDlgBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched != this) {
    if (PreTranslateKey(static_cast<QKeyEvent*>(event))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace corvane
