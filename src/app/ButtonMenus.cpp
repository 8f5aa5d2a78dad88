/*
 * Opens the button function menu beside a combo and the submenus its items lead to, each in its
 * own popup slot of the dialog, and closes them again. Open first closes whatever menus are open,
 * records the combo in target_, gives it the open look and places a CComboPopup at a fixed offset
 * from it. OpenSubmenu looks the hover message up in a fixed table and places the matching popup
 * beside the menu, level with the hovered item. Both go through OpenInSlot, which empties the
 * slot, stores the new popup and lifts it if it would hang below the screen.
 */
#include "app/ButtonMenus.h"

#include <array>

#include <QGuiApplication>
#include <QScreen>

#include "app/CCorvaneDlgCommands.h"
#include "app/CCorvaneDlgControls.h"
#include "skin/CComboButton.h"
#include "skin/CDlgBase.h"
#include "skin/SkinScaling.h"
#include "widgets/CComboPopup.h"
#include "widgets/CDPILockPopup.h"
#include "widgets/CDPIPopup.h"
#include "widgets/CMultimediaPopup.h"
#include "widgets/COfficePopup.h"
#include "widgets/CWindowsManagePopup.h"

namespace corvane {

using namespace mainwnd;

namespace {

// The menu opens this far right of the combo's left edge and this far above its top.
constexpr int kMenuOffsetX = 161;
constexpr int kMenuOffsetY = 20;

// The submenus: the menu's hover message that opens each, the popup, and the messages it
// reports its choice and its dismissal with.
struct Submenu {
  unsigned hover;
  CWndPopup* (*make)(GuiState& gui, const DpiStepTables& dpi);
  unsigned choice;
  unsigned gone;
};

// Fits the table's make signature for popups built from the GUI state alone; the DPI tables are
// ignored.
template <class Popup>
CWndPopup* Make(GuiState& gui, const DpiStepTables&) {
  return new Popup(gui);
}

// CDPILockPopup is the one entry that needs the DPI step tables, so it has a lambda in place of
// Make.
constexpr std::array<Submenu, 5> kSubmenus{{
    {CComboPopup::kHoverDpi, &Make<CDPIPopup>, kMsgDpiChoice, kMsgDpiMenuGone},
    {CComboPopup::kHoverMultimedia, &Make<CMultimediaPopup>, kMsgMultimediaChoice, kMsgMultimediaMenuGone},
    {CComboPopup::kHoverOffice, &Make<COfficePopup>, kMsgOfficeChoice, kMsgOfficeMenuGone},
    {CComboPopup::kHoverWindows, &Make<CWindowsManagePopup>, kMsgWindowChoice, kMsgWindowMenuGone},
    {CComboPopup::kHoverDpiLock,
     [](GuiState& gui, const DpiStepTables& dpi) -> CWndPopup* { return new CDPILockPopup(gui, dpi); },
     kMsgDpiLockChoice, kMsgDpiLockMenuGone},
}};

// A popup's top-left corner moved up by what would hang below the screen's bottom.
QPoint KeptOnScreen(QPoint topLeft, int height, const QWidget* near) {
  QScreen* screen = near->screen() ? near->screen() : QGuiApplication::primaryScreen();
  if (!screen) return topLeft;
  // availableGeometry().bottom() is the last usable row, so adding 1 gives the first row below it.
  // For example, top 1000, height 100 and bottom 1039 give an overflow of 60, and the popup moves
  // up to 940. Only downward overflow is corrected.
  const int overflow = topLeft.y() + height - (screen->availableGeometry().bottom() + 1);
  if (overflow > 0) topLeft.ry() -= overflow;
  return topLeft;
}

}  // namespace

void ButtonMenus::OpenInSlot(int slot, CWndPopup* popup, QPoint where, unsigned selectionMessage,
                             unsigned dismissalMessage, WPARAM owner) {
  // Whatever the slot held closes before the new popup takes its place.
  dlg_.ClosePopup(slot);
  dlg_.SetPopupSlot(slot, popup);
  // The height is read only after Create, so the check uses the popup's size as created.
  popup->Create(&dlg_, QRect(where, QSize(1, 1)), selectionMessage, owner, dismissalMessage);
  const QPoint kept = KeptOnScreen(where, popup->height(), &dlg_);
  if (kept != where) popup->move(kept);
}

void ButtonMenus::Open(unsigned comboId) {
  auto* combo = dynamic_cast<CComboButton*>(dlg_.FindControl(comboId));
  // An id that names no combo opens nothing and leaves any open menus as they are.
  if (!combo) return;
  // Close runs while target_ still names the previous combo, so that combo gets its normal look
  // back before target_ changes.
  Close();
  target_ = comboId;
  combo->SetPopupOpen(true);
  dlg_.InvalidateRect(combo->GetRect());
  const float s = dlg_.Gui().SkinScale;
  const CRect r = combo->GetRect();
  // The offsets grow with the skin scale, and the point is mapped to screen coordinates, the
  // coordinates KeptOnScreen works in.
  const QPoint where = dlg_.mapToGlobal(QPoint(r.left + Scaled(s, kMenuOffsetX), r.top - Scaled(s, kMenuOffsetY)));
  OpenInSlot(kSlotButtonMenu, new CComboPopup(dlg_.Gui()), where, kMsgButtonChoice, kMsgButtonMenuGone, comboId);
}

bool ButtonMenus::OpenSubmenu(unsigned hoverMessage, WPARAM comboId, LPARAM itemCode) {
  const Submenu* submenu = nullptr;
  for (const Submenu& s : kSubmenus)
    if (s.hover == hoverMessage) submenu = &s;
  if (!submenu) return false;
  CWndPopup* menu = dlg_.PopupSlot(kSlotButtonMenu);
  // The message was a submenu's, so it counts as handled even though no menu is open to sit
  // beside.
  if (!menu) return true;
  // Beside the menu, level with the item that opened it.
  int itemTop = 0;
  for (const PopupItem& item : menu->Items())
    if (item.code == itemCode) itemTop = item.rect.top;
  // The menu's width puts the submenu against the menu's right edge.
  const QPoint where = menu->mapToGlobal(QPoint(menu->width(), itemTop));
  OpenInSlot(kSlotButtonSubmenu, submenu->make(dlg_.Gui(), dpi_), where, submenu->choice, submenu->gone, comboId);
  return true;
}

void ButtonMenus::Close() {
  dlg_.ClosePopup(kSlotButtonSubmenu);
  dlg_.ClosePopup(kSlotButtonMenu);
  // target_ is not cleared here, so Target() still reports the combo afterwards; HandOver relies
  // on this and sets the new id after Close.
  if (auto* combo = dynamic_cast<CComboButton*>(dlg_.FindControl(target_))) {
    combo->SetPopupOpen(false);
    combo->SetState(0);
    dlg_.InvalidateRect(combo->GetRect());
  }
}

}  // namespace corvane
