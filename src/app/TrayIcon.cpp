#include "app/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include "app/CCorvaneDlg.h"
#include "lang/LanguageEntries.h"
#include "lang/LanguageTable.h"

namespace corvane {
namespace {

// Drawn at the sizes trays ask for, so none of them scales a small picture up.
QIcon TrayIconOf(const TrayStatus& status) {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(DrawTrayBatteryIcon(status, size)));
  return icon;
}

QString TrayText(const LanguageTable& language, int entry) { return QString::fromStdU16String(language.Text(entry)); }

}  // namespace

TrayIcon::TrayIcon(const LanguageTable& language, QObject* owner, std::function<void()> onShow,
                   std::function<void()> onExit)
    : language_(language), owner_(owner), onShow_(std::move(onShow)), onExit_(std::move(onExit)) {}

TrayIcon::~TrayIcon() { Remove(); }

void TrayIcon::Install(const TrayStatus& status) {
  // Without a tray the window is never hidden to an icon nobody can see.
  if (tray_ || !QSystemTrayIcon::isSystemTrayAvailable()) return;
  tray_ = new QSystemTrayIcon(QApplication::windowIcon(), owner_);
  tray_->setToolTip(QStringLiteral("Corvane"));
  menu_ = new QMenu();
  QAction* show = menu_->addAction(TrayText(language_, kTextTrayShow));
  show->setData(kIdTrayShow);
  menu_->addSeparator();
  QAction* exit = menu_->addAction(TrayText(language_, kTextTrayExit));
  exit->setData(kIdTrayExit);
  QObject::connect(show, &QAction::triggered, owner_, [this] { onShow_(); });
  QObject::connect(exit, &QAction::triggered, owner_, [this] { onExit_(); });
  tray_->setContextMenu(menu_);
  QObject::connect(tray_, &QSystemTrayIcon::activated, owner_, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick) onShow_();
  });
  Update(status);
  tray_->show();
}

void TrayIcon::Update(const TrayStatus& status) {
  // The warning needs a mouse that reports its battery; the notification goes through
  // the tray, so without one the window's battery display is all there is.
  const bool warn = status.Connection != TrayConnection::None && warning_.Update(status.Level, status.ChargeState);
  if (!tray_) return;
  const QString tip = TrayToolTip(language_, status);
  if (tip != toolTip_) {
    toolTip_ = tip;
    tray_->setToolTip(tip);
  }
  const auto key = std::make_tuple(status.Connection, status.Level, status.ChargeState);
  if (key != iconKey_) {
    iconKey_ = key;
    tray_->setIcon(TrayIconOf(status));
  }
  if (warn) {
    tray_->showMessage(TrayText(language_, kTextBatteryLowTitle),
                       TrayText(language_, kTextTrayBattery) + QStringLiteral("%1 %. ").arg(status.Level) +
                           TrayText(language_, kTextBatteryLowHint),
                       QSystemTrayIcon::Warning, 10000);
  }
}

void TrayIcon::Remove() {
  if (tray_) {
    tray_->hide();
    delete tray_;
    tray_ = nullptr;
  }
  delete menu_;
  menu_ = nullptr;
}

bool TrayIcon::Visible() const { return tray_ && tray_->isVisible(); }

}  // namespace corvane
