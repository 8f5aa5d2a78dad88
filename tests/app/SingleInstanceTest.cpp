// One running program per user: a second start hands the first its message and ends; a
// socket file left by a program that crashed does not keep the next one from starting.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "platform/CommandHandOver.h"
#include "platform/InstanceSocket.h"
#include "platform/PrivateRuntimeFolder.h"
#include "platform/SingleInstance.h"
#include "support/TestTime.h"

namespace corvane::testing {
namespace {

QString UniqueKey() { return QStringLiteral("test ") + QUuid::createUuid().toString(QUuid::Id128); }

TEST(SingleInstanceTest, SecondStartDeliversItsMessageToTheFirst) {
  // The second start comes while the first is still starting (claimed, not yet listening)
  // or once it runs: either way the first one gets the message, once.
  for (const bool listenFirst : {false, true}) {
    SCOPED_TRACE(listenFirst ? "first already listening" : "first still starting");
    const QString key = UniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.Claim(2999), SingleInstance::Role::First);
    QSignalSpy received(&first, &SingleInstance::MessageReceived);
    if (listenFirst) first.Listen();
    // The second start, as another process would: it only needs the kernel to take its
    // connection and its line, so it may finish before the first one reads.
    SingleInstance::Role second = SingleInstance::Role::Failed;
    std::thread other([&] {
      SingleInstance instance(key);
      second = instance.Claim(2999);
    });
    other.join();
    EXPECT_EQ(second, SingleInstance::Role::Second);
    if (!listenFirst) {
      QTest::qWait(ScaledMs(20));  // nothing is reported before Listen
      EXPECT_EQ(received.size(), 0);
      first.Listen();
    }
    ASSERT_TRUE(PumpUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.at(0).at(0).toInt(), 2999);
    QTest::qWait(ScaledMs(20));  // room for a second report, which must not come
    EXPECT_EQ(received.size(), 1);
  }
}

// The address of the socket file at path, as any program would give it.
sockaddr_un AddressOf(const QByteArray& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.constData(), std::min(static_cast<std::size_t>(path.size()), sizeof addr.sun_path - 1));
  return addr;
}

// A stream socket bound to path, not listening yet; -1 when the name cannot be bound.
int BoundTo(const QByteArray& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un addr = AddressOf(path);
  if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Connects to the socket file at path as a caller of any kind would; -1 when no one listens.
int ConnectTo(const QByteArray& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un addr = AddressOf(path);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

TEST(SingleInstanceTest, StaleSocketOfACrashedProgramDoesNotBlock) {
  const QString key = UniqueKey();
  // A socket file nobody listens on, as a killed program leaves it.
  const QByteArray path = QByteArray::fromStdString(InstanceSocketPath(key.toStdString()));
  ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(sockaddr_un::sun_path));
  const int fd = BoundTo(path);
  ASSERT_GE(fd, 0);
  close(fd);
  ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

  SingleInstance next(key);
  EXPECT_EQ(next.Claim(2999, 200), SingleInstance::Role::First);
  next.Listen();
  // And it is reachable as the first instance.
  QSignalSpy received(&next, &SingleInstance::MessageReceived);
  SingleInstance::Role later = SingleInstance::Role::Failed;
  std::thread other([&] {
    SingleInstance instance(key);
    later = instance.Claim(2999);
  });
  other.join();
  EXPECT_TRUE(PumpUntil([&] { return !received.isEmpty(); }));
  EXPECT_EQ(received.size(), 1);
  EXPECT_EQ(later, SingleInstance::Role::Second);
}

TEST(SingleInstanceTest, TakesWholeNumberLinesFromAnyCaller) {
  struct Case {
    const char* name;
    std::vector<std::string> parts;
    bool closes;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"one line", {"2999\n"}, true, {2999}},
      {"split over two writes", {"29", "99\n"}, true, {2999}},
      {"two lines in one caller", {"2999\n1067\n"}, true, {2999, 1067}},
      {"blanks and a carriage return", {" 17 \r\n"}, true, {17}},
      {"no line feed before the end", {"2999"}, true, {}},
      {"garbage and an empty line", {"abc\n\n12x\n99999999999\n"}, true, {}},
      {"a caller that stays open", {"5\n"}, false, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString key = UniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.Claim(0), SingleInstance::Role::First);
    first.Listen();
    QSignalSpy received(&first, &SingleInstance::MessageReceived);
    // Sends the parts with the event loop running between them, and closes when told.
    const int fd = ConnectTo(QByteArray::fromStdString(InstanceSocketPath(key.toStdString())));
    ASSERT_GE(fd, 0);
    for (const auto& part : c.parts) {
      ASSERT_EQ(write(fd, part.data(), part.size()), static_cast<ssize_t>(part.size()));
      QTest::qWait(ScaledMs(20));  // each part is read on its own
    }
    if (c.closes) close(fd);
    EXPECT_TRUE(PumpUntil([&] { return static_cast<std::size_t>(received.size()) >= c.expected.size(); }));
    QTest::qWait(ScaledMs(50));  // room for reports that must not come
    std::vector<int> got;
    for (const auto& args : received) got.push_back(args.at(0).toInt());
    EXPECT_EQ(got, c.expected);
    if (!c.closes) close(fd);
  }
}

TEST(SingleInstanceTest, OnlyTheUserMayConnectAndTheSocketGoesWithTheProgram) {
  const QString key = UniqueKey();
  const QString path = QString::fromStdString(InstanceSocketPath(key.toStdString()));
  {
    SingleInstance first(key);
    ASSERT_EQ(first.Claim(0), SingleInstance::Role::First);
    struct stat st {};
    ASSERT_EQ(stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_FALSE(QFile::exists(path));
}

// Points the runtime and temporary folders at a folder of the test's own, as open as the
// shared temporary folder is, for as long as it lives.
class PrivateFolders {
 public:
  PrivateFolders() : oldRuntime_(qgetenv("XDG_RUNTIME_DIR")), oldTmp_(qgetenv("TMPDIR")) {
    chmod(root_.path().toLocal8Bit().constData(), 01777);
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", root_.path().toLocal8Bit());
  }
  ~PrivateFolders() {
    Restore("XDG_RUNTIME_DIR", oldRuntime_);
    Restore("TMPDIR", oldTmp_);
  }
  QString Path(const QString& name) const { return root_.filePath(name); }
  // Spelled out here, not taken from the program: where the folder goes is what is tested.
  QString OwnFolder() const { return Path(QStringLiteral("corvane-%1").arg(getuid())); }

 private:
  static void Restore(const char* name, const QByteArray& value) {
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value);
  }
  QTemporaryDir root_;
  QByteArray oldRuntime_, oldTmp_;
};

TEST(SingleInstanceTest, SocketLivesOnlyInAFolderNoOtherUserCanReach) {
  struct Case {
    const char* name;
    const char* runtimeMode;  // XDG_RUNTIME_DIR made with this mode; null: unset
    const char* ownFolder;    // what already stands at our folder's name in TMPDIR
    const char* expected;     // "runtime", "own" or "" (none: the program runs alone)
  };
  const Case cases[] = {
      {"private runtime folder", "0700", "none", "runtime"},
      {"runtime folder others may enter", "0755", "none", "own"},
      {"no runtime folder", nullptr, "none", "own"},
      {"own folder left by an earlier start", nullptr, "0700", "own"},
      {"own folder name taken by an open folder", nullptr, "0777", ""},
      {"own folder name is a link to a private folder", nullptr, "link", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrivateFolders folders;
    const QString runtime = folders.Path(QStringLiteral("run"));
    if (c.runtimeMode) {
      ASSERT_TRUE(QDir().mkpath(runtime));
      chmod(runtime.toLocal8Bit().constData(), static_cast<mode_t>(std::stoi(c.runtimeMode, nullptr, 8)));
      qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    const QByteArray own = folders.OwnFolder().toLocal8Bit();
    if (std::string(c.ownFolder) == "link") {
      const QString target = folders.Path(QStringLiteral("elsewhere"));
      ASSERT_TRUE(QDir().mkpath(target));
      chmod(target.toLocal8Bit().constData(), 0700);
      ASSERT_EQ(symlink(target.toLocal8Bit().constData(), own.constData()), 0);
    } else if (std::string(c.ownFolder) != "none") {
      ASSERT_EQ(mkdir(own.constData(), 0700), 0);
      chmod(own.constData(), static_cast<mode_t>(std::stoi(c.ownFolder, nullptr, 8)));
    }
    const QString expected = std::string(c.expected) == "runtime" ? runtime
                             : std::string(c.expected) == "own"   ? folders.OwnFolder()
                                                                  : QString();
    EXPECT_EQ(QString::fromStdString(PrivateRuntimeFolder()), expected);
    const QString key = UniqueKey();
    SingleInstance first(key);
    EXPECT_EQ(first.Claim(0), expected.isEmpty() ? SingleInstance::Role::Failed : SingleInstance::Role::First);
    if (!expected.isEmpty()) {
      EXPECT_TRUE(IsPrivateFolderOf(expected.toStdString(), getuid()));
      EXPECT_EQ(QFileInfo(QString::fromStdString(InstanceSocketPath(key.toStdString()))).absolutePath(), expected);
    }
  }
}

// Runs body in a child process as the unprivileged user "nobody"; its exit status.
// Another user's program can only be played by a test that may change its user.
template <typename Body>
int AsAnotherUser(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(90);
    _exit(body());
  }
  int status = 0;
  // The parent's event loop keeps running, as the window's would.
  if (!PumpUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000)) return 98;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST(SingleInstanceTest, AnotherUsersProgramNeitherGetsNorGivesAHandOver) {
  if (geteuid() != 0) GTEST_SKIP() << "playing another user needs root";
  PrivateFolders folders;
  const QString key = UniqueKey();
  const QByteArray path = QByteArray::fromStdString(InstanceSocketPath(key.toStdString()));
  ASSERT_FALSE(path.isEmpty());

  // Another user listening at the name (made ready by root, listening as nobody, which is
  // whose credentials a caller sees): a new start tells it nothing and runs alone.
  {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t listener = fork();
    if (listener == 0) {
      const int fd = BoundTo(path);
      if (fd < 0) _exit(91);
      if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0 || listen(fd, 4) != 0) _exit(92);
      (void)!write(ready[1], "r", 1);
      // Two callers: corvanectl, then a new start of the program.
      for (int i = 0; i < 2; ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 3000) != 1) _exit(0);  // nobody came
        const int caller = accept(fd, nullptr, nullptr);
        char byte;
        p = pollfd{caller, POLLIN, 0};
        poll(&p, 1, 3000);
        if (read(caller, &byte, 1) > 0) _exit(1);  // it was told something
        close(caller);
      }
      _exit(0);
    }
    char r;
    ASSERT_EQ(read(ready[0], &r, 1), 1);
    close(ready[0]);
    close(ready[1]);
    int fd = -1;
    EXPECT_EQ(ConnectToInstance(path.toStdString(), 200, fd), InstanceConnect::OtherUser) << "corvanectl's check";
    EXPECT_EQ(fd, -1);
    SingleInstance start(key);
    EXPECT_EQ(start.Claim(2999, 200), SingleInstance::Role::Failed);
    int status = 0;
    ASSERT_EQ(waitpid(listener, &status, 0), listener);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's program received the hand-over";
    unlink(path.constData());
  }

  // A caller of another user reaching our socket (the folder opened up by hand): its
  // message is not taken and it is cut off.
  SingleInstance first(key);
  ASSERT_EQ(first.Claim(0), SingleInstance::Role::First);
  first.Listen();
  QSignalSpy received(&first, &SingleInstance::MessageReceived);
  chmod(QFileInfo(QString::fromLocal8Bit(path)).absolutePath().toLocal8Bit().constData(), 0711);
  chmod(path.constData(), 0666);
  const int outcome = AsAnotherUser([&] {
    const int fd = ConnectTo(path);
    if (fd < 0) return 2;
    (void)!write(fd, "2999\n", 5);
    pollfd p{fd, POLLIN, 0};
    char byte;
    return poll(&p, 1, 3000) == 1 && read(fd, &byte, 1) <= 0 ? 0 : 3;  // 0: cut off (reset: unread data)
  });
  EXPECT_EQ(outcome, 0);
  // Nor is a command request of another user's corvanectl handed to the window.
  QSignalSpy commands(&first, &SingleInstance::CommandConnection);
  HandOverRequest request;
  request.DataFolder = "/";
  request.Args = {"reset"};
  const std::string bytes = EncodeRequest(request);
  const int refused = AsAnotherUser([&] {
    const int fd = ConnectTo(path);
    if (fd < 0) return 2;
    (void)!write(fd, bytes.data(), bytes.size());
    pollfd p{fd, POLLIN, 0};
    char byte;
    return poll(&p, 1, 3000) == 1 && read(fd, &byte, 1) <= 0 ? 0 : 3;
  });
  EXPECT_EQ(refused, 0);
  QTest::qWait(ScaledMs(50));
  EXPECT_TRUE(received.isEmpty());
  EXPECT_TRUE(commands.isEmpty());
}

TEST(SingleInstanceTest, NamesDifferByUser) {
  const QString name = QString::fromStdString(InstanceSocketName("20210610 Mouse 33XX"));
  EXPECT_TRUE(name.endsWith(QString::number(getuid())));
  EXPECT_FALSE(name.contains(QLatin1Char(' ')));
}

}  // namespace
}  // namespace corvane::testing
