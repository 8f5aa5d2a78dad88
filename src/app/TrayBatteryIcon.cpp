/*
 * Draws the tray's battery picture, builds its tool tip and decides the low-battery warning, all
 * from one TrayStatus. DrawTrayBatteryIcon paints on a 32-unit grid scaled to the requested size
 * and picks the fill colour through LevelColour. TrayToolTip joins translated lines from the
 * language table. BatteryLowWarning keeps one flag between calls, so a warning repeats only after
 * charging has reset it.
 */
#include "app/TrayBatteryIcon.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "lang/LanguageEntries.h"
#include "lang/LanguageTable.h"

namespace corvane {
namespace {

// The accent and status colours of the skins (COLORREF 0x00DEA035 is #35A0DE).
const QColor kOutline(0xE6, 0xE6, 0xE6);
const QColor kNoMouse(0x80, 0x80, 0x80);
const QColor kLow(0xE0, 0x40, 0x40);
const QColor kMiddle(0xF0, 0xB0, 0x30);
const QColor kGood(0x50, 0xC8, 0x60);
const QColor kBolt(0xFF, 0xE0, 0x40);

// Levels 0 to 15 are red (kBatteryLowLevel is inclusive), 16 to 40 amber, and above 40 green; a
// level of 15 is red even though Update only warns below 15.
QColor LevelColour(int level) {
  if (level <= kBatteryLowLevel) return kLow;
  if (level <= 40) return kMiddle;
  return kGood;
}

QString Text(const LanguageTable& language, int n) { return QString::fromStdU16String(language.Text(n)); }

}  // namespace

QImage DrawTrayBatteryIcon(const TrayStatus& status, int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);  // drawn on a 32-unit grid

  const bool connected = status.Connection != TrayConnection::None;
  // Only drawing and colour use the clamped level; status.Level is still tested below, so a
  // negative level draws no fill and shows the question mark instead.
  const int level = std::clamp(status.Level, 0, 100);
  // Body upright, so the fill rises with the level; the cap on top.
  const QRectF body(8, 5, 16, 25);
  p.setPen(Qt::NoPen);
  p.setBrush(connected ? kOutline : kNoMouse);
  // The cap is drawn without a pen and ends where the body begins.
  p.drawRoundedRect(QRectF(12.5, 2, 7, 3.5), 1, 1);
  p.setPen(QPen(connected ? kOutline : kNoMouse, 2));
  p.setBrush(QColor(0x20, 0x20, 0x24));
  p.drawRoundedRect(body, 3, 3);
  if (connected && status.Level >= 0) {
    const QRectF inner = body.adjusted(2.5, 2.5, -2.5, -2.5);
    // Never quite empty when there is anything left, so 1 % still shows a sliver.
    const double h = level == 0 ? 0 : std::max(1.5, inner.height() * level / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(LevelColour(level));
    p.drawRect(QRectF(inner.left(), inner.bottom() - h, inner.width(), h));
  }
  // An unreported level returns here, so no bolt is drawn over the question mark even while
  // charging.
  if (connected && status.Level < 0) {
    QFont font = p.font();
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kOutline);
    p.drawText(body, Qt::AlignCenter, QStringLiteral("?"));
    return img;
  }
  // Any nonzero state, charging or full, draws the bolt.
  if (connected && status.ChargeState != 0) {
    QPainterPath bolt;
    bolt.moveTo(18.5, 7);
    bolt.lineTo(10.5, 19);
    bolt.lineTo(15.5, 19);
    bolt.lineTo(13.5, 28);
    bolt.lineTo(21.5, 15.5);
    bolt.lineTo(16.5, 15.5);
    bolt.closeSubpath();
    p.setPen(QPen(QColor(0x20, 0x20, 0x24), 1.2));
    p.setBrush(kBolt);
    p.drawPath(bolt);
  }
  return img;
}

QString TrayToolTip(const LanguageTable& language, const TrayStatus& status) {
  QStringList lines{QStringLiteral("Corvane")};
  switch (status.Connection) {
    // Without a mouse the tip ends after two lines, with no profile or battery.
    case TrayConnection::None:
      lines << Text(language, kTextTrayNoMouse);
      return lines.join(QLatin1Char('\n'));
    case TrayConnection::Cable:
      lines << Text(language, kTextTrayCable);
      break;
    case TrayConnection::Receiver:
      lines << Text(language, kTextTrayReceiver);
      break;
    case TrayConnection::Bluetooth:
      lines << Text(language, kTextTrayBluetooth);
      break;
  }
  lines << Text(language, kTextTrayProfile) + status.ProfileName;
  // An unreported level gets a fixed text and no charging suffix.
  if (status.Level < 0) {
    lines << Text(language, kTextTrayBattery) + Text(language, kTextBatteryNotReported);
    return lines.join(QLatin1Char('\n'));
  }
  // The level is clamped for display, so 120 reads "100 %"; charge states other than 1 and 2 add
  // nothing.
  QString battery = Text(language, kTextTrayBattery) + QStringLiteral("%1 %").arg(std::clamp(status.Level, 0, 100));
  if (status.ChargeState == 1) battery += QStringLiteral(" (%1)").arg(Text(language, kTextTrayCharging));
  if (status.ChargeState == 2) battery += QStringLiteral(" (%1)").arg(Text(language, kTextTrayCharged));
  lines << battery;
  return lines.join(QLatin1Char('\n'));
}

// Any nonzero charge state re-arms the warning and returns false. Otherwise only the first call
// with a level from 0 to 14 since the last re-arm returns true. For example, 14 warns; then 13, 16
// and 12 all stay silent until a charge.
bool BatteryLowWarning::Update(int level, int chargeState) {
  if (chargeState != 0) {
    warned_ = false;
    return false;
  }
  if (warned_ || level < 0 || level >= kBatteryLowLevel) return false;
  warned_ = true;
  return true;
}

}  // namespace corvane
