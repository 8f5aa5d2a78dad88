// corvanectl's commands handed to the running window, seen from the window: a command runs
// on the window's session, profile and shadow, its frames go out through the window, the
// window shows the change, and what it prints comes back as frames. Requests that are not
// corvanectl's, clients that go away or stop reading, and a crowd of clients leave the
// window answering.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <QElapsedTimer>

#include "MainWindowCommandsFixture.h"
#include "app/CCorvaneDlgIds.h"
#include "base/TextUtil.h"
#include "dialogs/CParingDlg.h"
#include "skin/CComboButton.h"
#include "platform/CommandHandOver.h"
#include "support/TestTime.h"

namespace corvane::testing {
namespace {

using namespace mainwnd;

// corvanectl's end of one connection, made with a socket pair.
class Client {
 public:
  explicit Client(CCorvaneDlg& dlg, const std::string& first = {}) {
    int ends[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    fd_ = ends[0];
    if (!first.empty()) Send(first);
    dlg.TakeCommandConnection(ends[1], {});
  }
  ~Client() { Close(); }
  void Send(const std::string& bytes) { EXPECT_EQ(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  // Takes what has come, without waiting.
  void Read() {
    char buffer[65536];
    for (;;) {
      const ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) {
        frames_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        continue;
      }
      ended = n == 0;
      break;
    }
    while (const auto f = frames_.Next()) {
      if (f->Type == FrameType::Out) out += f->Bytes;
      if (f->Type == FrameType::Err) err += f->Bytes;
      if (f->Type == FrameType::Exit) exitCode = f->ExitCode;
      if (f->Type == FrameType::Accepted) accepted = true;
      if (f->Type == FrameType::OtherFolder) otherFolder = true;
    }
  }
  bool Finished() {
    Read();
    return exitCode >= 0 || otherFolder || ended;
  }

  std::string out, err;
  int exitCode = -1;
  bool accepted = false, otherFolder = false, ended = false;

 private:
  int fd_ = -1;
  FrameReader frames_;
};

class HandOverTest : public MainWindowCommandsTest {
 protected:
  HandOverRequest Request(std::vector<std::string> args) {
    HandOverRequest r;
    r.DataFolder = data.Root().string();
    r.WorkingFolder = data.Root().string();
    r.Args = std::move(args);
    return r;
  }
  // Runs args through the window as corvanectl would, to its end.
  std::unique_ptr<Client> Run(std::vector<std::string> args) {
    auto c = std::make_unique<Client>(*dlg, EncodeRequest(Request(std::move(args))));
    EXPECT_TRUE(PumpUntil([&] { return c->Finished(); }));
    return c;
  }
  std::vector<std::string> TraceLines() {
    std::ifstream in(data.Path("gui-trace.txt"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
      if (l.rfind("set ", 0) == 0) lines.push_back(l);
    return lines;
  }
};

TEST_F(HandOverTest, CommandRunsOnTheWindowsSessionAndTheWindowShowsIt) {
  Open("wired");
  const std::size_t framesBefore = TraceLines().size();
  auto set = Run({"set", "polling=500"});
  EXPECT_EQ(set->exitCode, 0) << set->err;
  EXPECT_TRUE(set->accepted);
  EXPECT_EQ(Current().PollingRateValue[0], 2);
  EXPECT_GT(TraceLines().size(), framesBefore) << "the window's session sent the change";
  dlg->Session()->Sim()->Inspect([](const SimDevice& d) { EXPECT_EQ(d.State().mouse.settings.pollingCode, 2); });
  auto* combo = dynamic_cast<CComboButton*>(Control(kPollingCombo));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->ValueText(), u"500HZ");
  // The window's shadow holds what the command sent: the window's next upload sends
  // nothing of it again.
  EXPECT_FALSE(dlg->Upload().Dirty.Any());
  const std::size_t framesAfter = TraceLines().size();
  dlg->Upload().Dirty.PerformanceDirty = 1;
  dlg->OnTimer(kTimerApply);
  EXPECT_EQ(TraceLines().size(), framesAfter);

  auto select = Run({"profile", "select", "2"});
  EXPECT_EQ(select->exitCode, 0) << select->err;
  EXPECT_EQ(App().Config.CurrentProfileSlot(), 2);

  auto show = Run({"--json", "show"});
  EXPECT_EQ(show->exitCode, 0) << show->err;
  EXPECT_EQ(show->out.front(), '{');
}

TEST_F(HandOverTest, OptionsOfAProgramThatOpensTheMouseItselfAreRefusedInOneLine) {
  Open("wired");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const std::string otherTrace = data.Path("other-trace.txt").string();
  const Case cases[] = {
      {{"--simulate", "show"}, "--simulate cannot be used while the Corvane window runs"},
      {{"--simulate", "--sim-state", "x", "show"}, "--simulate cannot be used"},
      {{"--no-wait", "show"}, "--no-wait cannot be used"},
      {{"--trace", otherTrace, "show"}, "--trace cannot be used"},
  };
  for (const Case& c : cases) {
    auto r = Run(c.args);
    EXPECT_EQ(r->exitCode, 1) << c.says;
    EXPECT_NE(r->err.find(c.says), std::string::npos) << r->err;
    EXPECT_EQ(std::count(r->err.begin(), r->err.end(), '\n'), 1) << r->err;
  }
  // The window's own trace file is no difference.
  auto same = Run({"--trace", data.Path("gui-trace.txt").string(), "show"});
  EXPECT_EQ(same->exitCode, 0) << same->err;
}

TEST_F(HandOverTest, RequestForAnotherDataFolderIsLeftToCorvanectl) {
  Open("wired");
  HandOverRequest r = Request({"set", "polling=500"});
  r.DataFolder = data.Path("elsewhere").string();
  Client c(*dlg, EncodeRequest(r));
  ASSERT_TRUE(PumpUntil([&] { return c.Finished(); }));
  EXPECT_TRUE(c.otherFolder);
  EXPECT_EQ(c.exitCode, -1);
  EXPECT_NE(Current().PollingRateValue[0], 2);
}

// What is not a request of corvanectl's gets an error answer or is dropped; meanwhile the
// window answers clicks.
TEST_F(HandOverTest, BadRequestsAndACrowdLeaveTheWindowAnswering) {
  Open("wired");
  std::string random(4096, '\0');
  std::uint32_t seed = 7;
  for (char& ch : random) ch = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  random[0] = 'R';
  random[1] = 'U';
  random[2] = 'N';
  random[3] = '1';  // a header, then garbage for a length and fields
  const std::string whole = EncodeRequest(Request({"show"}));
  std::string oversized(whole.substr(0, 4));
  oversized += std::string("\x7F\xFF\xFF\xFF", 4);
  struct Case {
    const char* what;
    std::string bytes;
    bool answered;  // an error answer; otherwise dropped when the client leaves
  };
  const Case cases[] = {
      {"random bytes after a header", random, true},
      {"a length past any request", oversized, true},
      {"not a request at all", "GET / HTTP/1.0\r\n\r\n", true},
  };
  for (const Case& c : cases) {
    Client client(*dlg, c.bytes);
    ASSERT_TRUE(PumpUntil([&] { return client.Finished(); })) << c.what;
    EXPECT_EQ(client.exitCode, 2) << c.what;
    EXPECT_NE(client.err.find("corvane: "), std::string::npos) << c.what;
  }

  // A request cut off half-way: the window waits a while, then answers and lets it go.
  {
    Client half(*dlg, whole.substr(0, whole.size() / 2));
    QTest::qWait(100);
    EXPECT_EQ(half.exitCode, -1);
    ASSERT_TRUE(PumpUntil([&] { return half.Finished(); }, HandOverServer::kRequestWaitMs + HangGuardMs()));
    EXPECT_EQ(half.exitCode, 2);
  }

  // A hundred clients at once, some leaving half-way: every one that stays is answered,
  // and the window's events run between the commands: a timer of the window's thread never
  // waits a second, and a click among them is handled at once.
  std::vector<std::unique_ptr<Client>> crowd;
  for (int i = 0; i < 100; ++i) {
    crowd.push_back(std::make_unique<Client>(*dlg, EncodeRequest(Request({"show"}))));
    if (i % 10 == 3) crowd.back()->Close();
  }
  QElapsedTimer sinceTick;
  sinceTick.start();
  qint64 longestGap = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
  tick.start(10);
  qint64 clickTook = -1;
  QTimer::singleShot(0, [&] {
    QElapsedTimer click;
    click.start();
    ClickControl(kHeaderPolling);
    clickTook = click.elapsed();
  });
  ASSERT_TRUE(PumpUntil([&] {
    bool all = true;
    for (int i = 0; i < 100; ++i)
      if (i % 10 != 3) all = crowd[static_cast<std::size_t>(i)]->Finished() && all;
    return all;
  }));
  tick.stop();
  EXPECT_LT(longestGap, 1000);
  EXPECT_GE(clickTook, 0);
  EXPECT_LT(clickTook, 1000);
  for (int i = 0; i < 100; ++i) {
    if (i % 10 != 3) {
      EXPECT_EQ(crowd[static_cast<std::size_t>(i)]->exitCode, 0) << i;
    }
  }
  crowd.clear();
  EXPECT_TRUE(PumpUntil([&] { return dlg->CommandServer()->Connections() == 0; }));
}

// monitor through the window: the reports the window decodes reach corvanectl as they
// come; Ctrl+C (the cancel byte) ends it, and so does the client going away. The command
// waits in an event loop of its own, as a dialog would: what happens meanwhile is timed.
TEST_F(HandOverTest, MonitorHearsTheWindowsReportsAndStopsWhenAsked) {
  Open("wired");
  SimBackend* sim = dlg->Session()->Sim();
  {
    Client c(*dlg, EncodeRequest(Request({"monitor", "--count", "2"})));
    QTimer::singleShot(100, [sim] { sim->PressDpiButton(); });
    QTimer::singleShot(150, [sim] { sim->PressDpiButton(); });
    ASSERT_TRUE(PumpUntil([&] { return c.Finished(); }));
    EXPECT_EQ(c.exitCode, 0) << c.err;
    EXPECT_EQ(std::count(c.out.begin(), c.out.end(), '\n'), 2) << c.out;
    EXPECT_EQ(c.out.rfind("report wired dpi-level=", 0), 0u) << c.out;
  }
  {
    Client c(*dlg, EncodeRequest(Request({"monitor"})));
    bool wasRunning = false;
    QTimer::singleShot(100, [&] {
      wasRunning = dlg->CommandServer()->Running();
      c.Send(std::string(1, kCancelByte));
    });
    ASSERT_TRUE(PumpUntil([&] { return c.Finished(); }));
    EXPECT_TRUE(wasRunning);
    EXPECT_EQ(c.exitCode, 0) << c.err;
  }
  {
    auto c = std::make_unique<Client>(*dlg, EncodeRequest(Request({"monitor"})));
    QTimer::singleShot(100, [&] { c->Close(); });
    EXPECT_TRUE(PumpUntil([&] { return !c->Finished() && dlg->CommandServer()->Connections() == 0; }));
    EXPECT_FALSE(dlg->CommandServer()->Running());
  }
}

// pair and firmware update run in the window's own dialogs, which show them, while the
// terminal gets the lines it gets alone.
TEST_F(HandOverTest, PairingAndFirmwareRunInTheWindowsDialogs) {
  Open("wired,receiver");
  bool dialogShown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      dialogShown = dialogShown || (qobject_cast<CParingDlg*>(w) && w->isVisible());
  });
  watch.start(20);
  auto pair = Run({"pair"});
  EXPECT_EQ(pair->exitCode, 0) << pair->err;
  // A line per tick of the dialog (how many the simulated receiver takes depends on the
  // window's virtual time), the last one the success.
  const std::string paired = Utf8(Text(282)) + "\n";
  ASSERT_GE(pair->out.size(), paired.size());
  EXPECT_EQ(pair->out.substr(pair->out.size() - paired.size()), paired) << pair->out;
  EXPECT_TRUE(dialogShown);

  auto update = Run({"firmware", "update"});
  EXPECT_EQ(update->exitCode, 0) << update->err;
  EXPECT_EQ(update->out.rfind("CS1:", 0), 0u) << update->out;
  EXPECT_NE(update->out.find(Utf8(Text(293)) + "\n"), std::string::npos) << update->out;
  // The window found the restarted mouse again: a setting still reaches it.
  auto set = Run({"set", "polling=250"});
  EXPECT_EQ(set->exitCode, 0) << set->err;
  dlg->Session()->Sim()->Inspect([](const SimDevice& d) { EXPECT_EQ(d.State().mouse.settings.pollingCode, 4); });
}

// Without the cable mouse the window shows no firmware dialog, and the command ends as alone.
TEST_F(HandOverTest, FirmwareUpdateWithoutTheCableEndsAsAlone) {
  Open("receiver");
  auto plain = Run({"firmware", "update"});
  EXPECT_EQ(plain->exitCode, 1);
  EXPECT_EQ(plain->err, "corvanectl: " + Utf8(Text(291)) + "\n");
  auto json = Run({"--json", "firmware", "update"});
  EXPECT_EQ(json->exitCode, 1);
  // The check's own lines, as alone: its status, then the result.
  EXPECT_EQ(json->out.rfind("{\"phase\":\"" + Utf8(Text(291)) + "\"", 0), 0u) << json->out;
  EXPECT_NE(json->out.find("{\"result\":\"wired-absent\""), std::string::npos) << json->out;
}

// A monitor in a terminal does not hold up a hotkey's command: a command that never waits
// runs while the monitor waits; one that waits itself (status) comes after the monitor.
TEST_F(HandOverTest, ABriefCommandRunsWhileAMonitorWaits) {
  Open("wired");
  SimBackend* sim = dlg->Session()->Sim();
  Client monitor(*dlg, EncodeRequest(Request({"monitor", "--count", "1"})));
  std::unique_ptr<Client> set, status;
  bool setDoneMeanwhile = false, statusDoneMeanwhile = true;
  QTimer::singleShot(100, [&] {
    status = std::make_unique<Client>(*dlg, EncodeRequest(Request({"status", "--wait", "0"})));
    set = std::make_unique<Client>(*dlg, EncodeRequest(Request({"set", "polling=500"})));
  });
  QTimer::singleShot(600, [&] {
    setDoneMeanwhile = set->Finished() && set->exitCode == 0;
    statusDoneMeanwhile = status->Finished();
    sim->PressDpiButton();
  });
  ASSERT_TRUE(PumpUntil([&] { return monitor.Finished() && status && status->Finished(); }));
  EXPECT_TRUE(setDoneMeanwhile);
  EXPECT_FALSE(statusDoneMeanwhile);
  EXPECT_EQ(monitor.exitCode, 0) << monitor.err;
  EXPECT_EQ(status->exitCode, 0) << status->err;
  EXPECT_EQ(Current().PollingRateValue[0], 2);
}

// The window closing while a command runs answers it first, and only then lets its
// session go.
TEST_F(HandOverTest, WindowEndingStopsTheCommandAndAnswersIt) {
  Open("wired");
  Client c(*dlg, EncodeRequest(Request({"monitor"})));
  bool wasRunning = false;
  QTimer::singleShot(100, [&] {
    wasRunning = dlg->CommandServer()->Running();
    dlg->EndProgram();
  });
  ASSERT_TRUE(PumpUntil([&] { return c.Finished() && dlg->ShutDown(); }));
  EXPECT_TRUE(wasRunning);
  EXPECT_EQ(c.exitCode, 0);
}

}  // namespace
}  // namespace corvane::testing
