#pragma once
// The window's end of corvanectl's hand-over: the connections SingleInstance passes on,
// each read without blocking until its request is whole, answered at once (taken, or
// "another data folder"), then run on the window's thread between events, like a click:
// one at a time, except that while every running command waits for the mouse's reports
// (monitor, status --wait) a command that does not wait may run in between, so a hotkey's
// command is not held up by a monitor in a terminal. What the command prints is streamed back as it is written, and the exit
// status last. A request that is malformed, oversized or never finished gets an error
// answer or is dropped; a client that goes away stops its command.
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <QObject>

#include "platform/CommandHandOver.h"

class QSocketNotifier;
class QTimer;

namespace corvane {

class HandOverServer : public QObject {
  Q_OBJECT

 public:
  // What the command sees of its client: whether it asked to stop or went away.
  using StopQuery = std::function<bool()>;
  using OwnsFolder = std::function<bool(const HandOverRequest&)>;
  using Run = std::function<int(const HandOverRequest&, std::ostream& out, std::ostream& err, const StopQuery&)>;
  // Whether a request is for a command that never waits for the mouse's reports.
  using Brief = std::function<bool(const HandOverRequest&)>;

  // A request must be whole this long after the connection came.
  static constexpr int kRequestWaitMs = 5000;
  // Output a client does not read is held up to this much; past it the client is dropped.
  static constexpr std::size_t kMaxPendingOutput = 8u << 20;

  HandOverServer(OwnsFolder ownsFolder, Run run, Brief brief, QObject* parent = nullptr);
  ~HandOverServer() override;

  // A connection SingleInstance passed on, with what was read from it already.
  void Take(int fd, const std::string& received);
  // The window is closing: the running command is asked to stop, queued ones are refused.
  void Close();

  // A running command waits for reports with the window's events running (or stops).
  void CommandWaits(bool waiting);

  std::size_t Connections() const { return connections_.size(); }
  bool Running() const { return !running_.empty(); }

 private:
  class Connection;
  void OnReadable(Connection* c);
  void OnWritable(Connection* c);
  void Answer(Connection* c, int exitCode, const std::string& error);
  void RunNext();
  void Forget(Connection* c);
  void Flush(Connection* c);

  OwnsFolder ownsFolder_;
  Run run_;
  Brief brief_;
  std::deque<std::unique_ptr<Connection>> connections_;
  std::deque<Connection*> queue_;
  std::vector<Connection*> running_;  // the innermost last
  std::size_t waiting_ = 0;           // of them, those waiting for reports
  bool closing_ = false;
};

}  // namespace corvane
