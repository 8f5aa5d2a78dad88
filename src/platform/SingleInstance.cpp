#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include <QSocketNotifier>

#include "platform/CommandHandOver.h"
#include "platform/InstanceSocket.h"
#include "platform/PrivateRuntimeFolder.h"

namespace corvane {

namespace {

// A message travels as its decimal text and a line feed.
std::string Encode(int message) { return std::to_string(message) + '\n'; }

// False when the path does not fit a socket address.
bool AddressOf(const std::string& path, sockaddr_un& addr) {
  addr = sockaddr_un{};
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.data(), path.size());
  return true;
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), path_(InstanceSocketPath(key.toStdString())) {}

SingleInstance::~SingleInstance() {
  for (auto& caller : callers_) {
    delete caller->notifier;
    close(caller->fd);
  }
  if (listenFd_ >= 0) {
    delete listening_;  // none when Listen was never called
    close(listenFd_);
    unlink(path_.c_str());
  }
}

SingleInstance::Role SingleInstance::Claim(int message, int connectTimeoutMs) {
  if (path_.empty()) {
    std::fprintf(stderr,
                 "corvane: no private folder for the instance socket (XDG_RUNTIME_DIR, or %s "
                 "is another's or open to others): this start does not look for a running copy\n",
                 OwnRuntimeFolder().c_str());
    return Role::Failed;
  }
  sockaddr_un addr;
  if (!AddressOf(path_, addr)) return Role::Failed;
  const auto* address = reinterpret_cast<const sockaddr*>(&addr);
  {
    // A first program too busy to take the connection is waited for this long at most.
    int probe = -1;
    switch (ConnectToInstance(path_, connectTimeoutMs, probe)) {
      case InstanceConnect::Connected: {
        const std::string line = Encode(message);
        const bool sent = send(probe, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
        close(probe);
        return sent ? Role::Second : Role::Failed;
      }
      // A listener of another user is never told anything, and never taken over either.
      case InstanceConnect::OtherUser:
      case InstanceConnect::Failed:
        return Role::Failed;
      case InstanceConnect::NoListener:
        break;
    }
  }
  // Nobody answers: whatever socket file carries the name was left by a program that
  // ended without removing it.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return Role::Failed;
  bool bound = bind(fd, address, sizeof addr) == 0;
  if (!bound && errno == EADDRINUSE) {
    unlink(path_.c_str());
    bound = bind(fd, address, sizeof addr) == 0;
  }
  // Only this user may connect.
  if (!bound || chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(fd, 8) != 0) {
    if (bound) unlink(path_.c_str());
    close(fd);
    return Role::Failed;
  }
  listenFd_ = fd;
  return Role::First;
}

void SingleInstance::Listen() {
  if (listenFd_ < 0 || listening_) return;
  listening_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
  // Starts that came while this one was still starting wait in the listen queue, which
  // reads as ready: the event loop's first round takes them.
  connect(listening_, &QSocketNotifier::activated, this, [this] { OnNewConnection(); });
}

void SingleInstance::OnNewConnection() {
  for (;;) {
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    if (!PeerRunsAs(fd, getuid())) {
      close(fd);
      continue;
    }
    auto caller = std::make_unique<Caller>();
    caller->fd = fd;
    caller->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    Caller* raw = caller.get();
    connect(caller->notifier, &QSocketNotifier::activated, this, [this, raw] { OnCallerReadable(raw); });
    callers_.push_back(std::move(caller));
    // What a quick caller sent before this notifier existed is read at once.
    OnCallerReadable(raw);
  }
}

void SingleInstance::OnCallerReadable(Caller* caller) {
  char buffer[256];
  // corvanectl's request begins with its own mark; a later start's message is a number.
  const auto handOver = [&] {
    if (caller->pending.size() < kHandOverMagic.size() || !caller->pending.starts_with(kHandOverMagic)) return false;
    const int fd = caller->fd;
    const std::string received = std::move(caller->pending);
    caller->fd = -1;
    Drop(caller);
    emit CommandConnection(fd, received);
    return true;
  };
  bool closed = false;
  for (;;) {
    const ssize_t n = read(caller->fd, buffer, sizeof buffer);
    if (n > 0) {
      caller->pending.append(buffer, static_cast<std::size_t>(n));
      if (handOver()) return;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // End of the caller's data or an error close it, once its lines are taken.
    closed = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    break;
  }
  std::vector<int> messages;
  std::size_t start = 0;
  for (std::size_t lf; (lf = caller->pending.find('\n', start)) != std::string::npos; start = lf + 1) {
    std::string_view text(caller->pending.data() + start, lf - start);
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int message = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), message);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) messages.push_back(message);
  }
  caller->pending.erase(0, start);
  // A caller is one start with one short line; one that only talks is cut off.
  if (closed || caller->pending.size() > 4096) Drop(caller);
  // Last: a receiver may run a modal window, whose event loop can come back here.
  for (const int message : messages) emit MessageReceived(message);
}

void SingleInstance::Drop(Caller* caller) {
  const auto it = std::find_if(callers_.begin(), callers_.end(), [caller](const auto& c) { return c.get() == caller; });
  if (it == callers_.end()) return;
  caller->notifier->setEnabled(false);
  caller->notifier->deleteLater();
  if (caller->fd >= 0) close(caller->fd);
  callers_.erase(it);
}

}  // namespace corvane
