// The real corvane on an X server of its own owns the simulated mouse, and the real
// corvanectl beside it hands its commands over: each gives the output and exit status it
// gives alone, its frames go out in the window's trace, monitor hears the DPI button pressed
// in the simulated mouse's window, Ctrl+C ends a command, and a window killed mid-command
// leaves corvanectl with a clear message and the files whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "support/ProgramRun.h"
#include "support/TempDataFolder.h"
#include "support/TestTime.h"
#include "support/XvfbServer.h"

namespace corvane::testing {
namespace {

const QString kWindowProgram = QStringLiteral(CORVANE_PATH);
const QString kCorvanectl = QStringLiteral(CORVANECTL_PATH);

class HandOverProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbServer::Available({"xdotool"})) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    if (!x.Start()) GTEST_SKIP() << "Xvfb could not be started";
    ASSERT_TRUE(runtime.isValid() && tmp.isValid());
    chmod(runtime.path().toLocal8Bit().constData(), 0700);
    env = x.Environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    // The test's own runtime folder: the socket of a program the user runs stays apart.
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("TMPDIR", tmp.path());
    env.remove("CORVANE_DATA_DIR");
  }
  void TearDown() override {
    if (window.state() != QProcess::NotRunning) {
      window.terminate();
      if (!window.waitForFinished(HangGuardMs())) window.kill();
    }
  }

  QString Folder() const { return QString::fromStdString(data.Root().string()); }
  QString Trace() const { return QString::fromStdString(data.Path("window-trace.txt").string()); }

  // The window on the simulated cable mouse, with a trace, once its socket listens.
  void StartWindow() {
    window.setProcessEnvironment(env);
    window.start(kWindowProgram, {"--simulate", "--trace", Trace(), "--data-dir", Folder()});
    ASSERT_TRUE(window.waitForStarted(HangGuardMs()));
    const QString socket = runtime.path() + "/corvane-20210610_Mouse_33XX-" + QString::number(getuid());
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(socket) || window.state() != QProcess::Running; }));
    ASSERT_TRUE(QFile::exists(socket)) << window.readAllStandardError().toStdString();
    // The first upload after the start is the window's own; the commands come after it.
    ASSERT_TRUE(PumpUntil([&] { return !x.Run("xdotool", {"search", "--onlyvisible", "--name", "^Simulated mouse$"}).trimmed().isEmpty(); }));
  }

  ProgramRun Corvanectl(const QStringList& args, const QProcessEnvironment& e) { return RunProgram(kCorvanectl, args, e); }
  ProgramRun ThroughWindow(const QStringList& args) { return Corvanectl(QStringList{"--data-dir", Folder()} + args, env); }
  // The same command alone, on a simulated mouse and data folder of its own.
  ProgramRun Alone(const QStringList& args) {
    return Corvanectl(QStringList{"--simulate", "--data-dir", QString::fromStdString(alone.Root().string())} + args, env);
  }
  std::size_t TraceFrames() {
    QFile f(Trace());
    if (!f.open(QIODevice::ReadOnly)) return 0;
    std::size_t n = 0;
    for (const QByteArray& line : f.readAll().split('\n'))
      if (line.startsWith("set ")) ++n;
    return n;
  }
  void PressDpiInTheSimulatedMousesWindow() {
    const QString id = x.Run("xdotool", {"search", "--onlyvisible", "--name", "^Simulated mouse$"}).trimmed();
    x.Run("xdotool", {"windowfocus", "--sync", id.split('\n').first()});
    x.Run("xdotool", {"key", "alt+d"});
  }

  XvfbServer x;
  QTemporaryDir runtime, tmp;
  QProcessEnvironment env;
  TempDataFolder data, alone;
  QProcess window;
};

TEST_F(HandOverProgramTest, CommandsGiveWhatTheyGiveAloneAndTheirFramesGoThroughTheWindow) {
  StartWindow();
  enum Frames { None, Some, Either };
  struct Case {
    QStringList args;
    Frames sends;  // what the command sends to the mouse
  };
  const Case cases[] = {
      {{"set", "polling=500"}, Some},
      {{"profile", "select", "2"}, Some},
      {{"button", "3", "key:ctrl+c"}, Some},
      {{"macro", "add", "Copy"}, None},
      {{"macro", "steps", "Copy", "+A", "50ms", "-A"}, None},
      {{"button", "5", "macro:Copy"}, Some},
      {{"apply"}, Either},
      {{"show"}, None},
      {{"--json", "show"}, None},
      {{"set", "polling=7"}, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const std::size_t before = TraceFrames();
    const ProgramRun through = ThroughWindow(c.args);
    const ProgramRun own = Alone(c.args);
    EXPECT_EQ(through.status, own.status) << through.err.toStdString();
    EXPECT_EQ(through.out, own.out);
    EXPECT_EQ(through.err, own.err);
    if (c.sends == Some) {
      EXPECT_GT(TraceFrames(), before) << "the window's session sent the frames";
    } else if (c.sends == None) {
      EXPECT_EQ(TraceFrames(), before);
    }
  }
  // The window holds what the commands did: a new start reads it from the files it saved.
  EXPECT_NE(data.Bytes("config/config.ini").size(), 0u);

  // monitor hears the reports the window decodes, as they come.
  QProcess monitor;
  monitor.setProcessEnvironment(env);
  monitor.start(kCorvanectl, {"--data-dir", Folder(), "monitor", "--count", "2"});
  ASSERT_TRUE(monitor.waitForStarted(HangGuardMs()));
  QThread::msleep(300);
  PressDpiInTheSimulatedMousesWindow();
  QThread::msleep(100);
  PressDpiInTheSimulatedMousesWindow();
  ASSERT_TRUE(monitor.waitForFinished(HangGuardMs()));
  EXPECT_EQ(monitor.exitCode(), 0) << monitor.readAllStandardError().toStdString();
  const QList<QByteArray> lines = monitor.readAllStandardOutput().trimmed().split('\n');
  ASSERT_EQ(lines.size(), 2);
  for (const QByteArray& line : lines) EXPECT_TRUE(line.startsWith("report wired dpi-level=")) << line.toStdString();
}

TEST_F(HandOverProgramTest, CtrlCStopsAndAKilledWindowLeavesAClearMessage) {
  StartWindow();
  QProcess monitor;
  monitor.setProcessEnvironment(env);
  monitor.start(kCorvanectl, {"--data-dir", Folder(), "monitor"});
  ASSERT_TRUE(monitor.waitForStarted(HangGuardMs()));
  QThread::msleep(300);
  kill(static_cast<pid_t>(monitor.processId()), SIGINT);
  ASSERT_TRUE(monitor.waitForFinished(HangGuardMs()));
  EXPECT_EQ(monitor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(monitor.exitCode(), 0) << monitor.readAllStandardError().toStdString();

  monitor.start(kCorvanectl, {"--data-dir", Folder(), "monitor"});
  ASSERT_TRUE(monitor.waitForStarted(HangGuardMs()));
  QThread::msleep(300);
  window.kill();
  ASSERT_TRUE(window.waitForFinished(HangGuardMs()));
  QElapsedTimer ended;
  ended.start();
  ASSERT_TRUE(monitor.waitForFinished(HangGuardMs()));
  EXPECT_LT(ended.elapsed(), 2000);
  EXPECT_EQ(monitor.exitCode(), 1);
  EXPECT_NE(monitor.readAllStandardError().toStdString().find("the running Corvane window ended before the command finished"),
            std::string::npos);
  // The files are whole (UTF-16 with its mark, ending in a line feed).
  for (const char* file : {"config/config.ini", "config/default0.psf", "config/default2.psf"}) {
    const std::string bytes = data.Bytes(file);
    ASSERT_GE(bytes.size(), 4u) << file;
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE")) << file;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\n\0", 2)) << file;
  }
  // With the window gone, corvanectl works alone again.
  EXPECT_EQ(Corvanectl({"--simulate", "--data-dir", Folder(), "show"}, env).status, 0);
}

}  // namespace
}  // namespace corvane::testing
