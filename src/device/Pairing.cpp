/*
 * Builds the receiver's pairing report, sends it only through the receiver's command handle, and
 * reads the link flag from status reports. It also steps the dialog's state from idle through
 * waiting to paired or failed.
 */
#include "device/Pairing.h"

#include "device/StatusReport.h"

namespace corvane {

PairingReport BuildPairingRequest() {
  PairingReport r;
  r.bytes[PairingReport::kReportIdOffset] = kReportPairing;
  r.bytes[PairingReport::kRequestOffset] = PairingReport::kStartPairing;
  return r;
}

bool ReceiverToPair(const DeviceLink& link) { return link.Role(DeviceRole::Receiver).FeatureHandle != nullptr; }

bool SendPairingRequest(DeviceLink& link) {
  HidHandle* receiver = link.Role(DeviceRole::Receiver).FeatureHandle.get();
  if (!receiver) return false;
  return receiver->SetFeature(BuildPairingRequest().bytes);
}

std::optional<bool> ReceiverLinkFlag(std::span<const std::uint8_t> report) {
  // A report too short to hold the link byte, or carrying another id, yields none.
  if (report.size() <= StatusReport::kLinkOffset || report[StatusReport::kReportIdOffset] != kReportStatus)
    return std::nullopt;
  return report[StatusReport::kLinkOffset] != 0;
}

PairingStart PairingSession::Start() {
  switch (state_) {
    case PairingState::Idle:
      seconds_ = 0;
      state_ = PairingState::Waiting;
      return {true, true};
    case PairingState::Failed:
      seconds_ = 0;
      state_ = PairingState::Waiting;
      return {false, true};
    case PairingState::Waiting:
    case PairingState::Paired:
      break;
  }
  return {};
}

PairingTick PairingSession::Tick(bool linkUp) {
  // Outside waiting, each tick repeats the last text and asks for the timer to stop.
  if (state_ != PairingState::Waiting) return {statusText_, true};
  if (linkUp) {
    state_ = PairingState::Paired;
    statusText_ = PairingTexts::kPaired;
    return {statusText_, true};
  }
  ++seconds_;
  // With the default 25, ticks 1 to 25 keep waiting and the 26th tick without a link fails.
  if (seconds_ > waitSeconds_) {
    state_ = PairingState::Failed;
    statusText_ = PairingTexts::kFailed;
    return {statusText_, true};
  }
  // As seconds count from 1, the phases cycle 1, 2, 0, 1 and so on.
  phase_ = seconds_ % 3;
  statusText_ = PairingTexts::kWaiting[phase_];
  return {statusText_, false};
}

}  // namespace corvane
