/*
 * Implements the simulated HID backend over state shared with its handles. It builds and parses
 * paths of the form "sim:<role>:<interface>", and Enumerate lists three interfaces for each
 * present role. Open registers a report queue for each new handle. Every change to the model goes
 * through SimBackendShared::Run, which calls DeliverLocked to hand input reports to open input
 * queues and bus changes to the hotplug queue that PollHotplug drains. Readers of the model only
 * take the lock, so they notify nobody.
 */
#include "device/sim/SimBackend.h"

#include <array>
#include <chrono>
#include <string_view>

#include "device/sim/SimBackendShared.h"
#include "device/sim/SimHandle.h"
#include "device/sim/SimReportDescriptors.h"

namespace corvane {
namespace {

constexpr std::string_view kPathPrefix = "sim:";

struct InterfaceName {
  SimInterface iface;
  std::string_view name;
};

// In the order the bus lists them.
constexpr std::array<InterfaceName, kSimInterfaceCount> kInterfaceNames{{
    {SimInterface::Pointer, "pointer"},
    {SimInterface::Input, "input"},
    {SimInterface::Feature, "feature"},
}};

std::string_view NameOf(SimInterface iface) {
  for (const auto& n : kInterfaceNames) {
    if (n.iface == iface) return n.name;
  }
  // An unlisted interface yields an empty name, which InterfacePath appends as it is.
  return {};
}

bool ParsePath(std::string_view path, DeviceRole& role, SimInterface& iface) {
  if (!path.starts_with(kPathPrefix)) return false;
  path.remove_prefix(kPathPrefix.size());
  const std::size_t colon = path.find(':');
  // The role is the text up to the first colon after the prefix and the interface is everything
  // after it, so "sim:<role>:input" parses while "sim:<role>:input:x" matches no name.
  if (colon == std::string_view::npos) return false;
  const auto r = RoleOfName(path.substr(0, colon));
  if (!r) return false;
  for (const auto& n : kInterfaceNames) {
    if (n.name == path.substr(colon + 1)) {
      role = *r;
      iface = n.iface;
      return true;
    }
  }
  return false;
}

}  // namespace

SimBackendShared::Delivery SimBackendShared::DeliverLocked() {
  Delivery delivered;
  // Queues whose handles are gone are pruned first.
  std::erase_if(queues, [](const std::weak_ptr<SimReportQueue>& w) { return w.expired(); });
  for (SimEvent& e : device.TakeEvents()) {
    // Set for every event, including bus changes that are dropped while not watching.
    delivered.anyEvent = true;
    if (e.kind == SimEvent::Kind::InputReport) {
      for (const auto& w : queues) {
        const auto q = w.lock();
        // Only live input handles of the event's role get the report, each its own copy.
        if (!q || q->role != e.role || q->iface != SimInterface::Input || !Alive(*q)) continue;
        // Example: with 64 reports waiting, the oldest is dropped before the new one is added.
        if (q->reports.size() >= SimBackend::kQueuedReportLimit) q->reports.pop_front();
        q->reports.push_back(e.report);
      }
      continue;
    }
    if (!watching) continue;
    // Any event other than Arrived is queued as a removal.
    const HotplugEvent kind = e.kind == SimEvent::Kind::Arrived ? HotplugEvent::Arrival : HotplugEvent::Removal;
    // One hotplug entry per interface path, in kInterfaceNames order, so three per bus change.
    for (const auto& n : kInterfaceNames) hotplug.emplace_back(kind, SimBackend::InterfacePath(e.role, n.iface));
    delivered.hotplugQueued = true;
  }
  return delivered;
}

SimBackend::SimBackend(SimOptions options) : options_(std::move(options)) {
  SimState state;
  // Without a state file the model starts from a default state and stateLoad_ stays NoFile.
  if (!options_.stateFile.empty()) stateLoad_ = LoadSimState(options_.stateFile, state);
  shared_ = std::make_shared<SimBackendShared>(options_.roles, std::move(state), !options_.startUnplugged);
}

SimBackend::~SimBackend() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->shutDown = true;
    // Notifiers are cleared under the lock so none is called after destruction; shutDown makes
    // Open fail and Alive report false.
    shared_->notifier = nullptr;
    shared_->changeNotifier = nullptr;
  }
  // Wakes PollHotplug waiters, whose predicate includes shutDown.
  shared_->changed.notify_all();
}

std::string SimBackend::InterfacePath(DeviceRole role, SimInterface iface) {
  std::string p(kPathPrefix);
  p += RoleInfo(role).name;
  p += ':';
  p += NameOf(iface);
  return p;
}

std::vector<HidInterfaceInfo> SimBackend::Enumerate() {
  std::lock_guard lock(shared_->mutex);
  std::vector<HidInterfaceInfo> out;
  for (const auto& r : kDeviceRoles) {
    if (!shared_->device.Present(r.role)) continue;
    for (const auto& n : kInterfaceNames) {
      const SimReportLengths lengths = SimInterfaceLengths(n.iface);
      // Each entry carries the role's product id, the model's version and the interface's report
      // lengths.
      out.push_back({InterfacePath(r.role, n.iface), kVendorId, r.productId, shared_->device.Version(r.role),
                     lengths.input, lengths.feature});
    }
  }
  return out;
}

std::unique_ptr<HidHandle> SimBackend::Open(const std::string& path) {
  DeviceRole role{};
  SimInterface iface{};
  if (!ParsePath(path, role, iface)) return nullptr;
  std::lock_guard lock(shared_->mutex);
  if (shared_->shutDown || !shared_->device.Present(role)) return nullptr;
  auto queue = std::make_shared<SimReportQueue>();
  queue->role = role;
  queue->iface = iface;
  // The generation recorded here makes the handle dead once its role is unplugged and plugged
  // again, even though the role is present.
  queue->generation = shared_->device.Generation(role);
  shared_->queues.push_back(queue);
  return std::make_unique<SimHandle>(shared_, std::move(queue));
}

bool SimBackend::StartHotplugWatch() {
  std::lock_guard lock(shared_->mutex);
  // Bus changes before this call are not queued; the call always succeeds.
  shared_->watching = true;
  return true;
}

bool SimBackend::PollHotplug(int timeoutMs, HotplugEvent& event, std::string& path) {
  std::unique_lock lock(shared_->mutex);
  if (!shared_->watching) return false;
  const auto ready = [&] { return !shared_->hotplug.empty() || shared_->shutDown; };
  if (timeoutMs < 0) {
    shared_->changed.wait(lock, ready);
  } else {
    shared_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
  }
  // Empty after a timeout or shutdown; otherwise entries come out in the order queued.
  if (shared_->hotplug.empty()) return false;
  event = shared_->hotplug.front().first;
  path = std::move(shared_->hotplug.front().second);
  shared_->hotplug.pop_front();
  return true;
}

void SimBackend::AdvanceClock(std::uint32_t ms) {
  // The comma expression makes each lambda return 0, because Run stores and returns fn's result
  // and a void result cannot be stored. Step::Clock tells the change notifier only when the step
  // changed more than the time.
  shared_->Run([ms](SimDevice& d) { return d.AdvanceClock(ms), 0; }, SimBackendShared::Step::Clock);
}

std::uint64_t SimBackend::Now() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->device.Now();
}

std::optional<std::uint64_t> SimBackend::NextScheduled() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->device.NextScheduled();
}

bool SimBackend::SaveState() {
  if (options_.stateFile.empty()) return false;
  // State() copies the model under the lock, and the file is written after the lock is released.
  return SaveSimState(options_.stateFile, State());
}

void SimBackend::PressDpiButton() {
  // Every user action runs as an Operation, so the change notifier is told each time.
  shared_->Run([](SimDevice& d) { return d.PressDpiButton(), 0; });
}

void SimBackend::PressLightingButton() {
  shared_->Run([](SimDevice& d) { return d.PressLightingButton(), 0; });
}

void SimBackend::PressButton(std::size_t profileButton) {
  shared_->Run([=](SimDevice& d) { return d.PressButton(profileButton), 0; });
}

void SimBackend::PressQuickLaunch(std::uint8_t request) {
  shared_->Run([=](SimDevice& d) { return d.PressQuickLaunch(request), 0; });
}

void SimBackend::SetBattery(std::uint8_t percent) {
  shared_->Run([=](SimDevice& d) { return d.SetBattery(percent), 0; });
}

void SimBackend::SetCharging(std::uint8_t chargeState) {
  shared_->Run([=](SimDevice& d) { return d.SetCharging(chargeState), 0; });
}

void SimBackend::SetSensorLetter(std::uint8_t letter) {
  shared_->Run([=](SimDevice& d) { return d.SetSensorLetter(letter), 0; });
}

void SimBackend::SetMouseLinked(bool linked) {
  shared_->Run([=](SimDevice& d) { return d.SetMouseLinked(linked), 0; });
}

void SimBackend::Unplug(DeviceRole role) {
  shared_->Run([=](SimDevice& d) { return d.Unplug(role), 0; });
}

void SimBackend::Plug(DeviceRole role) {
  shared_->Run([=](SimDevice& d) { return d.Plug(role), 0; });
}

SimFaults SimBackend::Faults() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->device.State().faults;
}

void SimBackend::SetFaults(const SimFaults& faults) {
  // Capturing by reference holds because Run calls fn before returning.
  shared_->Run([&](SimDevice& d) { return d.Faults() = faults, 0; });
}

SimState SimBackend::State() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->device.State();
}

bool SimBackend::Present(DeviceRole role) const {
  std::lock_guard lock(shared_->mutex);
  return shared_->device.Present(role);
}

void SimBackend::Access(const std::function<void(SimDevice&)>& fn) {
  shared_->Run([&](SimDevice& d) { return fn(d), 0; });
}

void SimBackend::Inspect(const std::function<void(const SimDevice&)>& fn) const {
  std::lock_guard lock(shared_->mutex);
  // Takes only the lock, so nothing is delivered and nobody is notified.
  fn(shared_->device);
}

void SimBackend::SetHotplugNotifier(std::function<void()> notifier) {
  std::lock_guard lock(shared_->mutex);
  shared_->notifier = std::move(notifier);
}

void SimBackend::SetChangeNotifier(std::function<void()> notifier) {
  std::lock_guard lock(shared_->mutex);
  shared_->changeNotifier = std::move(notifier);
}

}  // namespace corvane
