#pragma once
// The main window's tray icon: its menu (show the window, end the program), its picture and
// tool tip drawn from the mouse's state, and the one low-battery warning. Without a tray
// on the desktop nothing is installed; the warning is still counted, so a tray that
// appears later does not warn about a level already warned of.
#include <functional>
#include <tuple>

#include <QString>

#include "app/TrayBatteryIcon.h"

class QMenu;
class QObject;
class QSystemTrayIcon;

namespace corvane {

struct LanguageTable;

class TrayIcon {
 public:
  TrayIcon(const LanguageTable& language, QObject* owner, std::function<void()> onShow, std::function<void()> onExit);
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Shows the icon where the desktop has a tray.
  void Install(const TrayStatus& status);
  // The picture, the tool tip and (once per discharge) the low-battery warning.
  void Update(const TrayStatus& status);
  // Hides and removes the icon (the program ends).
  void Remove();

  QSystemTrayIcon* Icon() const { return tray_; }
  bool Visible() const;

 private:
  const LanguageTable& language_;
  QObject* owner_;
  std::function<void()> onShow_, onExit_;
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* menu_ = nullptr;
  BatteryLowWarning warning_;
  QString toolTip_;
  std::tuple<TrayConnection, int, int> iconKey_{TrayConnection::None, -1, -1};
};

}  // namespace corvane
