// The program's real hidraw backend, run whole: sysfs laid out here in a private mount
// namespace (bound over /sys), the nodes under /dev served by the simulated mouse behind the
// kernel's hidraw contract (corvanectl_standin: the same corvanectl with open, ioctl, read
// and close wrapped at link time). Each command must send exactly the frames, print
// exactly the output and end with the status of the same command on the simulated backend.
#include <gtest/gtest.h>

#include <linux/hidraw.h>
#include <sys/ioctl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/linux/HidrawEnumeration.h"
#include "device/sim/SimBackend.h"
#include "hidraw/standin/StandInDescriptor.h"
#include "hidraw/standin/StandInSysfs.h"
#include "session/DeviceSession.h"
#include "support/CorvanectlRun.h"
#include "support/DeviceCliHelpers.h"
#include "support/TempDataFolder.h"

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

class HidrawStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    SimOptions options;
    options.roles = *ParseSimulatedRoles(roles);
    sim = std::make_unique<SimBackend>(options);
    LayOutSysfs(sys.Root(), sim->Enumerate());
    // Whether this machine gives a process a mount namespace of its own.
    const CliRun probe = RunProgram({"unshare", "-rm", "true"});
    if (probe.status != 0) GTEST_SKIP() << "no private mount namespace here: " << probe.err;
  }

  struct Run {
    CliRun cli;
    std::vector<std::string> trace;
    std::vector<std::string> kernel;  // the stand-in's: what reached the hidraw nodes
  };
  // ARGS on a fresh data folder (seeded by seed) through the simulated backend, and on
  // another through the real backend and the stand-in, both with the same devices.
  std::pair<Run, Run> Both(const std::vector<std::string>& args, const SimState& state = {},
                           const std::vector<std::vector<std::string>>& seed = {}) {
    Run runs[2];
    for (int real = 0; real < 2; ++real) {
      TempDataFolder data;
      for (const auto& s : seed) RunCorvanectl(data.Root(), s);
      const std::string stateFile = WriteSimState(data, state);
      const std::string trace = data.Path("trace.txt").string();
      std::vector<std::string> argv;
      if (real) {
        // An earlier run's stand-in may have laid the nodes out anew (a device gone).
        LayOutSysfs(sys.Root(), sim->Enumerate());
        ::setenv("CORVANE_STANDIN_ROLES", roles, 1);
        ::setenv("CORVANE_STANDIN_STATE", stateFile.c_str(), 1);
        ::setenv("CORVANE_STANDIN_LOG", data.Path("kernel.txt").c_str(), 1);
        // No --no-wait: the program sleeps as with a real mouse, and the stand-in turns its
        // sleeps into the devices' virtual time.
        // A stand-in that hangs ends as a failure, not a hung test.
        argv = {"timeout", "120", "unshare", "-rm", "sh", "-c", "mount --bind \"$0\" /sys && exec \"$@\"", sys.Root().string(),
                CORVANECTL_STANDIN_PATH, "--data-dir", data.Root().string(), "--trace", trace};
      } else {
        argv = {CORVANECTL_PATH, "--data-dir", data.Root().string(), std::string("--simulate=") + roles,
                "--sim-state", stateFile, "--no-wait", "--trace", trace};
      }
      argv.insert(argv.end(), args.begin(), args.end());
      runs[real].cli = RunProgram(argv);
      runs[real].trace = TraceLines(trace);
      if (real) runs[real].kernel = TraceLines(data.Path("kernel.txt"));
    }
    return {runs[0], runs[1]};
  }

  void ExpectSame(const std::vector<std::string>& args, const SimState& state = {},
                  const std::vector<std::vector<std::string>>& seed = {}, bool withoutPauses = false) {
    auto [simulated, real] = Both(args, state, seed);
    if (withoutPauses)
      for (Run* r : {&simulated, &real})
        std::erase_if(r->trace, [](const std::string& line) { return line.rfind("sleep ", 0) == 0; });
    SCOPED_TRACE(args.front());
    EXPECT_EQ(real.cli.status, simulated.cli.status) << real.cli.err;
    // The real backend names its nodes /dev/hidrawN; the simulated one sim:ROLE:INTERFACE.
    std::string out = real.cli.out;
    const std::vector<HidInterfaceInfo> interfaces = sim->Enumerate();
    for (std::size_t i = interfaces.size(); i-- > 0;)
      for (std::size_t at; (at = out.find("/dev/hidraw" + std::to_string(i))) != std::string::npos;)
        out.replace(at, ("/dev/hidraw" + std::to_string(i)).size(), interfaces[i].path);
    EXPECT_EQ(out, simulated.cli.out);
    EXPECT_EQ(real.cli.err, simulated.cli.err);
    EXPECT_EQ(real.trace, simulated.trace);
    EXPECT_FALSE(real.trace.empty());
    // Every feature report reached the node as the program's trace says it was sent.
    std::vector<std::string> exchanges;
    for (const std::string& line : real.trace)
      if (line.rfind("set ", 0) == 0 || line.rfind("get ", 0) == 0) exchanges.push_back(line);
    EXPECT_EQ(real.kernel, exchanges);
  }

  const char* roles = "wired,receiver";
  TempDataFolder sys;
  std::unique_ptr<SimBackend> sim;
};

TEST_F(HidrawStandIn, TheEnumerationReadsTheLaidOutNodesAsTheSimulatedDevicesListThem) {
  const std::vector<HidInterfaceInfo> simulated = sim->Enumerate();
  const std::vector<HidInterfaceInfo> found = EnumerateHidraw(sys.Root(), "/dev");
  ASSERT_EQ(found.size(), simulated.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].path, "/dev/hidraw" + std::to_string(i));
    EXPECT_EQ(found[i].vendor, simulated[i].vendor);
    EXPECT_EQ(found[i].product, simulated[i].product);
    EXPECT_EQ(found[i].version, simulated[i].version);
    EXPECT_EQ(found[i].inputReportLength, simulated[i].inputReportLength);
    EXPECT_EQ(found[i].featureReportLength, simulated[i].featureReportLength);
  }
}

// The stand-in decodes requests with the kernel's own macros: the numbers the backend
// must use are these.
TEST_F(HidrawStandIn, TheFeatureRequestsAreTheKernelsEncodings) {
  EXPECT_EQ(_IOC_NR(HIDIOCSFEATURE(65)), 0x06u);
  EXPECT_EQ(_IOC_NR(HIDIOCGFEATURE(65)), 0x07u);
  EXPECT_EQ(_IOC_SIZE(HIDIOCSFEATURE(65)), 65u);
  EXPECT_EQ(_IOC_DIR(HIDIOCGFEATURE(65)), static_cast<unsigned>(_IOC_READ | _IOC_WRITE));
  EXPECT_EQ(_IOC_TYPE(HIDIOCGRAWINFO), static_cast<unsigned>('H'));
}

TEST_F(HidrawStandIn, CommandsRunWholeThroughTheRealBackendAsOnTheSimulatedOne) {
  ExpectSame({"devices"});
  ExpectSame({"status", "--wait", "0"});
  ExpectSame({"set", "polling=500", "dpi.0=800"});
  // A macro on a button: the upload writes the macro store as well.
  ExpectSame({"apply"}, {},
             {{"macro", "add", "Games/Burst"},
              {"macro", "steps", "Games/Burst", "+A", "20ms", "-A"},
              {"--simulate=wired,receiver", "--no-wait", "button", "2", "macro:Games/Burst"}});
  ExpectSame({"button", "3", "key:ctrl+c"});
  ExpectSame({"profile", "select", "1"});
}

// Reports as they come: the receiver's pairing attempt ends after 100 ms of the devices'
// time and the receiver reports its mouse. (The simulated backend's monitor lets that time
// run with pauses, the real one waits on the node: the traces differ by those pauses only.)
TEST_F(HidrawStandIn, MonitorReceivesTheReportsThroughTheRealBackend) {
  SimState pairing;
  pairing.receiver.linked = false;
  pairing.receiver.pairing = true;
  pairing.receiver.pairingFindsMouse = true;
  pairing.receiver.pairingLeftMs = 100;
  ExpectSame({"monitor", "--count", "1"}, pairing, {}, /*withoutPauses=*/true);
}

TEST_F(HidrawStandIn, PairingRunsWholeThroughTheRealBackend) { ExpectSame({"pair"}); }

// The update with its minute of pauses, the mouse restarting on its new firmware and found
// again on the nodes laid out anew.
TEST_F(HidrawStandIn, AFirmwareUpdateRunsWholeThroughTheRealBackend) { ExpectSame({"firmware", "update"}); }

// The cable pulled during the update, at a frame of each phase: the real backend ends as
// the simulated one does.
TEST_F(HidrawStandIn, ACablePulledMidUpdateEndsAsOnTheSimulatedBackend) {
  for (const std::uint32_t frame : {2u, 4u, 40u, 400u}) {
    SimState state;
    state.faults.unplugAtFrame = frame;
    SCOPED_TRACE("unplugged at frame " + std::to_string(frame));
    ExpectSame({"firmware", "update"}, state);
  }
}

TEST_F(HidrawStandIn, AMouseUnpluggedMidUploadEndsAsOnTheSimulatedBackend) {
  for (const std::uint32_t frame : {1u, 2u, 3u}) {
    SimState state;
    state.faults.unplugAtFrame = frame;
    SCOPED_TRACE("unplugged at frame " + std::to_string(frame));
    ExpectSame({"apply"}, state, {{"--simulate=wired,receiver", "--no-wait", "set", "polling=250", "dpi.1=1200"}});
  }
}

}  // namespace
}  // namespace corvane::testing
