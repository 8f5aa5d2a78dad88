/*
 * Exposes the skinned dialogs' controls and the popups' items to Qt's accessibility framework. A
 * factory installed once builds a dialog interface for each CDlgBase and a popup interface for
 * each CWndPopup. These lazily register one child interface per control, list row or popup item,
 * keep only the registered ids, and delete them when they go themselves. Child interfaces hold
 * their dialog or popup through a QPointer and report invalid once it is gone. Names fall back
 * from a control's own name, to its labelling control's caption, to a nearby static text. The
 * Announce functions push focus, value, state and name events only while a reader is active.
 */
#include "skin/SkinAccessibility.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "skin/CControlBase.h"
#include "skin/CDlgBase.h"
#include "skin/CRowList.h"
#include "skin/CWndPopup.h"

namespace corvane {

namespace {

// Each row links a control role to the Qt role given to readers and to a readable name. RoleOf and
// ControlRoleName both scan kRoles, so a new role needs just one row here.
struct RoleRow {
  ControlRole ours;
  QAccessible::Role qt;
  const char* name;
};
// Button and toggle button share QAccessible::Button; state() adds checkable and expandable flags
// for the toggle.
constexpr RoleRow kRoles[] = {
    {ControlRole::Button, QAccessible::Button, "push button"},
    {ControlRole::ToggleButton, QAccessible::Button, "toggle button"},
    {ControlRole::CheckBox, QAccessible::CheckBox, "check box"},
    {ControlRole::Radio, QAccessible::RadioButton, "radio button"},
    {ControlRole::PageTab, QAccessible::PageTab, "page tab"},
    {ControlRole::Slider, QAccessible::Slider, "slider"},
    {ControlRole::Dial, QAccessible::Dial, "dial"},
    {ControlRole::Combo, QAccessible::ComboBox, "combo box"},
    {ControlRole::Link, QAccessible::Link, "link"},
    {ControlRole::StaticText, QAccessible::StaticText, "label"},
    {ControlRole::Picture, QAccessible::Graphic, "image"},
    {ControlRole::ProgressBar, QAccessible::ProgressBar, "progress bar"},
    {ControlRole::List, QAccessible::List, "list"},
    {ControlRole::Tree, QAccessible::Tree, "tree"},
    {ControlRole::ScrollBar, QAccessible::ScrollBar, "scroll bar"},
};

// Linear search; a role with no row becomes QAccessible::Client.
QAccessible::Role RoleOf(ControlRole role) {
  for (const RoleRow& r : kRoles)
    if (r.ours == role) return r.qt;
  return QAccessible::Client;
}

// Qt expects screen rectangles, so the top-left is mapped from the widget's coordinates and the
// size is kept.
QRect GlobalRect(const QWidget* w, const CRect& r) {
  return {w->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())};
}

// Id 0 skips the lookup; both it and an id with no control yield an empty string.
QString CaptionOf(const CDlgBase& dlg, unsigned id) {
  const CControlBase* c = id ? dlg.FindControl(id) : nullptr;
  return c ? QString::fromStdU16String(c->GetText()) : QString();
}

// The caption that names a control without one of its own: a text on its row just right
// of it (a check box's or radio button's caption), else one just above it (a list's).
QString NearbyCaption(const CDlgBase& dlg, const CRect& r) {
  const CControlBase* right = nullptr;
  const CControlBase* above = nullptr;
  // At least 1, so the distance limits stay positive for a zero-height rectangle.
  const int height = std::max(1, r.Height());
  for (const CControlBase* c : dlg.Controls()) {
    if (c->Role() != ControlRole::StaticText || c->GetText().empty() || !c->Visible() || !c->Shown()) continue;
    const CRect t = c->GetRect();
    const int rowGap = std::abs((t.top + t.bottom) / 2 - (r.top + r.bottom) / 2);
    // To the right: the text starts no more than 2 pixels left of the control's right edge and
    // less than 3 heights plus 8 pixels past it, and the centres are closer than the taller
    // height. Of several such texts the leftmost wins. Example: a 13-pixel-high box ending at x
    // 100 accepts texts starting from 98 to 146.
    if (t.left >= r.right - 2 && t.left - r.right < 3 * height + 8 && rowGap < std::max(height, t.Height()) &&
        (!right || t.left < right->GetRect().left))
      right = c;
    // Above: the text ends at most 2 pixels below the control's top and less than 24 above it,
    // with left edges under 12 pixels apart. The lowest such text wins.
    if (t.bottom <= r.top + 2 && r.top - t.bottom < 24 && std::abs(t.left - r.left) < 12 &&
        (!above || t.bottom > above->GetRect().bottom))
      above = c;
  }
  // A caption to the right is preferred over one above.
  const CControlBase* label = right ? right : above;
  return label ? QString::fromStdU16String(label->GetText()) : QString();
}

// The controls a screen reader is shown: all but the decorations, hidden ones included
// (they are marked invisible).
std::vector<CControlBase*> ShownToReaders(const CDlgBase& dlg) {
  // Hidden controls stay in, marked invisible by state(), so the child count does not change as
  // controls show and hide. Only decorative ones are dropped.
  std::vector<CControlBase*> out = dlg.Controls();
  std::erase_if(out, [](const CControlBase* c) { return c->Decorative(); });
  return out;
}

// One row of the macro tree or the step list.
class RowAccessible : public QAccessibleInterface {
 public:
  RowAccessible(CDlgBase* dlg, CRowList* list, int row) : dlg_(dlg), list_(list), row_(row) {}
  // The interface is kept while the list shrinks, so it turns invalid instead of being deleted
  // once its index reaches the current row count.
  bool isValid() const override { return dlg_ && row_ < list_->RowCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return dlg_ ? dlg_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? QString::fromStdU16String(list_->RowText(row_)) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // Placed by offset from the first visible row. Example: TopRow 5, row 3, height 16 gives a top
    // 32 pixels above the list, which state() reports offscreen.
    const int top = list_->GetRect().top + (row_ - list_->TopRow()) * list_->RowHeight();
    return GlobalRect(dlg_, {list_->GetRect().left, top, list_->GetRect().right, top + list_->RowHeight()});
  }
  QAccessible::Role role() const override {
    return list_->Role() == ControlRole::Tree ? QAccessible::TreeItem : QAccessible::ListItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    s.selected = list_->SelectedRow() == row_;
    // Example: TopRow 5 with 8 visible rows leaves rows 5 to 12 on screen.
    const bool scrolledAway = row_ < list_->TopRow() || row_ >= list_->TopRow() + list_->VisibleRows();
    s.invisible = !list_->Visible() || !list_->Shown();
    s.offscreen = s.invisible || scrolledAway;
    return s;
  }

 private:
  QPointer<CDlgBase> dlg_;
  CRowList* list_;
  int row_;
};

// Reads everything live from the control on each call. It offers the value interface only for
// controls with a numeric value, and for row lists it builds row children on demand.
class ControlAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface {
 public:
  ControlAccessible(CDlgBase* dlg, CControlBase* control) : dlg_(dlg), c_(control) {}
  // Row interfaces are owned through their registered ids and are unregistered with this one.
  ~ControlAccessible() override {
    for (const QAccessible::Id id : rows_) QAccessible::deleteAccessibleInterface(id);
  }

  CControlBase* Control() const { return c_; }

  // Validity follows the dialog alone; the control pointer is not checked.
  bool isValid() const override { return !dlg_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return dlg_ ? dlg_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(dlg_.data()); }
  int childCount() const override {
    const auto* list = dynamic_cast<const CRowList*>(c_);
    return list ? list->RowCount() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    auto* list = dynamic_cast<CRowList*>(c_);
    if (!list || index < 0 || index >= list->RowCount()) return nullptr;
    // Registers rows in index order up to the one asked for, so rows_[i] describes row i. The ids
    // stay registered even if the list later shrinks.
    while (static_cast<int>(rows_.size()) <= index)
      rows_.push_back(QAccessible::registerAccessibleInterface(
          new RowAccessible(dlg_.data(), list, static_cast<int>(rows_.size()))));
    return QAccessible::accessibleInterface(rows_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (QAccessible::accessibleInterface(rows_[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // Value prefers the caption of the control whose id ValueShownBy gives, then the control's own
  // accessible value, then its number.
  QString text(QAccessible::Text t) const override {
    if (!dlg_) return {};
    switch (t) {
      case QAccessible::Name:
        return QString::fromStdU16String(SpokenName(*dlg_, *c_));
      case QAccessible::Value: {
        if (const QString shown = CaptionOf(*dlg_, c_->ValueShownBy()); !shown.isEmpty()) return shown;
        if (const std::u16string v = c_->AccessibleValue(); !v.empty()) return QString::fromStdU16String(v);
        if (const auto n = c_->NumericValue()) return QString::number(n->value);
        return {};
      }
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return dlg_ ? GlobalRect(dlg_, c_->GetRect()) : QRect(); }
  QAccessible::Role role() const override { return RoleOf(c_->Role()); }
  // A dialog that is gone yields only invalid. Focus needs both the dialog's focus control being
  // this one and the dialog widget holding keyboard focus. A checked toggle button is also
  // reported as expanded.
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!dlg_) {
      s.invalid = true;
      return s;
    }
    s.invisible = !c_->Visible() || !c_->Shown();
    s.offscreen = s.invisible;
    s.disabled = c_->Disabled();
    s.focusable = c_->TakesFocus() && c_->Interactive();
    s.focused = dlg_->FocusControl() == c_ && dlg_->hasFocus();
    if (const auto checked = c_->CheckedState()) {
      s.checkable = true;
      s.checked = *checked;
      if (c_->Role() == ControlRole::ToggleButton) {
        s.expandable = true;
        s.expanded = *checked;
      }
    }
    if (c_->Role() == ControlRole::Combo) s.hasPopup = true;
    if (c_->Role() == ControlRole::StaticText || c_->Role() == ControlRole::ProgressBar) s.readOnly = true;
    return s;
  }

  // The value interface is offered only while the control reports a numeric value.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::ValueInterface && c_->NumericValue()) return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
  }

  // Actions: a press or a toggle as a click, a step as an arrow key, the focus.
  QStringList actionNames() const override {
    QStringList names;
    // A disabled control, or one whose dialog is gone, offers no action, not even focus.
    if (!dlg_ || c_->Disabled()) return names;
    switch (c_->Role()) {
      case ControlRole::Slider:
      case ControlRole::Dial:
        names << increaseAction() << decreaseAction();
        break;
      case ControlRole::CheckBox:
      case ControlRole::ToggleButton:
        names << toggleAction();
        break;
      case ControlRole::StaticText:
      case ControlRole::Picture:
      case ControlRole::ProgressBar:
      case ControlRole::ScrollBar:
        break;
      default:
        names << pressAction();
        break;
    }
    if (c_->TakesFocus()) names << setFocusAction();
    return names;
  }
  // Actions reuse the keyboard path through ActOn: press and toggle as Space, increase as Up,
  // decrease as Down.
  void doAction(const QString& name) override {
    if (!dlg_) return;
    const QPointer<CDlgBase> dlg = dlg_;
    if (name == setFocusAction()) {
      dlg->SetFocusControl(c_);
    } else if (name == pressAction() || name == toggleAction()) {
      dlg->ActOn(c_, Qt::Key_Space);
    } else if (name == increaseAction()) {
      dlg->ActOn(c_, Qt::Key_Up);
    } else if (name == decreaseAction()) {
      dlg->ActOn(c_, Qt::Key_Down);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  QVariant currentValue() const override {
    const auto v = c_->NumericValue();
    return v ? QVariant(v->value) : QVariant();
  }
  // Only a value the control accepts repaints the dialog and is announced.
  void setCurrentValue(const QVariant& value) override {
    if (!dlg_ || !c_->SetValueByUser(value.toInt())) return;
    dlg_->update();
    AnnounceChange(*dlg_, *c_);
  }
  QVariant maximumValue() const override {
    const auto v = c_->NumericValue();
    return v ? QVariant(v->maximum) : QVariant();
  }
  QVariant minimumValue() const override {
    const auto v = c_->NumericValue();
    return v ? QVariant(v->minimum) : QVariant();
  }
  QVariant minimumStepSize() const override { return 1; }

 private:
  QPointer<CDlgBase> dlg_;
  CControlBase* c_;  // lives as long as its dialog
  mutable std::vector<QAccessible::Id> rows_;
};

// Asks the dialog's interface for each child and matches the list control; this also creates any
// missing control interfaces. Null when the list is not among the readable controls.
QAccessibleInterface* RowAccessible::parent() const {
  if (!dlg_) return nullptr;
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(dlg_.data());
  for (int i = 0; dialog && i < dialog->childCount(); ++i)
    if (auto* c = dynamic_cast<ControlAccessible*>(dialog->child(i)); c && c->Control() == list_) return c;
  return nullptr;
}

// A skinned dialog: its controls, then the toolkit's widgets in it (edit fields).
class DialogAccessible : public QAccessibleWidget {
 public:
  explicit DialogAccessible(CDlgBase* dlg) : QAccessibleWidget(dlg, QAccessible::Dialog) {}
  ~DialogAccessible() override {
    for (const auto& [control, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  CDlgBase* Dialog() const { return static_cast<CDlgBase*>(widget()); }

  // Creates and registers a control's interface on first request and reuses it after. ids_ is
  // keyed by the control pointer, and its ids are deleted with the dialog interface.
  QAccessibleInterface* InterfaceOf(CControlBase* c) const {
    auto it = ids_.find(c);
    if (it == ids_.end())
      it = ids_.emplace(c, QAccessible::registerAccessibleInterface(new ControlAccessible(Dialog(), c))).first;
    return QAccessible::accessibleInterface(it->second);
  }

  // Skinned controls come first, then the dialog's real child widgets, shifted by the control
  // count. Example: with 12 readable controls, widget child 0 is index 12. child and indexOfChild
  // keep this mapping.
  int childCount() const override {
    return static_cast<int>(ShownToReaders(*Dialog()).size()) + QAccessibleWidget::childCount();
  }
  QAccessibleInterface* child(int index) const override {
    const std::vector<CControlBase*> controls = ShownToReaders(*Dialog());
    const int n = static_cast<int>(controls.size());
    if (index < 0) return nullptr;
    if (index < n) return InterfaceOf(controls[static_cast<std::size_t>(index)]);
    return QAccessibleWidget::child(index - n);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<CControlBase*> controls = ShownToReaders(*Dialog());
    if (const auto* c = dynamic_cast<const ControlAccessible*>(child)) {
      const auto at = std::find(controls.begin(), controls.end(), c->Control());
      return at == controls.end() ? -1 : static_cast<int>(at - controls.begin());
    }
    const int i = QAccessibleWidget::indexOfChild(child);
    return i < 0 ? -1 : i + static_cast<int>(controls.size());
  }
  // The dialog's own focus control, when set, is preferred over the base class's focused widget.
  QAccessibleInterface* focusChild() const override {
    if (CControlBase* c = Dialog()->FocusControl()) return InterfaceOf(c);
    return QAccessibleWidget::focusChild();
  }
  // Takes screen coordinates. Of the visible controls containing the point the last in the list
  // wins, and child widgets are searched only when none does.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint p = Dialog()->mapFromGlobal(QPoint(x, y));
    CControlBase* found = nullptr;
    for (CControlBase* c : ShownToReaders(*Dialog()))
      if (c->Visible() && c->Shown() && c->GetRect().Contains(p.x(), p.y())) found = c;
    return found ? InterfaceOf(found) : QAccessibleWidget::childAt(x, y);
  }

 private:
  mutable std::map<CControlBase*, QAccessible::Id> ids_;
};

// One item of a popup menu or list.
class PopupItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Refers to its item by index; isValid turns false once the popup is gone or has fewer items.
  PopupItemAccessible(CWndPopup* popup, int index) : popup_(popup), index_(index) {}
  bool isValid() const override { return popup_ && index_ < static_cast<int>(popup_->Items().size()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return popup_ ? popup_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(popup_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return QString::fromStdU16String(popup_->Items()[static_cast<std::size_t>(index_)].text);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return isValid() ? GlobalRect(popup_, popup_->Items()[static_cast<std::size_t>(index_)].rect) : QRect();
  }
  QAccessible::Role role() const override {
    return isValid() && popup_->Items()[static_cast<std::size_t>(index_)].separator ? QAccessible::Separator
                                                                                    : QAccessible::MenuItem;
  }
  // The hot item is reported both focused and hot-tracked. Every item claims focusable, separators
  // included.
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = popup_ && popup_->HotItem() == index_;
    s.hotTracked = s.focused;
    if (isValid() && popup_->Items()[static_cast<std::size_t>(index_)].submenu) s.hasPopup = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  // ChooseItem ignores separators and out-of-range indices, and otherwise chooses the item as a
  // click would.
  void doAction(const QString& name) override {
    if (name == pressAction() && popup_) popup_->ChooseItem(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<CWndPopup> popup_;
  int index_;
};

// Items get interfaces lazily, as in ControlAccessible. focusChild is the hot item, or null when
// no item is hot.
class PopupAccessible : public QAccessibleWidget {
 public:
  explicit PopupAccessible(CWndPopup* popup) : QAccessibleWidget(popup, QAccessible::PopupMenu) {}
  ~PopupAccessible() override {
    for (const QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }
  CWndPopup* Popup() const { return static_cast<CWndPopup*>(widget()); }
  int childCount() const override { return static_cast<int>(Popup()->Items().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (static_cast<int>(items_.size()) <= index)
      items_.push_back(QAccessible::registerAccessibleInterface(
          new PopupItemAccessible(Popup(), static_cast<int>(items_.size()))));
    return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return Popup()->HotItem() >= 0 ? child(Popup()->HotItem()) : nullptr;
  }

 private:
  mutable std::vector<QAccessible::Id> items_;
};

// Qt consults this for each object needing an interface. Anything else gets null, so Qt moves on
// to its other factories.
QAccessibleInterface* SkinAccessibleFactory(const QString&, QObject* object) {
  if (auto* dlg = qobject_cast<CDlgBase*>(object)) return new DialogAccessible(dlg);
  if (auto* popup = qobject_cast<CWndPopup*>(object)) return new PopupAccessible(popup);
  return nullptr;
}

// Null when the dialog's interface was not built by this factory.
QAccessibleInterface* InterfaceOf(CDlgBase& dlg, CControlBase& control) {
  auto* dialog = dynamic_cast<DialogAccessible*>(QAccessible::queryAccessibleInterface(&dlg));
  return dialog ? dialog->InterfaceOf(&control) : nullptr;
}

}  // namespace

// When a labelling control is set and the control's name equals its text, the label's non-empty
// caption is spoken instead. An unnamed control other than static text borrows a nearby caption.
std::u16string SpokenName(const CDlgBase& dlg, const CControlBase& c) {
  const std::u16string own = c.AccessibleName();
  if (c.LabelledBy() && own == c.GetText()) {
    const QString label = CaptionOf(dlg, c.LabelledBy());
    if (!label.isEmpty()) return label.toStdU16String();
  }
  if (own.empty() && c.Role() != ControlRole::StaticText) return NearbyCaption(dlg, c.GetRect()).toStdU16String();
  return own;
}

const char* ControlRoleName(ControlRole role) {
  for (const RoleRow& r : kRoles)
    if (r.ours == role) return r.name;
  return "unknown";
}

// The static flag makes repeated calls install the factory only once.
void InstallSkinAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&SkinAccessibleFactory);
}

// Each direct child widget that takes Tab focus and has no accessible name gets the caption beside
// or above it; a name already set is kept. Its geometry is in dialog coordinates, as control
// rectangles are.
void NameFieldsAfterCaptions(CDlgBase& dlg) {
  for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->accessibleName().isEmpty() && (w->focusPolicy() & Qt::TabFocus))
      w->setAccessibleName(NearbyCaption(dlg, CRect::FromQRect(w->geometry())));
}

// Returns at once unless an accessibility client is active, so focus changes cost nothing without
// a reader.
void AnnounceFocus(CDlgBase& dlg, CControlBase& control) {
  if (!QAccessible::isActive()) return;
  if (QAccessibleInterface* iface = InterfaceOf(dlg, control)) {
    QAccessibleEvent focus(iface, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

// Sends a value change for numeric controls and a state change for checkable ones, then a name
// change in every case.
void AnnounceChange(CDlgBase& dlg, CControlBase& control) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* iface = InterfaceOf(dlg, control);
  if (!iface) return;
  if (const auto v = control.NumericValue()) {
    QAccessibleValueChangeEvent value(iface, v->value);
    QAccessible::updateAccessibility(&value);
  }
  if (control.CheckedState()) {
    // The State passed lists which flags changed, not their values; readers query state() for the
    // current ones.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent state(iface, checked);
    QAccessible::updateAccessibility(&state);
  }
  QAccessibleEvent name(iface, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
}

}  // namespace corvane
