/*
 * Serves corvanectl connections handed over by SingleInstance on the window's thread. Each
 * Connection moves through Reading, Queued, Running and Done. OnReadable gathers and parses the
 * request, queues it and schedules RunNext. RunNext calls the command with streams that send their
 * output as frames. Answer appends the exit frame, and Forget destroys the connection once Flush
 * has sent everything or the client is gone. RunNext can be entered again while a command waits,
 * so running_ is kept as a stack.
 */
#include "app/HandOverServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <streambuf>

#include <QSocketNotifier>
#include <QTimer>

namespace corvane {

// Owns the socket descriptor and its two notifiers and deadline timer, and closes all of them when
// destroyed. Only the server's connections_ list owns a Connection, and Forget is the only place
// that removes it.
class HandOverServer::Connection {
 public:
  enum class State { Reading, Queued, Running, Done };

  Connection(HandOverServer* server, int fd) : fd_(fd) {
    reader = new QSocketNotifier(fd, QSocketNotifier::Read, server);
    writer = new QSocketNotifier(fd, QSocketNotifier::Write, server);
    writer->setEnabled(false);
    deadline = new QTimer(server);
    deadline->setSingleShot(true);
  }
  // The Qt objects are disconnected so that lambdas holding this connection's pointer cannot fire
  // after it is gone. They are deleted later, not at once, because this destructor can run inside
  // one of their own signals, since Forget is reached from OnReadable.
  ~Connection() {
    for (QObject* o : {static_cast<QObject*>(reader), static_cast<QObject*>(writer), static_cast<QObject*>(deadline)}) {
      if (auto* n = qobject_cast<QSocketNotifier*>(o)) n->setEnabled(false);
      o->disconnect();
      o->deleteLater();
    }
    deadline->stop();
    close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int Fd() const { return fd_; }

  State state = State::Reading;
  std::string in;
  std::string out;  // frames not yet taken by the socket
  HandOverRequest request;
  bool stop = false;  // corvanectl asked to stop (Ctrl+C)
  bool gone = false;  // corvanectl went away, or stopped reading
  QSocketNotifier* reader;
  QSocketNotifier* writer;
  QTimer* deadline;

 private:
  int fd_;
};

namespace {

// A reading connection holds no more than a whole request with its header.
constexpr std::size_t kMaxHeldRequestBytes = kMaxRequestBytes + 16;

// A command's stdout or stderr: what it writes leaves as frames of one type, at each
// flush (std::endl, a full buffer, the command's end).
class FrameStreamBuf : public std::streambuf {
 public:
  FrameStreamBuf(FrameType type, std::function<void(const std::string&)> send)
      : type_(type), send_(std::move(send)) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  ~FrameStreamBuf() override { sync(); }

 protected:
  // Sends what is buffered as one frame, then places c at the start of an empty buffer. For
  // example, 5000 bytes written with no flush leave as a 4096-byte frame, and the remaining 904
  // bytes leave at the next sync.
  int overflow(int c) override {
    sync();
    if (c != traits_type::eof()) {
      *pptr() = static_cast<char>(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  // Sends nothing when the buffer is empty, so an idle stream produces no empty frames.
  int sync() override {
    const auto n = static_cast<std::size_t>(pptr() - pbase());
    if (n > 0) send_(EncodeFrame(type_, std::string_view(pbase(), n)));
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }

 private:
  FrameType type_;
  std::function<void(const std::string&)> send_;
  char buffer_[4096];
};

}  // namespace

HandOverServer::HandOverServer(OwnsFolder ownsFolder, Run run, Brief brief, QObject* parent)
    : QObject(parent), ownsFolder_(std::move(ownsFolder)), run_(std::move(run)), brief_(std::move(brief)) {}

// A command that begins waiting may let a queued command run, so RunNext is scheduled. A count
// that is already zero is not decremented.
void HandOverServer::CommandWaits(bool waiting) {
  if (waiting) {
    ++waiting_;
    if (!queue_.empty()) QTimer::singleShot(0, this, [this] { RunNext(); });
  } else if (waiting_ > 0) {
    --waiting_;
  }
}

HandOverServer::~HandOverServer() = default;

// The lambdas hold the raw pointer. This is valid because the destructor disconnects them before
// the Connection is freed. The first OnReadable parses whatever SingleInstance has already read.
void HandOverServer::Take(int fd, const std::string& received) {
  auto owned = std::make_unique<Connection>(this, fd);
  Connection* c = owned.get();
  connections_.push_back(std::move(owned));
  c->in = received;
  connect(c->reader, &QSocketNotifier::activated, this, [this, c] { OnReadable(c); });
  connect(c->writer, &QSocketNotifier::activated, this, [this, c] { OnWritable(c); });
  // A request cut off half-way holds nothing of the window's for long.
  connect(c->deadline, &QTimer::timeout, this, [this, c] {
    if (c->state == Connection::State::Reading) Answer(c, 2, "corvane: the request did not arrive whole\n");
  });
  c->deadline->start(kRequestWaitMs);
  OnReadable(c);
}

void HandOverServer::OnReadable(Connection* c) {
  bool ended = false;
  char buffer[16384];
  // Reads until the socket has nothing more. While a command runs, incoming bytes are only
  // searched for the cancel byte.
  for (;;) {
    const ssize_t n = recv(c->Fd(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      if (c->state == Connection::State::Reading) {
        c->in.append(buffer, static_cast<std::size_t>(n));
        // Never more than a whole request's worth is held.
        if (c->in.size() > kMaxHeldRequestBytes) break;
      } else if (std::find(buffer, buffer + n, kCancelByte) != buffer + n) {
        c->stop = true;
      }
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A zero return (the peer closed) or any error other than EAGAIN or EWOULDBLOCK counts as the
    // end of the connection.
    ended = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    break;
  }
  if (c->state == Connection::State::Reading) {
    std::size_t used = 0;
    switch (ParseRequest(c->in, c->request, used)) {
      case RequestParse::Incomplete:
        // An unfinished request whose client has ended, or that has grown past the limit, is
        // dropped with no answer.
        if (ended || c->in.size() > kMaxHeldRequestBytes) Forget(c);
        return;
      case RequestParse::Malformed:
        Answer(c, 2, "corvane: the request is not one corvanectl makes\n");
        return;
      case RequestParse::TooLarge:
        Answer(c, 2, "corvane: the request is larger than any corvanectl makes\n");
        return;
      case RequestParse::Complete:
        break;
    }
    c->deadline->stop();
    // A cancel byte that arrived behind the request in the same read already counts as a stop.
    c->stop = c->in.find(kCancelByte, used) != std::string::npos;
    c->in.clear();
    if (!ownsFolder_(c->request)) {
      // corvanectl runs it alone, on its own folder.
      c->out += EncodeFrame(FrameType::OtherFolder);
      c->state = Connection::State::Done;
      Flush(c);
      return;
    }
    if (closing_) {
      Answer(c, 1, "corvanectl: the Corvane window is closing; the command was not run\n");
      return;
    }
    c->out += EncodeFrame(FrameType::Accepted);
    Flush(c);
    c->state = Connection::State::Queued;
    queue_.push_back(c);
    // The command is run later from the event loop, not inside this notifier callback.
    QTimer::singleShot(0, this, [this] { RunNext(); });
  }
  if (ended) {
    c->gone = true;
    c->reader->setEnabled(false);
    // A running command sees it and stops; one still waiting is dropped.
    if (c->state != Connection::State::Running) Forget(c);
  }
}

void HandOverServer::OnWritable(Connection* c) { Flush(c); }

void HandOverServer::Flush(Connection* c) {
  // Flush stops at EAGAIN and turns the writer notifier on, so the next write waits until the
  // socket can take more.
  while (!c->gone && !c->out.empty()) {
    const ssize_t n = send(c->Fd(), c->out.data(), c->out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      c->out.erase(0, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    c->gone = true;
  }
  // A client that stops reading is not allowed to fill the window's memory.
  if (c->out.size() > kMaxPendingOutput) c->gone = true;
  if (c->gone) c->out.clear();
  c->writer->setEnabled(!c->out.empty());
  // A Done connection is forgotten only once its last frame has been sent or dropped.
  if (c->state == Connection::State::Done && c->out.empty()) Forget(c);
}

void HandOverServer::Answer(Connection* c, int exitCode, const std::string& error) {
  if (!error.empty()) c->out += EncodeFrame(FrameType::Err, error);
  c->out += EncodeExitFrame(exitCode);
  c->state = Connection::State::Done;
  c->reader->setEnabled(false);
  Flush(c);
}

void HandOverServer::RunNext() {
  if (queue_.empty()) return;
  // Beside running commands only while each of them waits, and only one that never waits
  // itself: a wait inside another's would hold the outer one's output back.
  auto next = queue_.begin();
  // For example, a monitor that is running and waiting gives waiting_ 1 and running_ size 1. A
  // queued brief command may then run ahead of a non-brief one at the front of the queue. If the
  // monitor is not waiting, nothing runs.
  if (!running_.empty()) {
    if (waiting_ < running_.size()) return;
    next = std::find_if(queue_.begin(), queue_.end(), [this](const Connection* q) { return brief_(q->request); });
    if (next == queue_.end()) return;
  }
  Connection* c = *next;
  queue_.erase(next);
  c->state = Connection::State::Running;
  running_.push_back(c);
  int exitCode = 1;
  {
    const auto send = [this, c](const std::string& frame) {
      c->out += frame;
      Flush(c);
    };
    // The stream buffers are destroyed at the end of this block, and their destructors flush. This
    // puts the command's last output ahead of the exit frame that Answer appends.
    FrameStreamBuf outBuf(FrameType::Out, send), errBuf(FrameType::Err, send);
    std::ostream out(&outBuf), err(&errBuf);
    const StopQuery stop = [this, c] { return c->stop || c->gone || closing_; };
    exitCode = run_(c->request, out, err, stop);
  }
  // Popping the back relies on nested commands ending innermost first.
  running_.pop_back();
  Answer(c, exitCode, "");
  if (!queue_.empty()) QTimer::singleShot(0, this, [this] { RunNext(); });
}

void HandOverServer::Close() {
  // A running command sees closing_ through its stop query.
  closing_ = true;
  while (!queue_.empty()) {
    Connection* c = queue_.front();
    queue_.pop_front();
    Answer(c, 1, "corvanectl: the Corvane window is closing; the command was not run\n");
  }
}

void HandOverServer::Forget(Connection* c) {
  // A running connection is kept. After its command ends, Answer and Flush forget it.
  if (std::find(running_.begin(), running_.end(), c) != running_.end()) return;
  queue_.erase(std::remove(queue_.begin(), queue_.end(), c), queue_.end());
  const auto it = std::find_if(connections_.begin(), connections_.end(), [c](const auto& p) { return p.get() == c; });
  if (it != connections_.end()) connections_.erase(it);
}

}  // namespace corvane
