/*
 * Runs a skinned popup: a frameless tool window that lays its items out in one column, paints them
 * into an off-screen image and copies that image to the screen on each paint. Subclasses fill the
 * items in InitItems and draw them in DrawItems. Create lays the items out, renders them, then
 * places and shows the window. Mouse and key events move the hot index and pass presses and
 * releases to the virtual OnItem hooks, repainting whenever a hook answers true. Choices and
 * dismissals reach the owning dialog as messages through SendToParent, and closing is reported
 * before the window deletes itself.
 */
#include "skin/CWndPopup.h"

#include <QAccessible>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "skin/CDlgBase.h"
#include "skin/DrawTextW.h"
#include "skin/GuiState.h"
#include "skin/SkinFonts.h"

namespace corvane {

CWndPopup::CWndPopup(GuiState& gui, int kind, int designWidth, int rowHeight)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      gui_(gui), kind_(kind), designWidth_(designWidth), rowHeight_(rowHeight), font_(MakeControlFont(gui.Font)) {
  // Qt deletes the popup once a close is accepted, so code that may outlive a close holds the
  // popup through a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(Qt::ArrowCursor);
}

CWndPopup::~CWndPopup() = default;

float CWndPopup::Scale() const { return gui_.SkinScale; }

// Routing data is stored before InitItems so subclasses can read it while filling items. Layout
// sizes the window and Render needs that size, so the order InitItems, Layout, Render matters.
// Only then is the window shown and activated, which it must be to take keys and later receive a
// WindowDeactivate.
bool CWndPopup::Create(CDlgBase* parent, const QRect& screenRect, unsigned selectionMessage, WPARAM ownerId,
                       unsigned dismissalMessage) {
  parent_ = parent;
  selectionMessage_ = selectionMessage;
  dismissalMessage_ = dismissalMessage;
  ownerId_ = ownerId;
  position_ = screenRect.topLeft();
  if (parent) setParent(parent, windowFlags());
  setWindowTitle(QStringLiteral("Corvane"));
  InitItems();
  Layout();
  Render();
  move(position_);
  show();
  raise();
  activateWindow();
  // Returns false, which the header's convention reads as success.
  return false;
}

// The close is queued, so a caller inside one of the popup's own handlers finishes before the
// delete-on-close. The QPointer turns the deferred call into nothing if the popup is already gone.
void CWndPopup::PostClose() {
  QPointer<CWndPopup> self(this);
  QMetaObject::invokeMethod(
      this, [self] { if (self) self->close(); }, Qt::QueuedConnection);
}

void CWndPopup::AddItem(int code, std::u16string text, int submenu) {
  PopupItem item;
  item.code = code;
  item.text = std::move(text);
  item.submenu = submenu;
  items_.push_back(std::move(item));
  Layout();
}

void CWndPopup::AddSeparator() {
  PopupItem item;
  item.separator = 1;
  items_.push_back(std::move(item));
  Layout();
}

void CWndPopup::Layout() {
  const double s = Scale();
  double y = s;
  const int left = fullWidthRows_ ? 0 : static_cast<int>(s);
  const int right = fullWidthRows_ ? static_cast<int>(designWidth_ * s) : static_cast<int>((designWidth_ - 1) * s);
  for (auto& item : items_) {
    if (item.separator) {
      item.rect = {static_cast<int>(s), static_cast<int>(y + 2 * s), static_cast<int>((designWidth_ - 1) * s),
                   static_cast<int>(y + 3 * s)};
      y += 4 * s;
    } else {
      item.rect = {left, static_cast<int>(y), right, static_cast<int>(y + rowHeight_ * s)};
      y += rowHeight_ * s;
    }
  }
  resize(static_cast<int>(designWidth_ * s), static_cast<int>(y + s));
}

void CWndPopup::Render() {
  canvas_ = QImage(size(), QImage::Format_RGB32);
  canvas_.fill(Qt::black);
  QPainter p(&canvas_);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  DrawItems(p, {0, 0, width(), height()});
  p.end();
  update();
}

// Centres each drawable icon in a 25-pixel slot at the row's left edge. Example: a 16x16 icon in a
// row with top 10 and height 30 lands at left+4.5, y 17. The client rectangle is not used.
void CWndPopup::DrawItemIcons(QPainter& dc, const CRect&) {
  for (const auto& item : items_) {
    if (item.separator || !item.icon.IsDrawable()) continue;
    const int w = item.icon.Width(), h = item.icon.Height();
    const double x = item.rect.left + (25 - w) / 2.0;
    const double y = item.rect.top + (item.rect.Height() - h) / 2.0;
    item.icon.Draw(dc, QRectF(x, y, w, h));
  }
}

void CWndPopup::DrawCaption(QPainter& dc, const PopupItem& item, COLORREF colour, unsigned format) const {
  dc.save();
  dc.setPen(ColorOf(colour));
  DrawTextW(dc, QString::fromStdU16String(item.text), item.rect.Inset(2, 0, 2, 0), format);
  dc.restore();
}

// Answers false at once while the pointer stays inside the hot row. Otherwise it takes the first
// non-separator row under the point, answering true if a row was hot before or one is found. Going
// from no row to no row answers false.
bool CWndPopup::OnItemHover(int x, int y) {
  if (hot_ >= 0 && items_[static_cast<std::size_t>(hot_)].rect.Contains(x, y)) return false;
  bool changed = hot_ >= 0;
  hot_ = -1;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i].separator && items_[i].rect.Contains(x, y)) {
      hot_ = static_cast<int>(i);
      changed = true;
      break;
    }
  }
  return changed;
}

bool CWndPopup::OnItemDown(int x, int y) {
  if (hot_ >= 0 && !items_[static_cast<std::size_t>(hot_)].rect.Contains(x, y)) {
    hot_ = -1;
    return true;  // repaint so the highlight does not linger
  }
  return false;
}

LRESULT CWndPopup::SendToParent(unsigned msg, WPARAM wParam, LPARAM lParam) {
  if (!parent_) return 0;
  return parent_->SendMessage(msg, wParam, lParam);
}

void CWndPopup::SendChoice() {
  SendToParent(selectionMessage_, ownerId_, reinterpret_cast<LPARAM>(&selection_));
}

// Nothing is sent for a popup without a dismissal message, nor once closeEvent has begun, so a
// close is never also reported as a dismissal.
void CWndPopup::OnDeactivate() {
  if (dismissalMessage_ == 0 || closing_) return;
  SendToParent(dismissalMessage_, ownerId_, kind_);
}

void CWndPopup::HoverAtCursor() {
  if (buttonHeld_) return;
  const QPoint p = mapFromGlobal(QCursor::pos());
  if (OnItemHover(p.x(), p.y())) Render();
}

void CWndPopup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (canvas_.isNull()) p.fillRect(rect(), Qt::black);
  else p.drawImage(0, 0, canvas_);
}

void CWndPopup::mouseMoveEvent(QMouseEvent* e) {
  if (!tracking_) {
    tracking_ = true;
    // The hover report arrives once the mouse has rested 50 ms.
    QTimer::singleShot(50, this, [this] { HoverAtCursor(); });
  }
  // With the left button down the hot item is frozen, so a drag cannot change what the release
  // chooses.
  if (buttonHeld_) return;
  const QPoint p = e->position().toPoint();
  if (OnItemHover(p.x(), p.y())) Render();
}

void CWndPopup::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  buttonHeld_ = true;
  const QPoint p = e->position().toPoint();
  if (OnItemDown(p.x(), p.y())) Render();
}

// OnItemUp may hand a choice to the owner, which can close the popup, so Render runs only while
// the QPointer still holds it.
void CWndPopup::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  QPointer<CWndPopup> self(this);
  if (e->button() == Qt::LeftButton) {
    buttonHeld_ = false;
    if (OnItemUp(p.x(), p.y()) && self) Render();
  } else if (e->button() == Qt::RightButton) {
    OnItemRightUp(p.x(), p.y());
  }
}

void CWndPopup::leaveEvent(QEvent*) {
  tracking_ = false;
  HoverAtCursor();
}

// Tries at most n positions, wrapping at both ends and skipping separators; with no hot item it
// starts at the first or last row. Example with [A, separator, B] and hot 0: step 1 tries 1, then
// 2, so B becomes hot. An empty list or one of separators only changes nothing.
void CWndPopup::MoveHot(int step) {
  const int n = static_cast<int>(items_.size());
  int at = hot_;
  for (int tries = 0; tries < n; ++tries) {
    at = at < 0 ? (step > 0 ? 0 : n - 1) : (at + step + n) % n;
    if (!items_[static_cast<std::size_t>(at)].separator) break;
  }
  if (at < 0 || items_[static_cast<std::size_t>(at)].separator) return;
  // The item is pointed at as the mouse would: a menu item with a submenu opens it.
  const CRect r = items_[static_cast<std::size_t>(at)].rect;
  // Clearing hot_ makes OnItemHover treat the centre as a fresh hover, so an override's hover
  // effects, such as opening a submenu, still happen. hot_ is then set directly to the chosen row.
  hot_ = -1;
  OnItemHover((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  hot_ = at;
  Render();
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(at);
  QAccessible::updateAccessibility(&focus);
}

void CWndPopup::ChooseHot() {
  if (hot_ < 0) return;
  const CRect r = items_[static_cast<std::size_t>(hot_)].rect;
  const QPointer<CWndPopup> self(this);
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  OnItemDown(x, y);
  if (OnItemUp(x, y) && self) Render();
}

void CWndPopup::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      MoveHot(-1);
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      MoveHot(1);
      return;
    case Qt::Key_Home:
      hot_ = -1;
      MoveHot(1);
      return;
    case Qt::Key_End:
      hot_ = -1;
      MoveHot(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      ChooseHot();
      return;
    case Qt::Key_Escape:
      break;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  // Escape dismisses the popup as a click elsewhere does: it leaves the screen at once and
  // gives up the activation, and the owner, told, closes it (an owner that keeps the popups
  // still active open would otherwise keep this one). A popup that tells nobody closes by
  // itself.
  const QPointer<CWndPopup> self(this);
  if (dismissalMessage_ != 0) hide();
  OnDeactivate();
  if (self && dismissalMessage_ == 0) close();
}

// closing_ stops a WindowDeactivate after the close from also sending the dismissal. Accepting
// lets the delete-on-close proceed.
void CWndPopup::closeEvent(QCloseEvent* e) {
  closing_ = true;
  SendToParent(kPopupClosedMessage, 0, 0);
  e->accept();
}

bool CWndPopup::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) OnDeactivate();
  return QWidget::event(e);
}

}  // namespace corvane
