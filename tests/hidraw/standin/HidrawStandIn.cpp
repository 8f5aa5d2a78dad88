// The kernel's hidraw nodes played by the simulated mouse, for a corvanectl linked with
// --wrap of open, ioctl, read and close: the program's own hidraw backend runs unchanged
// and meets, below its system calls, what the kernel would give it.
//
// /dev/hidrawN is the N-th interface the simulated devices list (CORVANE_STANDIN_ROLES,
// with the state file CORVANE_STANDIN_STATE). An open node is one end of a SOCK_SEQPACKET
// pair: the input reports the simulated interface produces are handed to the other end
// whenever the program waits on a node, sleeps or exchanges a feature report, so a read
// returns one report and poll() is the kernel's own; when the device goes away that end is
// shut, poll() reports the hang-up and read() fails with ENODEV. The
// feature ioctls are decoded with <linux/hidraw.h>: HIDIOCSFEATURE(len) and
// HIDIOCGFEATURE(len) take the buffer of len bytes with the report number in byte 0, as
// the kernel does; HIDIOCGRAWINFO, HIDIOCGRDESCSIZE and HIDIOCGRDESC answer from the
// interface. Anything else of the 'H' type is EINVAL. As in the kernel, the length in the
// request is the length of the transfer: a backend that encodes a wrong length or drops
// the report number sends the device a report it does not take.
//
// Time: the simulated devices run on a virtual clock (a pairing attempt, a restart after a
// firmware update). Once a node has been opened, the program's sleeps (nanosleep) move that
// clock and return at once, as the simulated backend's pause does, so a minute of mandated
// pauses runs in moments and in the same order as on the simulated backend.
//
// Devices that leave or arrive (an unplug, a mouse restarting after a firmware update)
// change the nodes: sysfs (CORVANE_STANDIN_SYSFS, /sys by default, the test's tree bound
// there) is laid out anew before the program can look again.
#include <fcntl.h>
#include <poll.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <utility>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/TraceSink.h"
#include "device/sim/SimBackend.h"
#include "session/DeviceSession.h"
#include "hidraw/standin/StandInDescriptor.h"
#include "hidraw/standin/StandInSysfs.h"

extern "C" {
int __real_open(const char* path, int flags, ...);
int __real_open64(const char* path, int flags, ...);
int __real_ioctl(int fd, unsigned long request, ...);
ssize_t __real_read(int fd, void* buffer, size_t count);
int __real_close(int fd);
int __real_nanosleep(const struct timespec* request, struct timespec* remaining);
int __real_poll(struct pollfd* fds, nfds_t count, int timeoutMs);
}

namespace corvane {
namespace {

struct Node {
  std::unique_ptr<HidHandle> handle;
  HidInterfaceInfo info;
  int peer = -1;  // the stand-in's end of the pair
  std::atomic<bool> gone{false};
  std::mutex deliver;  // one report at a time from the handle to the pair, in order
};

// Hands the interface's next report to the program's end; false when there is none
// within timeoutMs (or the device went away: the pair is shut then).
bool Deliver(Node& node, int timeoutMs) {
  std::lock_guard<std::mutex> g(node.deliver);
  if (node.gone) return false;
  std::vector<std::uint8_t> report(std::max<std::size_t>(node.info.inputReportLength, 64));
  std::size_t got = 0;
  const HidReadResult r = node.handle->Read(report, timeoutMs, got);
  if (r == HidReadResult::Gone) {
    node.gone = true;
    ::shutdown(node.peer, SHUT_RDWR);
    return false;
  }
  if (r != HidReadResult::Ok || got == 0) return false;
  ::send(node.peer, report.data(), got, MSG_NOSIGNAL);
  return true;
}

struct StandIn {
  std::unique_ptr<SimBackend> sim;
  // The nodes by number. As in the kernel, a node keeps its number while its device stays,
  // a gone device frees its numbers and a new one takes the lowest free ones.
  std::map<int, HidInterfaceInfo> nodes;
};

// The numbers of the interfaces listed now: the ones that stay keep theirs.
std::map<int, HidInterfaceInfo> Renumber(const std::map<int, HidInterfaceInfo>& before,
                                         const std::vector<HidInterfaceInfo>& now) {
  std::map<int, HidInterfaceInfo> after;
  std::vector<const HidInterfaceInfo*> fresh;
  for (const HidInterfaceInfo& info : now) {
    const auto kept = std::find_if(before.begin(), before.end(), [&](const auto& n) { return n.second.path == info.path; });
    if (kept != before.end()) after[kept->first] = info;
    else fresh.push_back(&info);
  }
  int next = 0;
  for (const HidInterfaceInfo* info : fresh) {
    while (after.count(next)) ++next;
    after[next] = *info;
  }
  return after;
}

// The program's descriptors of open nodes. Apart from the simulated devices, which are
// made at the first open of a node: every close passes here, the devices' own too.
std::mutex gLock;
std::map<int, std::shared_ptr<Node>> gOpen;
bool gDevicesMade = false;  // the first open of a node made them
std::atomic<bool> gDevicesChanged{false};

// What udev would announce: "add"/"remove" of hidrawN, one byte in the monitor's pipe each.
struct UdevEvent {
  std::string action;
  std::string sysname;
};
std::mutex gUdevLock;
std::deque<UdevEvent> gUdevEvents;
int gUdevPipe[2] = {-1, -1};

void Announce(const std::string& action, int number) {
  std::lock_guard<std::mutex> g(gUdevLock);
  if (gUdevPipe[1] < 0) return;  // nobody watches
  gUdevEvents.push_back({action, "hidraw" + std::to_string(number)});
  const char one = 1;
  [[maybe_unused]] const ssize_t n = ::write(gUdevPipe[1], &one, 1);
}
// Once the program has slept, its sleeps alone move the devices' time, as the simulated
// backend's pauses do: the readers' waits on the nodes no longer run it on beside them.
std::atomic<bool> gSlept{false};

StandIn& Instance() {
  static StandIn* standIn = [] {
    auto* s = new StandIn;
    SimOptions options;
    const char* roles = std::getenv("CORVANE_STANDIN_ROLES");
    if (const auto parsed = ParseSimulatedRoles(roles ? roles : "wired")) options.roles = *parsed;
    if (const char* state = std::getenv("CORVANE_STANDIN_STATE")) options.stateFile = state;
    s->sim = std::make_unique<SimBackend>(options);
    s->nodes = Renumber({}, s->sim->Enumerate());
    s->sim->StartHotplugWatch();
    s->sim->SetHotplugNotifier([] { gDevicesChanged = true; });
    return s;
  }();
  return *standIn;
}

std::shared_ptr<Node> NodeOf(int fd) {
  std::lock_guard<std::mutex> g(gLock);
  const auto it = gOpen.find(fd);
  return it == gOpen.end() ? nullptr : it->second;
}

// "/dev/hidraw12" -> 12; -1 for any other path.
int NodeNumber(const char* path) {
  constexpr char kPrefix[] = "/dev/hidraw";
  if (!path || std::strncmp(path, kPrefix, sizeof kPrefix - 1) != 0) return -1;
  const char* digits = path + sizeof kPrefix - 1;
  if (!*digits) return -1;
  int n = 0;
  for (const char* p = digits; *p; ++p) {
    if (*p < '0' || *p > '9') return -1;
    n = n * 10 + (*p - '0');
  }
  return n;
}

int OpenNode(int number, int flags) {
  StandIn& s = Instance();
  {
    std::lock_guard<std::mutex> g(gLock);
    gDevicesMade = true;
  }
  auto node = std::make_shared<Node>();
  {
    std::lock_guard<std::mutex> g(gLock);
    const auto it = s.nodes.find(number);
    if (it == s.nodes.end()) {
      errno = ENOENT;
      return -1;
    }
    node->info = it->second;
  }
  node->handle = s.sim->Open(node->info.path);
  if (!node->handle) {
    errno = ENODEV;
    return -1;
  }
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return -1;
  if (flags & O_NONBLOCK) ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
  node->peer = pair[1];
  std::lock_guard<std::mutex> g(gLock);
  gOpen[pair[0]] = std::move(node);
  return pair[0];
}

void DrainAll();
void RefreshNodes();

// What reached the "kernel", in the trace's own words (CORVANE_STANDIN_LOG): the test holds
// it against the program's trace, so a backend that changes a report on its way down
// (its length, its report number) is seen.
void LogExchange(const Node& node, bool set, std::span<const std::uint8_t> bytes, bool ok) {
  static std::mutex logLock;
  const char* path = std::getenv("CORVANE_STANDIN_LOG");
  if (!path) return;
  const std::string& iface = node.info.path;  // sim:ROLE:INTERFACE
  const std::string role = iface.substr(4, iface.find(':', 4) - 4);
  const std::string line = (set ? "set " : "get ") + role + " " +
                           (set || ok ? FormatTraceBytes(bytes) : std::string("fail")) + "\n";
  std::lock_guard<std::mutex> g(logLock);
  const int fd = __real_open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
  __real_close(fd);
}

int Fail(int error) {
  errno = error;
  return -1;
}

int NodeIoctl(Node& node, unsigned long request, void* arg) {
  if (_IOC_TYPE(request) != 'H') return Fail(ENOTTY);
  // A node whose device has left the bus answers every request with ENODEV.
  if (node.gone || !node.handle->Connected()) return Fail(ENODEV);
  const unsigned nr = _IOC_NR(request);
  const std::size_t size = _IOC_SIZE(request);
  auto* bytes = static_cast<std::uint8_t*>(arg);
  if (request == HIDIOCGRAWINFO) {
    auto* info = static_cast<hidraw_devinfo*>(arg);
    info->bustype = 0x03;  // BUS_USB
    info->vendor = static_cast<__s16>(node.info.vendor);
    info->product = static_cast<__s16>(node.info.product);
    return 0;
  }
  const std::vector<std::uint8_t> descriptor = StandInDescriptor(node.info);
  if (request == HIDIOCGRDESCSIZE) {
    *static_cast<int*>(arg) = static_cast<int>(descriptor.size());
    return 0;
  }
  if (request == HIDIOCGRDESC) {
    auto* d = static_cast<hidraw_report_descriptor*>(arg);
    if (d->size > descriptor.size()) return Fail(EINVAL);
    std::memcpy(d->value, descriptor.data(), d->size);
    return 0;
  }
  // The feature reports: exactly the kernel's encodings for this length.
  const bool set = request == HIDIOCSFEATURE(size);
  const bool get = request == HIDIOCGFEATURE(size);
  if (!set && !get) return Fail(EINVAL);
  (void)nr;
  // The kernel passes any length on to the device (the firmware reports are longer than
  // the command collection's, the receiver's pairing request shorter): whether it takes the
  // report is the device's answer.
  if (size == 0) return Fail(EINVAL);
  const bool ok = set ? node.handle->SetFeature(std::span<const std::uint8_t>(bytes, size))
                      : node.handle->GetFeature(std::span<std::uint8_t>(bytes, size));
  LogExchange(node, set, std::span<const std::uint8_t>(bytes, size), ok);
  if (!ok) return Fail(node.gone || !node.handle->Connected() ? ENODEV : EIO);
  return static_cast<int>(size);
}

void CloseNode(const std::shared_ptr<Node>& node) {
  node->handle->Close();
  __real_close(node->peer);
}

}  // namespace
}  // namespace corvane

using namespace corvane;

namespace {

// The mode argument of an open that creates a file.
mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

int OpenThrough(int (*real)(const char*, int, ...), const char* path, int flags, mode_t mode) {
  if (const int n = NodeNumber(path); n >= 0) return OpenNode(n, flags);
  return real(path, flags, mode);
}

}  // namespace

extern "C" int __wrap_open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenThrough(&__real_open, path, flags, mode);
}

extern "C" int __wrap_open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenThrough(&__real_open64, path, flags, mode);
}

extern "C" int __wrap_ioctl(int fd, unsigned long request, ...) {
  va_list args;
  va_start(args, request);
  void* arg = va_arg(args, void*);
  va_end(args);
  if (const auto node = NodeOf(fd)) {
    const int result = NodeIoctl(*node, request, arg);
    DrainAll();  // what the exchange made the devices report
    RefreshNodes();  // a device the exchange sent off the bus
    return result;
  }
  return __real_ioctl(fd, request, arg);
}

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
  const ssize_t n = __real_read(fd, buffer, count);
  // A node whose device went away reads as the kernel's: ENODEV, not end of file.
  if (n == 0 && NodeOf(fd)) {
    errno = ENODEV;
    return -1;
  }
  return n;
}

namespace corvane {
namespace {

// Every report the interfaces have for their open nodes, handed over now: what the
// devices did in a stretch of virtual time is there before the program looks.
void DrainAll() {
  std::vector<std::shared_ptr<Node>> nodes;
  {
    std::lock_guard<std::mutex> g(gLock);
    for (const auto& [fd, node] : gOpen) nodes.push_back(node);
  }
  for (const auto& node : nodes)
    while (Deliver(*node, 0)) {
    }
}

// After arrivals or removals: the nodes are what the devices list now.
void RefreshNodes() {
  if (!gDevicesChanged.exchange(false)) return;
  StandIn& s = Instance();
  HotplugEvent event{};
  std::string path;
  while (s.sim->PollHotplug(0, event, path)) {
  }
  std::map<int, HidInterfaceInfo> nodes;
  {
    std::lock_guard<std::mutex> g(gLock);
    nodes = Renumber(s.nodes, s.sim->Enumerate());
  }
  std::vector<NumberedInterface> layout;
  for (const auto& [number, info] : nodes) layout.push_back({number, info});
  const char* sysfs = std::getenv("CORVANE_STANDIN_SYSFS");
  LayOutSysfs(sysfs ? sysfs : "/sys", layout);
  std::map<int, HidInterfaceInfo> before;
  {
    std::lock_guard<std::mutex> g(gLock);
    before = std::exchange(s.nodes, nodes);
  }
  // Removals first, then arrivals, once the nodes are in place, as udev announces them.
  for (const auto& [number, info] : before)
    if (!nodes.count(number) || nodes[number].path != info.path) Announce("remove", number);
  for (const auto& [number, info] : nodes)
    if (!before.count(number) || before[number].path != info.path) Announce("add", number);
}

bool AnyNode(const pollfd* fds, nfds_t count) {
  std::lock_guard<std::mutex> g(gLock);
  for (nfds_t i = 0; i < count; ++i)
    if (gOpen.count(fds[i].fd)) return true;
  return false;
}

}  // namespace
}  // namespace corvane

// A wait on a node lets the devices' virtual time run, in steps, until a report comes or
// the wait is over; with nothing scheduled on the devices it waits in real time.
extern "C" int __wrap_poll(pollfd* fds, nfds_t count, int timeoutMs) {
  RefreshNodes();
  if (!AnyNode(fds, count)) return __real_poll(fds, count, timeoutMs);
  constexpr int kStepMs = 10;
  int waited = 0;
  for (;;) {
    DrainAll();
    RefreshNodes();
    const int ready = __real_poll(fds, count, 0);
    if (ready != 0) return ready;
    if (timeoutMs >= 0 && waited >= timeoutMs) return 0;
    if (gSlept || !Instance().sim->NextScheduled()) {
      // Nothing of the devices' time to run: a real wait, in slices, so what another
      // thread's exchange makes the devices report still arrives.
      constexpr int kSliceMs = 10;
      const int slice = timeoutMs < 0 ? kSliceMs : std::min(kSliceMs, timeoutMs - waited);
      const int ready = __real_poll(fds, count, slice);
      if (ready != 0) return ready;
      waited += slice;
      continue;
    }
    const int step = timeoutMs < 0 ? kStepMs : std::min(kStepMs, timeoutMs - waited);
    Instance().sim->AdvanceClock(static_cast<std::uint32_t>(step));
    waited += step;
  }
}

extern "C" int __wrap_nanosleep(const struct timespec* request, struct timespec* remaining) {
  bool devicesMade = false;
  {
    std::lock_guard<std::mutex> g(gLock);
    devicesMade = gDevicesMade;
  }
  if (!devicesMade || !request) return __real_nanosleep(request, remaining);
  gSlept = true;
  const std::uint64_t ms = static_cast<std::uint64_t>(request->tv_sec) * 1000 +
                           static_cast<std::uint64_t>(request->tv_nsec + 999999) / 1000000;
  Instance().sim->AdvanceClock(static_cast<std::uint32_t>(ms));
  DrainAll();
  RefreshNodes();
  if (remaining) *remaining = {};
  return 0;
}

extern "C" int __wrap_close(int fd) {
  std::shared_ptr<Node> node;
  {
    std::lock_guard<std::mutex> g(gLock);
    if (const auto it = gOpen.find(fd); it != gOpen.end()) {
      node = it->second;
      gOpen.erase(it);
    }
  }
  if (node) CloseNode(node);
  return __real_close(fd);
}

// libudev's monitor, as far as the backend uses it: a pipe stands for the netlink socket
// and carries one byte per announcement queued above.
struct udev;
struct udev_monitor;
struct udev_device;

namespace corvane {
namespace {
struct FakeUdevDevice {
  std::string action, sysname;
};
char gUdev, gMonitor;  // handles: only their addresses matter
}  // namespace
}  // namespace corvane

extern "C" udev* __wrap_udev_new() { return reinterpret_cast<udev*>(&gUdev); }
extern "C" udev* __wrap_udev_unref(udev*) { return nullptr; }
extern "C" udev_monitor* __wrap_udev_monitor_new_from_netlink(udev*, const char*) {
  Instance();  // the devices, whose arrivals and removals are announced from now on
  std::lock_guard<std::mutex> g(gUdevLock);
  if (gUdevPipe[0] < 0 && ::pipe2(gUdevPipe, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  return reinterpret_cast<udev_monitor*>(&gMonitor);
}
extern "C" int __wrap_udev_monitor_filter_add_match_subsystem_devtype(udev_monitor*, const char*, const char*) {
  return 0;
}
extern "C" int __wrap_udev_monitor_enable_receiving(udev_monitor*) { return 0; }
extern "C" int __wrap_udev_monitor_get_fd(udev_monitor*) {
  std::lock_guard<std::mutex> g(gUdevLock);
  return gUdevPipe[0];
}
extern "C" udev_device* __wrap_udev_monitor_receive_device(udev_monitor*) {
  std::lock_guard<std::mutex> g(gUdevLock);
  char one = 0;
  if (__real_read(gUdevPipe[0], &one, 1) != 1 || gUdevEvents.empty()) {
    errno = EAGAIN;
    return nullptr;
  }
  auto* device = new FakeUdevDevice{gUdevEvents.front().action, gUdevEvents.front().sysname};
  gUdevEvents.pop_front();
  return reinterpret_cast<udev_device*>(device);
}
extern "C" const char* __wrap_udev_device_get_action(udev_device* d) {
  return reinterpret_cast<FakeUdevDevice*>(d)->action.c_str();
}
extern "C" const char* __wrap_udev_device_get_sysname(udev_device* d) {
  return reinterpret_cast<FakeUdevDevice*>(d)->sysname.c_str();
}
extern "C" udev_device* __wrap_udev_device_unref(udev_device* d) {
  delete reinterpret_cast<FakeUdevDevice*>(d);
  return nullptr;
}
extern "C" udev_monitor* __wrap_udev_monitor_unref(udev_monitor*) { return nullptr; }

namespace corvane {
SimBackend& StandInDevices() { return *Instance().sim; }
}  // namespace corvane
