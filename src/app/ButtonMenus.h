#pragma once
// The function menus of the mouse's buttons in the main window: the menu beside a button's
// combo, the submenu an item opens when the pointer rests on it, and which combo they are
// for. The window routes their choices (AssignFromMenu); this part opens and closes them
// in the window's popup slots and gives the combo its open or normal look.
#include <QPoint>

#include "skin/SkinTypes.h"

namespace corvane {

class CDlgBase;
class CWndPopup;
struct DpiStepTables;

class ButtonMenus {
 public:
  ButtonMenus(CDlgBase& dlg, const DpiStepTables& dpi) : dlg_(dlg), dpi_(dpi) {}

  // The combo whose menu or dialog is open, 0 for none.
  unsigned Target() const { return target_; }
  // The menu beside the combo (the menus of any other combo close).
  void Open(unsigned comboId);
  // The submenu that hoverMessage names, beside the menu and level with the item itemCode.
  // False: hoverMessage names no submenu.
  bool OpenSubmenu(unsigned hoverMessage, WPARAM comboId, LPARAM itemCode);
  // Closes both and gives the combo its normal look.
  void Close();
  // A dialog takes the place of the menus for comboId (the fire key, quick launch, ...).
  void HandOver(unsigned comboId) {
    Close();
    target_ = comboId;
  }

 private:
  void OpenInSlot(int slot, CWndPopup* popup, QPoint where, unsigned selectionMessage, unsigned dismissalMessage,
                  WPARAM owner);

  CDlgBase& dlg_;
  const DpiStepTables& dpi_;
  unsigned target_ = 0;
};

}  // namespace corvane
