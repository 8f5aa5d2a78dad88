/*
 * Builds the per-user socket name and path, checks a peer's user id through SO_PEERCRED, and opens
 * a blocking connection whose send timeout bounds the wait. InstanceSocketPath depends on the
 * private runtime folder; when that folder is unavailable the path is empty and ConnectToInstance
 * reports Failed.
 */
#include "platform/InstanceSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "platform/PrivateRuntimeFolder.h"

namespace corvane {

std::string InstanceSocketName(std::string_view key) {
  std::string name = "corvane-";
  // For uid 1000, the key "a.b" gives "corvane-a_b-1000".
  for (const char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + "-" + std::to_string(getuid());
}

// Not in the shared temporary folder: there any local user could bind the name first and
// take every later start's hand-over.
std::string InstanceSocketPath(std::string_view key, bool make) {
  const std::string folder = PrivateRuntimeFolder(make);
  return folder.empty() ? std::string() : folder + "/" + InstanceSocketName(key);
}

bool PeerRunsAs(int fd, unsigned uid) {
  ucred peer{};
  socklen_t size = sizeof peer;
  // The size check ensures the kernel filled the whole ucred before its uid is compared.
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == uid;
}

InstanceConnect ConnectToInstance(const std::string& path, int timeoutMs, int& fd) {
  fd = -1;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // sun_path must keep a terminating zero byte, which the zeroed addr supplies.
  if (path.empty() || path.size() >= sizeof addr.sun_path) return InstanceConnect::Failed;
  std::memcpy(addr.sun_path, path.data(), path.size());
  const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return InstanceConnect::Failed;
  // 1500 ms, for example, becomes 1 s and 500000 µs.
  const timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  if (::connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    close(s);
    // Any connect failure, such as a missing file or a refused connection, is reported as
    // NoListener, and Claim then takes the name over.
    return InstanceConnect::NoListener;
  }
  if (!PeerRunsAs(s, getuid())) {
    close(s);
    return InstanceConnect::OtherUser;
  }
  fd = s;
  return InstanceConnect::Connected;
}

}  // namespace corvane
