#include "cli/HandOverClient.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "cli/Cli.h"
#include "cli/StopSignals.h"
#include "platform/CommandHandOver.h"
#include "platform/InstanceSocket.h"

namespace corvane::cli {

namespace {

// The window answers a request at once (it may run it later); one that does not is stuck.
constexpr int kAnswerWaitMs = 10000;
constexpr int kConnectWaitMs = 1000;

bool SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

int Fail(const char* message) {
  std::fprintf(stderr, "corvanectl: %s\n", message);
  return kExitRefused;
}

class Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection() { close(fd_); }
  int Fd() const { return fd_; }
  // Reads what is there into the frame reader; false at the end of the stream.
  bool Receive() {
    char buffer[16384];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) return false;
    frames.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    return true;
  }
  FrameReader frames;

 private:
  int fd_;
};

}  // namespace

std::optional<int> HandOverToWindow(const std::vector<std::string>& argv, const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return std::nullopt;
  int fd = -1;
  const std::string path = InstanceSocketPath(kInstanceKey, false);
  // No window, or one of another user (which is never talked to): the command runs alone.
  if (path.empty() || ConnectToInstance(path, kConnectWaitMs, fd) != InstanceConnect::Connected) return std::nullopt;
  Connection window(fd);
  // Blocked before the request leaves, so no Ctrl+C is lost between the two: it asks the
  // window to stop the command, and the window still says how it ended.
  StopSignals stop;

  HandOverRequest request;
  std::error_code ec;
  request.DataFolder = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder, ec), ec).string();
  request.WorkingFolder = std::filesystem::current_path(ec).string();
  request.StdoutIsTerminal = isatty(STDOUT_FILENO) != 0;
  request.Args = argv;
  // A window that went away between the two steps owns nothing any more.
  if (!SendAll(window.Fd(), EncodeRequest(request))) return std::nullopt;

  bool accepted = false;
  bool stopSent = false;
  bool ended = false;  // the window closed its end
  const auto answerBy = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
  for (;;) {
    // What has come is relayed first, also when the window has closed its end since.
    while (const auto frame = window.frames.Next()) {
      switch (frame->Type) {
        case FrameType::OtherFolder:
          if (!accepted) return std::nullopt;
          break;
        case FrameType::Accepted:
          accepted = true;
          break;
        case FrameType::Out:
          WriteAll(STDOUT_FILENO, frame->Bytes);
          break;
        case FrameType::Err:
          WriteAll(STDERR_FILENO, frame->Bytes);
          break;
        case FrameType::Exit:
          return frame->ExitCode;
      }
    }
    if (window.frames.Broken()) return Fail("the running Corvane window sent an answer that cannot be read");
    if (ended) {
      // Closed before it took the command: it owns nothing now, and the command runs alone.
      if (!accepted) return std::nullopt;
      return Fail("the running Corvane window ended before the command finished; check the mouse and the settings");
    }
    int timeout = -1;
    if (!accepted) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(answerBy - std::chrono::steady_clock::now());
      if (left.count() <= 0) return Fail("the running Corvane window does not answer; the command was not run");
      timeout = static_cast<int>(left.count());
    }
    pollfd fds[2] = {{window.Fd(), POLLIN, 0}, {stop.Fd(), POLLIN, 0}};
    const int ready = poll(fds, stop.Fd() >= 0 ? 2 : 1, timeout);
    if (ready < 0 && errno != EINTR) return Fail("waiting for the running Corvane window failed");
    if (ready > 0 && (fds[1].revents & POLLIN) && stop.Requested() && !stopSent) {
      // Once: the window stops what can be stopped and still says how it ended.
      const char cancel = kCancelByte;
      stopSent = SendAll(window.Fd(), std::string(1, cancel));
    }
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) ended = !window.Receive();
  }
}

}  // namespace corvane::cli
