/*
 * Keeps the simulated devices' bus presence, a virtual clock and a queue of outgoing events. User
 * actions change the mouse state in state_ and then send a status report through StatusRoute,
 * which takes the first reachable role in the order cable, Bluetooth, linked receiver. Emit drops
 * any report for an absent role. AdvanceClock moves virtual time forward, steps pairing, applies
 * the pairing-leave fault and plugs roles whose arrival is due, and NextScheduled gives the
 * earliest such moment. Events wait in events_ until TakeEvents, and Log keeps a bounded history
 * of feature exchanges.
 */
#include "device/sim/SimDevice.h"

#include <algorithm>

#include "device/sim/SimMouse.h"
#include "device/sim/SimPairing.h"
#include "device/sim/SimStatusEvents.h"

namespace corvane {

SimDevice::SimDevice(std::span<const DeviceRole> roles, SimState state, bool plugged) : state_(std::move(state)) {
  // Roles not listed stay absent, since present_ starts all false.
  for (DeviceRole r : roles) present_[Index(r)] = plugged;
}

std::uint16_t SimDevice::Version(DeviceRole role) const {
  switch (role) {
    case DeviceRole::Wired:
      return state_.wiredVersion;
    case DeviceRole::Receiver:
      return kSimReceiverVersion;
    case DeviceRole::Bluetooth:
      return kSimBluetoothVersion;
  }
  // Reached only for a role value outside the three enumerators.
  return 0;
}

bool SimDevice::Reachable(DeviceRole role) const {
  if (!Present(role)) return false;
  // Cable and Bluetooth answer whenever present; the receiver only while its mouse is linked.
  return role != DeviceRole::Receiver || state_.receiver.linked;
}

std::optional<DeviceRole> SimDevice::StatusRoute() const {
  // The order sets priority: with the cable and a linked receiver both present, status goes over
  // the cable.
  for (DeviceRole r : {DeviceRole::Wired, DeviceRole::Bluetooth, DeviceRole::Receiver}) {
    if (Reachable(r)) return r;
  }
  return std::nullopt;
}

void SimDevice::Emit(DeviceRole role, SimReport report) {
  // An absent role sends nothing, and no event is queued.
  if (!Present(role)) return;
  SimEvent e;
  e.kind = SimEvent::Kind::InputReport;
  e.role = role;
  e.report = std::move(report);
  events_.push_back(std::move(e));
}

void SimDevice::EmitStatus(std::uint8_t quickLaunch) {
  const auto route = StatusRoute();
  if (!route) return;
  if (state_.faults.garbageReports) {
    // Garbage reports go out before the real status on the same route, so a reader must skip them
    // to find it.
    for (auto& g : BuildGarbageReports(noise_)) Emit(*route, std::move(g));
  }
  Emit(*route, BuildStatusReport(state_.mouse, true, quickLaunch));
}

void SimDevice::EmitReceiverLink(bool linked) {
  // Sent on the receiver whatever StatusRoute says; dropped when the receiver is absent.
  Emit(DeviceRole::Receiver, linked ? BuildStatusReport(state_.mouse, true) : BuildLinkDownReport());
}

std::vector<SimEvent> SimDevice::TakeEvents() {
  std::vector<SimEvent> out;
  // Hands the queue over in order and leaves events_ empty for the next batch.
  out.swap(events_);
  return out;
}

void SimDevice::AdvanceClock(std::uint32_t ms) {
  now_ += ms;
  // A reference, so zeroing it below clears the fault in state_ and the receiver leaves only once.
  std::uint32_t& leaveAfter = state_.faults.receiverLeavesPairingAfterMs;
  if (state_.receiver.pairing && leaveAfter > 0 && Present(DeviceRole::Receiver)) {
    pairingWaitMs_ += ms;
    // Example: leaveAfter 500 and two calls of 300 ms: 300 stays below, 600 reaches it and the
    // receiver is unplugged.
    if (pairingWaitMs_ >= leaveAfter) {
      leaveAfter = 0;
      Unplug(DeviceRole::Receiver);
    }
  }
  if (AdvancePairing(state_.receiver, ms) == SimLinkChange::Up) EmitReceiverLink(true);
  // Plug erases from arrivals_, so collect the due roles first.
  std::vector<DeviceRole> due;
  for (const auto& a : arrivals_) {
    // An arrival due exactly now is plugged in this step.
    if (a.due <= now_) due.push_back(a.role);
  }
  for (DeviceRole r : due) Plug(r);
}

std::optional<std::uint64_t> SimDevice::NextScheduled() const {
  std::optional<std::uint64_t> next;
  // Keeps the smallest time passed in.
  const auto at = [&next](std::uint64_t due) { next = next ? std::min(*next, due) : due; };
  const SimReceiverState& receiver = state_.receiver;
  if (receiver.pairing) {
    at(now_ + receiver.pairingLeftMs);
    const std::uint32_t leaveAfter = state_.faults.receiverLeavesPairingAfterMs;
    if (leaveAfter > 0 && Present(DeviceRole::Receiver))
      at(now_ + (leaveAfter > pairingWaitMs_ ? leaveAfter - pairingWaitMs_ : 0));
  }
  for (const auto& a : arrivals_) at(a.due);
  if (firmware_.BusyUntil() > now_) at(firmware_.BusyUntil());
  // Empty when nothing is pending, so the clock may stand still.
  return next;
}

void SimDevice::PressDpiButton() {
  // Status goes out only when StepDpiLevel reports a change.
  if (StepDpiLevel(state_.mouse, SimDpiStep::Cycle)) EmitStatus();
}

void SimDevice::PressLightingButton() {
  NextLightingMode(state_.mouse);
  EmitStatus();
}

void SimDevice::PressButton(std::size_t profileButton) {
  const SimPressResult r = PressMouseButton(state_.mouse, profileButton);
  if (!r.statusChanged) return;
  EmitStatus(r.quickLaunch);
  // Releasing the button clears the request, so the next press asks again.
  if (r.quickLaunch != 0) EmitStatus(0);
}

void SimDevice::PressQuickLaunch(std::uint8_t request) {
  // A raw request and then 0, as a press and a release.
  EmitStatus(request);
  EmitStatus(0);
}

void SimDevice::SetBattery(std::uint8_t percent) {
  // Clamped: 150 is stored as 100.
  state_.mouse.battery = std::min<std::uint8_t>(percent, 100);
  EmitStatus();
}

void SimDevice::SetCharging(std::uint8_t chargeState) {
  state_.mouse.charge = chargeState;
  EmitStatus();
}

void SimDevice::SetSensorLetter(std::uint8_t letter) {
  state_.mouse.sensorLetter = letter;
  EmitStatus();
}

void SimDevice::SetMouseLinked(bool linked) {
  SimReceiverState& rx = state_.receiver;
  // Any pairing attempt ends even when the link state is unchanged; only a change sends a report.
  rx.pairing = false;
  rx.pairingLeftMs = 0;
  if (rx.linked == linked) return;
  rx.linked = linked;
  EmitReceiverLink(linked);
}

void SimDevice::Unplug(DeviceRole role) {
  const std::size_t i = Index(role);
  // Unplugging an absent role changes nothing: no generation bump and no event.
  if (!present_[i]) return;
  present_[i] = false;
  // Bumping the generation marks handles opened before as dead.
  ++generation_[i];
  ack_[i] = {};
  // Unplugged, the mouse is reset: a fault of its frames that had begun ends.
  refusedPacket_.reset();
  garbageReplies_ = false;
  repliesLost_ = false;
  fwSilent_ = false;
  if (role == DeviceRole::Wired) firmware_ = SimFirmware{};
  SimEvent e;
  e.kind = SimEvent::Kind::Removed;
  e.role = role;
  events_.push_back(std::move(e));
}

void SimDevice::Plug(DeviceRole role) {
  // Pending arrivals of the role are dropped even when it is already present, so it does not come
  // back a second time.
  std::erase_if(arrivals_, [role](const PendingArrival& a) { return a.role == role; });
  const std::size_t i = Index(role);
  if (present_[i]) return;
  present_[i] = true;
  SimEvent e;
  e.kind = SimEvent::Kind::Arrived;
  e.role = role;
  events_.push_back(std::move(e));
}

void SimDevice::InjectInputReport(DeviceRole role, SimReport report) { Emit(role, std::move(report)); }

void SimDevice::Log(DeviceRole role, SimExchange::Kind kind, std::span<const std::uint8_t> bytes, bool ok) {
  // At the limit the oldest entry is dropped, so the log never holds more than kExchangeLogLimit
  // entries.
  if (exchanges_.size() >= kExchangeLogLimit) exchanges_.pop_front();
  exchanges_.push_back({role, kind, SimReport(bytes.begin(), bytes.end()), ok});
}

}  // namespace corvane
