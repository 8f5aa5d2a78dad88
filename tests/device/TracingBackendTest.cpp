/*
 * Tests the tracing layer. FormatTraceBytes renders bytes as hex. TracingBackend and TracingPause
 * write one line per feature set, feature get, input report and pause into a shared TraceSink.
 * TraceSink appends to regular files and to named pipes, and ObservedPause tells an observer about
 * each pause. In the exchange test, the backend wraps a FakeHidBackend and the pause wraps a
 * RecordingPause; both write to the same sink, so the lines interleave in call order. The pipe
 * tests use a fixture that makes a FIFO and collects the sink's trouble reports under a mutex,
 * because the report callback may run on another thread.
 */
#include "device/TracingBackend.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "device/FeatureTransport.h"
#include "device/PauseServices.h"
#include "support/FakeHidBackend.h"
#include "support/HexBytes.h"
#include "support/TempDataFolder.h"
#include "support/TestTime.h"

namespace corvane {
namespace {

using testing::FakeHidBackend;
using testing::HexBytes;

// Splits text with getline. A final newline adds no empty entry, and a last line without a newline
// is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Each byte becomes two upper-case hex digits, separated by single spaces with no trailing space.
// No bytes gives an empty string.
TEST(FormatTraceBytes, UpperCaseHexSeparatedBySingleSpaces) {
  EXPECT_EQ(FormatTraceBytes(HexBytes("09 0f a0 00 ff")), "09 0F A0 00 FF");
  EXPECT_EQ(FormatTraceBytes({}), "");
}

TEST(TracingBackend, TraceOfAnExchange) {
  FakeHidBackend fake;
  fake.AddRole(DeviceRole::Receiver);
  // Three replies are queued for the receiver's command interface. The std::nullopt one is what
  // shows as `get receiver fail` in the trace.
  fake.Command(DeviceRole::Receiver).replies = {testing::LinkReply(1), testing::Report({9, 0}), std::nullopt};
  // One input report is waiting on the receiver's input path, so the read below gets it
  // immediately.
  fake.Find("/dev/receiver-in")->input.push_back(HexBytes("07 01 02 01 64"));
  std::ostringstream out;
  TraceSink sink(out);
  TracingBackend backend(fake, sink);
  RecordingPause recorded;
  TracingPause pause(recorded, sink);
  DeviceLink link(backend, pause);

  link.ScanDevices();  // queries the link state of the receiver, which has just appeared
  // Resets the frame counter, so the command's numbering does not depend on what the scan sent
  // before it.
  link.Sequence = FrameSequence();
  // The expected trace shows how the command proceeds. It sets a frame and reads the reply after a
  // pause. It sends again after the reply `09 00` and again after the failed read, and stops once
  // `09 01` comes back.
  SendFeatureCommand(link, FeatureCommand::CmdFactoryReset, kSinglePacket, HexBytes("FF"));
  auto input = backend.Open("/dev/receiver-in");
  std::array<std::uint8_t, 32> buffer{};
  std::size_t n = 0;
  // A 0 ms timeout returns the queued report at once, then Timeout. Only the Ok read is traced, as
  // an `input` line.
  ASSERT_EQ(input->Read(buffer, 0, n), HidReadResult::Ok);
  EXPECT_EQ(input->Read(buffer, 0, n), HidReadResult::Timeout);

  // Feature frames are traced at 32 bytes: a set line shows 6 bytes plus 26 zero bytes, and a get
  // line shows 2 bytes plus 30.
  const std::string zeros26 = " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  const std::string zeros30 = " 00 00 00 00" + zeros26;
  const std::vector<std::string> expected = {
      "get receiver 08 43 52 56 4E 01" + zeros26,
      "set receiver 09 0F 01 01 19 FF" + zeros26,
      "sleep 60",
      "get receiver 09 00" + zeros30,
      "sleep 60",
      "set receiver 09 0F 02 01 1A FF" + zeros26,
      "sleep 60",
      "get receiver fail",
      "sleep 60",
      "set receiver 09 0F 03 01 1B FF" + zeros26,
      "sleep 60",
      "get receiver 09 01" + zeros30,
      "input receiver 07 01 02 01 64",
  };
  EXPECT_EQ(Lines(out.str()), expected);
  // Each of the five `sleep 60` lines also reached the wrapped RecordingPause.
  EXPECT_EQ(recorded.Pauses().size(), 5u);
}

TEST(TraceSink, AppendsToTheFile) {
  const testing::TempDataFolder folder;
  const auto path = folder.Path("trace.txt");
  std::string error;
  {
    // Earlier content is written first, to show that AppendTo keeps it and adds after it. The
    // inner scope destroys the sink before the file is read back.
    std::ofstream(path) << "earlier run\n";
    auto sink = TraceSink::AppendTo(path, error);
    ASSERT_TRUE(sink) << error;
    sink->Line("sleep 60");
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "earlier run\nsleep 60\n");
  const auto missing = path.parent_path() / "no-such-folder" / "trace.txt";
  EXPECT_FALSE(TraceSink::AppendTo(missing, error));
  // On failure AppendTo returns an empty result and sets the error to the path followed by a
  // lower-case reason.
  EXPECT_EQ(error, missing.string() + ": no such file or directory");
}

// A regular file never falls behind for long: however fast the lines come, none is left
// out while the writer thread waits for its turn, and a flush has them all in the file.
TEST(TraceSink, AFileGetsEveryLineHoweverFastTheyCome) {
  const testing::TempDataFolder folder;
  const auto path = folder.Path("trace.txt");
  std::string error;
  std::vector<std::string> reports;
  const std::string line(99, 'x');
  // Each line is 100 bytes (99 'x' plus the newline). So count × 100 bytes comes to about three
  // times kBufferLimit; integer division may round the count down.
  const std::size_t count = 3 * TraceSink::kBufferLimit / 100;
  {
    // The third argument receives trouble reports. For a regular file none may arrive, as checked
    // at the end.
    auto sink = TraceSink::AppendTo(path, error, [&](const std::string& why) { reports.push_back(why); });
    ASSERT_TRUE(sink) << error;
    for (std::size_t i = 0; i < count; ++i) sink->Line(line);
    // Flush waits for the writer thread: the file is whole while the sink still runs.
    sink->Flush();
    // The size is checked while the sink still exists, which shows that Flush alone put every byte
    // in the file.
    EXPECT_EQ(std::filesystem::file_size(path), count * 100);
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().size(), count * 100);
  EXPECT_TRUE(reports.empty());
}

// The trace as a named pipe: whatever its reader does, the device work (Line) and the
// end of the run go on, and the trouble is told once.
class TracePipe : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp skips the test body, so no test runs without its FIFO.
  void SetUp() override { ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0); }
  void TearDown() override {
    // Tests that close the reader themselves set reader_ to -1, so it is not closed a second time
    // here.
    if (reader_ >= 0) ::close(reader_);
  }
  // Non-blocking, so opening a FIFO for reading returns at once instead of waiting for a writer.
  // Reads on it also return -1 instead of blocking when no data is waiting.
  void OpenReader() { reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
  std::unique_ptr<TraceSink> OpenSink() {
    std::string error;
    // The callback may run on the sink's own thread, so reports_ is only touched under mutex_.
    auto sink = TraceSink::AppendTo(path_, error, [this](const std::string& why) {
      const std::lock_guard lock(mutex_);
      reports_.push_back(why);
    });
    // Uses EXPECT because the function returns a value; callers ASSERT on the result.
    EXPECT_TRUE(sink) << error;
    return sink;
  }
  std::vector<std::string> Reports() {
    // Returns a copy taken under the lock, so callers can inspect it while the sink keeps
    // reporting.
    const std::lock_guard lock(mutex_);
    return reports_;
  }
  // More than the pipe and the sink's buffer together hold.
  static void Flood(TraceSink& sink) {
    const std::string line(99, 'x');
    for (std::size_t i = 0; i < 3 * TraceSink::kBufferLimit / 100; ++i) sink.Line(line);
  }

  testing::TempDataFolder folder_;
  std::filesystem::path path_ = folder_.Path("trace.fifo");
  int reader_ = -1;
  std::mutex mutex_;
  std::vector<std::string> reports_;
};

TEST_F(TracePipe, WithoutAReaderIsRefusedAtOnce) {
  std::string error;
  EXPECT_FALSE(TraceSink::AppendTo(path_, error));
  // Without any reader the FIFO is refused when the sink is opened, not later when it first
  // writes.
  EXPECT_EQ(error, path_.string() + ": no program reads this pipe");
}

TEST_F(TracePipe, AReaderThatNeverReadsLosesLinesButHoldsNothingUp) {
  OpenReader();
  const auto start = std::chrono::steady_clock::now();
  {
    auto sink = OpenSink();
    ASSERT_TRUE(sink);
    Flood(*sink);
  }
  const auto took = std::chrono::steady_clock::now() - start;
  // Destroying the sink while the pipe stays full must finish within its drain time plus 4000 ms
  // of slack, so a stalled reader cannot hold up the end of the run.
  EXPECT_LT(took, std::chrono::milliseconds(TraceSink::kDrainMs + 4000));
  const auto reports = Reports();
  // Exactly one report, however many lines were left out.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], path_.string() + ": the reader does not keep up; lines are left out of the trace");
}

TEST_F(TracePipe, AReaderThatGoesAwayIsToldOnceAndTheProgramLives) {
  OpenReader();
  auto sink = OpenSink();
  ASSERT_TRUE(sink);
  sink->Line("set receiver 09");
  ::close(reader_);
  reader_ = -1;
  // The lines that follow meet the closed pipe.
  EXPECT_TRUE(testing::WaitUntil([&] {
    sink->Line("sleep 60");
    return !Reports().empty();
  }));
  sink->Line("sleep 60");
  sink.reset();
  // The extra line and destroying the sink must not add a second report.
  EXPECT_EQ(Reports(), std::vector<std::string>{path_.string() + ": the reader closed the pipe; the trace stops here"});
}

TEST_F(TracePipe, AReaderThatKeepsUpGetsEveryLine) {
  OpenReader();
  {
    auto sink = OpenSink();
    ASSERT_TRUE(sink);
    for (int i = 0; i < 100; ++i) sink->Line("line " + std::to_string(i));
    // Read while the sink is still open, as a live reader does.
    std::string got;
    EXPECT_TRUE(testing::WaitUntil([&] {
      char buffer[4096];
      // Drains whatever is ready. On the non-blocking descriptor, read returns -1 when nothing is
      // waiting, which ends the inner loop until WaitUntil tries again.
      for (ssize_t n; (n = ::read(reader_, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
      return std::count(got.begin(), got.end(), '\n') >= 100;
    }));
    const auto lines = Lines(got);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "line 0");
    EXPECT_EQ(lines.back(), "line 99");
  }
  // A reader that keeps up causes no reports.
  EXPECT_TRUE(Reports().empty());
}

TEST(ObservedPause, TellsTheObserverThenPassesOn) {
  RecordingPause inner;
  std::vector<std::uint32_t> seen;
  ObservedPause pause(inner, [&](std::uint32_t ms) { seen.push_back(ms); });
  pause.Sleep(60);
  pause.Sleep(120);
  // Each pause reaches both the observer and the wrapped pause, in order. 60 + 120 gives the 180
  // ms total.
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{60, 120}));
  EXPECT_EQ(inner.Pauses(), seen);
  EXPECT_EQ(inner.TotalMs(), 180u);
}

}  // namespace
}  // namespace corvane
