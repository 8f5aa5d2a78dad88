#pragma once
// The local socket a running corvane listens on, shared by the window (which owns it) and
// corvanectl and later starts (which call it): its name and place, the peer check both
// ends make, and a connection with a bounded wait. Plain Unix-domain sockets, without Qt.
#include <string>
#include <string_view>

namespace corvane {

// Shared by every start of the program and by corvanectl.
inline constexpr char kInstanceKey[] = "20210610 Mouse 33XX";

// "corvane-<key>-<uid>", the key's characters other than letters and digits as '_'.
std::string InstanceSocketName(std::string_view key);
// Where that socket lives: in the user's private runtime folder; empty when the user has
// none. make: the folder is made where it is missing (by the program that listens).
std::string InstanceSocketPath(std::string_view key, bool make = true);
// Whether the process at the other end of a connected socket runs as uid.
bool PeerRunsAs(int fd, unsigned uid);

enum class InstanceConnect { Connected, NoListener, OtherUser, Failed };
// Connects to the socket at path; the send timeout bounds the wait for a listener too
// busy to take the connection. fd is the connected socket (blocking, close-on-exec) only
// when Connected; a listener of another user is never talked to.
InstanceConnect ConnectToInstance(const std::string& path, int timeoutMs, int& fd);

}  // namespace corvane
