// Every popup of the toolkit with its second item hot (the profile selector: a profile row).
#include <algorithm>
#include <array>
#include <memory>

#include <QPainter>

#include "gallery/Gallery.h"
#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgPreview.h"
#include "skin/SkinScaling.h"
#include "session/AppContext.h"
#include "skin/GuiState.h"
#include "widgets/CComboActionInsertPopup.h"
#include "widgets/CComboLightingPopup.h"
#include "widgets/CComboPollingRatePopup.h"
#include "widgets/CComboPopup.h"
#include "widgets/CComboProfilePopup.h"
#include "widgets/CDPILockPopup.h"
#include "widgets/CDPIPopup.h"
#include "widgets/CMacroListPopup.h"
#include "widgets/CMultimediaPopup.h"
#include "widgets/COfficePopup.h"
#include "widgets/CProfilePopup.h"
#include "widgets/CProfileRKeyPopup.h"
#include "widgets/CWindowsManagePopup.h"

namespace corvane {

namespace {

// Lays the items out, hovers a point one pixel inside the hot item's top-left corner so the popup
// draws it hot, renders, and hands the canvas to the sink under "popup-" plus name. An index
// outside the items (such as -1) leaves no item hot.
void Shoot(CWndPopup& popup, int hotIndex, const QString& name, const GallerySink& sink) {
  popup.InitItems();
  const auto& items = popup.Items();
  if (hotIndex >= 0 && hotIndex < static_cast<int>(items.size())) {
    const CRect r = items[static_cast<std::size_t>(hotIndex)].rect;
    popup.OnItemHover(r.left + 1, r.top + 1);
  }
  popup.Render();
  sink("popup-" + name, popup.Canvas());
}

// The button-function menu with the item of a submenu hot and that submenu open beside
// it, level with the item, as the main window opens it.
void ShootWithSubmenu(CComboPopup& menu, int item, CWndPopup& submenu, const QString& name, const GallerySink& sink) {
  menu.InitItems();
  // item must be below the menu's item count: unlike Shoot, nothing checks it here.
  const CRect r = menu.Items()[static_cast<std::size_t>(item)].rect;
  menu.OnItemHover(r.left + 1, r.top + 1);
  menu.Render();
  submenu.InitItems();
  submenu.Render();
  const QImage& m = menu.Canvas();
  const QImage& sub = submenu.Canvas();
  // The submenu sits to the right of the menu with its top at the hot item's top, so the height
  // must reach r.top plus the submenu's height. For example, a menu 300 high with the item at 200
  // and a submenu 150 high gives 350.
  QImage both(m.width() + sub.width(), std::max(m.height(), r.top + sub.height()), QImage::Format_ARGB32);
  // Transparent, so the space below the shorter image and right of the menu stays empty rather
  // than holding uninitialised pixels.
  both.fill(Qt::transparent);
  QPainter p(&both);
  p.drawImage(0, 0, m);
  p.drawImage(m.width(), r.top, sub);
  p.end();
  sink("menu-" + name, both);
}

// The profile list with the profile menu open under one of its rows.
void ShootProfileListWithMenu(AppContext& ctx, GuiState& gui, const GallerySink& sink) {
  // Only the first three of the five names are filled; the rest stay empty strings.
  std::array<std::u16string, 5> names;
  for (int i = 0; i < 3; ++i) names[static_cast<std::size_t>(i)] = ctx.Profiles[i].ProfileName();
  CComboProfilePopup list(gui, names, 0);
  list.InitItems();
  const CRect row = list.Items()[2].rect;
  list.OnItemHover(row.left + 1, row.top + 1);
  list.Render();
  CProfileRKeyPopup menu(gui);
  menu.InitItems();
  const CRect first = menu.Items()[3].rect;
  menu.OnItemHover(first.left + 1, first.top + 1);
  menu.Render();
  const QImage& l = list.Canvas();
  const QImage& m = menu.Canvas();
  // The menu is drawn a third of the way across the list and one pixel below the hovered row's
  // bottom. For a list 240 wide, that is 80 in; the canvas grows to hold whichever image reaches
  // further.
  const int indent = l.width() / 3;
  QImage both(std::max(l.width(), indent + m.width()), std::max(l.height(), row.bottom + 1 + m.height()),
              QImage::Format_ARGB32);
  both.fill(Qt::transparent);
  QPainter p(&both);
  p.drawImage(0, 0, l);
  p.drawImage(indent, row.bottom + 1, m);
  p.end();
  sink("menu-CComboProfilePopup-with-CProfileRKeyPopup", both);
}

// The main window with the function menu of a button open where the window opens it
// (161 right of the combo's left edge, 20 above its top) and a submenu beside it.
void ShootMainWindowWithMenu(AppContext& ctx, GuiState& gui, const GallerySink& sink) {
  CCorvaneDlgPreview window(ctx, gui);
  window.EnsureInitialized();
  // The window is grabbed first; the menu and submenu are then painted over that picture.
  QImage picture = window.grab().toImage();
  const CControlBase* combo = window.FindControl(mainwnd::kButtonComboFirst + 4);
  // Without that combo in the window, no picture is produced.
  if (!combo) return;
  CComboPopup menu(gui);
  menu.InitItems();
  const CRect item = menu.Items()[10].rect;
  menu.OnItemHover(item.left + 1, item.top + 1);
  menu.Render();
  CMultimediaPopup sub(gui);
  sub.InitItems();
  sub.Render();
  const float scale = gui.SkinScale;
  // Both offsets go through Scaled with the skin scale, so they follow the window's own size at
  // any scale.
  const QPoint at(combo->GetRect().left + Scaled(scale, 161), combo->GetRect().top - Scaled(scale, 20));
  QPainter p(&picture);
  p.drawImage(at, menu.Canvas());
  // The submenu starts at the menu's right edge, level with the hot item, offset from the same
  // point as the menu.
  p.drawImage(at + QPoint(menu.Canvas().width(), item.top), sub.Canvas());
  p.end();
  sink("mainwindow-button-menu", picture);
}

}  // namespace

// Each popup is built fresh in its own block, so no hover state carries between pictures. Most
// have item 1 hot; the sink receives them in the order written.
void RenderPopups(AppContext& ctx, GuiState& gui, const GallerySink& sink) {
  {
    CComboPopup p(gui);
    Shoot(p, 5, "CComboPopup", sink);
  }
  {
    CDPIPopup p(gui);
    Shoot(p, 1, "CDPIPopup", sink);
  }
  {
    CDPILockPopup p(gui, ctx.Dpi);
    Shoot(p, 1, "CDPILockPopup", sink);
  }
  {
    CMultimediaPopup p(gui);
    Shoot(p, 1, "CMultimediaPopup", sink);
  }
  {
    COfficePopup p(gui);
    Shoot(p, 1, "COfficePopup", sink);
  }
  {
    CWindowsManagePopup p(gui);
    Shoot(p, 1, "CWindowsManagePopup", sink);
  }
  {
    CProfilePopup p(gui);
    Shoot(p, 1, "CProfilePopup", sink);
  }
  {
    CProfileRKeyPopup p(gui);
    Shoot(p, 1, "CProfileRKeyPopup", sink);
  }
  {
    std::array<std::u16string, 5> names;
    // The same three profile names as ShootProfileListWithMenu, with the list given 0.
    for (int i = 0; i < 3; ++i) names[static_cast<std::size_t>(i)] = ctx.Profiles[i].ProfileName();
    CComboProfilePopup p(gui, names, 0);
    Shoot(p, 2, "CComboProfilePopup", sink);
  }
  {
    CComboPollingRatePopup p(gui);
    Shoot(p, 1, "CComboPollingRatePopup", sink);
  }
  {
    CComboLightingPopup p(gui);
    Shoot(p, 1, "CComboLightingPopup", sink);
  }
  // Forms are shot in the order 0, 2, 1; each picture's name carries its form number.
  for (int form : {0, 2, 1}) {
    CMacroListPopup p(gui, form);
    Shoot(p, 1, QString("CMacroListPopup-form%1").arg(form), sink);
  }
  {
    CComboActionInsertPopup p(gui);
    Shoot(p, 1, "CComboActionInsertPopup", sink);
  }
  {
    // Each pairing builds a fresh menu, since the hovered item stays on it; the index given is the
    // item the submenu is drawn level with.
    CComboPopup menu(gui);
    CDPIPopup sub(gui);
    ShootWithSubmenu(menu, 5, sub, "CComboPopup-dpi", sink);
  }
  {
    CComboPopup menu(gui);
    CMultimediaPopup sub(gui);
    ShootWithSubmenu(menu, 10, sub, "CComboPopup-multimedia", sink);
  }
  {
    CComboPopup menu(gui);
    COfficePopup sub(gui);
    ShootWithSubmenu(menu, 11, sub, "CComboPopup-office", sink);
  }
  {
    CComboPopup menu(gui);
    CWindowsManagePopup sub(gui);
    ShootWithSubmenu(menu, 12, sub, "CComboPopup-window", sink);
  }
  {
    CComboPopup menu(gui);
    CDPILockPopup sub(gui, ctx.Dpi);
    ShootWithSubmenu(menu, 14, sub, "CComboPopup-dpilock", sink);
  }
  // The composites come last; the main-window one builds its own window from ctx.
  ShootProfileListWithMenu(ctx, gui, sink);
  ShootMainWindowWithMenu(ctx, gui, sink);
}

}  // namespace corvane
