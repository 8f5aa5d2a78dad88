/*
 * Reads a snapshot of the simulated devices in a single Inspect call and turns its fields into the
 * short text lines of the state panel. ReadSimulatedMouseStatus copies role presence, battery,
 * charge, DPI level, lighting mode, sensor letter, receiver link and pairing, and the virtual
 * clock; the text functions then work only on that copy.
 */
#include "simwindow/SimulatedMouseStatus.h"

#include <QStringList>

#include "device/sim/SimBackend.h"
#include "device/sim/SimSettings.h"

namespace corvane {

SimulatedMouseStatus ReadSimulatedMouseStatus(const SimBackend& sim) {
  SimulatedMouseStatus s;
  // Every field is read inside the one callback, so all values describe the same moment.
  sim.Inspect([&s](const SimDevice& d) {
    for (const auto& r : kDeviceRoles) s.present[static_cast<std::size_t>(r.role)] = d.Present(r.role);
    const SimState& st = d.State();
    s.battery = st.mouse.battery;
    s.charge = st.mouse.charge;
    s.dpiLevel = st.mouse.settings.dpiLevel;
    s.lightingMode = st.mouse.settings.lighting[SimLighting::kMode];
    s.sensorLetter = st.mouse.sensorLetter;
    s.linked = st.receiver.linked;
    s.pairing = st.receiver.pairing;
    s.pairingLeftMs = st.receiver.pairingLeftMs;
    s.now = d.Now();
  });
  return s;
}

QString RoleText(DeviceRole role) {
  switch (role) {
    case DeviceRole::Wired:
      return QStringLiteral("cable");
    case DeviceRole::Receiver:
      return QStringLiteral("receiver");
    case DeviceRole::Bluetooth:
      return QStringLiteral("Bluetooth");
  }
  // A role value outside the three cases gives an empty string.
  return {};
}

QString ChargeText(std::uint8_t charge) {
  switch (charge) {
    case 1:
      return QStringLiteral("charging");
    case 2:
      return QStringLiteral("full");
    // Any value other than 1 or 2 reads as not charging.
    default:
      return QStringLiteral("not charging");
  }
}

QString ConnectedRolesText(const SimulatedMouseStatus& s) {
  QStringList roles;
  for (const auto& r : kDeviceRoles) {
    if (s.present[static_cast<std::size_t>(r.role)]) roles << RoleText(r.role);
  }
  // With no role present the line reads "none".
  return roles.isEmpty() ? QStringLiteral("none") : roles.join(QStringLiteral(", "));
}

QString BatteryText(const SimulatedMouseStatus& s) {
  return QStringLiteral("%1 %, %2").arg(int{s.battery}).arg(ChargeText(s.charge));
}

QString DpiLevelText(const SimulatedMouseStatus& s) {
  // The level is 0-based, so level 2 is shown as "DPI-3 (level 2)".
  return QStringLiteral("DPI-%1 (level %2)").arg(s.dpiLevel + 1).arg(int{s.dpiLevel});
}

QString LinkText(const SimulatedMouseStatus& s) {
  // Pairing takes precedence over the link state: 1500 ms left shows "pairing (1.5 s left)".
  if (s.pairing) return QStringLiteral("pairing (%1 s left)").arg(s.pairingLeftMs / 1000.0, 0, 'f', 1);
  return s.linked ? QStringLiteral("linked") : QStringLiteral("not linked");
}

QString SensorText(std::uint8_t letter) {
  // Printable ASCII letters are shown as themselves; any other byte is shown as "?".
  const QString shown = letter >= 0x20 && letter < 0x7F ? QString(QChar(char16_t{letter})) : QStringLiteral("?");
  const auto model = SimSensorOfLetter(letter);
  if (!model) return QStringLiteral("%1 (unknown)").arg(shown);
  // The sensor id is printed as four zero-padded hex digits.
  return QStringLiteral("%1 (0x%2)").arg(shown).arg(int{model->sensorId}, 4, 16, QLatin1Char('0'));
}

QString ClockText(const SimulatedMouseStatus& s) {
  // Milliseconds become seconds with two decimals: 12350 shows "12.35 s".
  return QStringLiteral("%1 s").arg(static_cast<double>(s.now) / 1000.0, 0, 'f', 2);
}

}  // namespace corvane
