#pragma once
// One running program per user: the first start listens on a local socket named from the
// program's instance key, in the user's private runtime folder; a later start connects,
// hands the first one a message number and ends. A socket left behind by a program that
// crashed is taken over. Both ends check the other's user id: a start talks only to a
// program of its own user, and the program takes nothing from another user.
// A caller that begins with the hand-over's mark is corvanectl handing over a command: its
// connection is passed on whole (CommandConnection). Plain Unix-domain sockets: the
// program needs nothing else of a network library, and loading one (with its security
// and proxy libraries) would cost every start.
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace corvane {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role { First, Second, Failed };

  // key: the instance key shared by every start of the program.
  explicit SingleInstance(const QString& key, QObject* parent = nullptr);
  ~SingleInstance() override;

  // First: this start now owns the name; later starts' messages wait for Listen.
  // Second: another start owns it and has been sent message.
  // Failed: neither (no private folder, the name cannot be listened on, or it is held by
  // another user's program); the caller runs on alone.
  // Needs no application object, so a second start can end before making one.
  Role Claim(int message, int connectTimeoutMs = 1000);

  // After a First claim, with the application object made: reports later starts'
  // messages, beginning with those that came in the meantime. Nothing for other roles.
  void Listen();

 signals:
  // A later start sent this message number.
  void MessageReceived(int message);
  // A caller that is not a later start: the receiver takes the connected, non-blocking
  // socket fd (and closes it), with what was read from it already.
  void CommandConnection(int fd, const std::string& received);

 private:
  struct Caller {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    std::string pending;  // what came after the last line feed
  };

  void OnNewConnection();
  void OnCallerReadable(Caller* caller);
  void Drop(Caller* caller);

  std::string path_;
  int listenFd_ = -1;
  QSocketNotifier* listening_ = nullptr;
  std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace corvane
