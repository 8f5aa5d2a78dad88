// The hidraw backend's hot-plug watch (the udev monitor) against the stand-in, in this
// process: the program's own UdevHidrawMonitor and HidrawBackend, with libudev's monitor
// calls wrapped at link time and fed by the simulated devices leaving and arriving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "device/linux/HidrawBackend.h"
#include "hidraw/standin/StandIn.h"
#include "hidraw/standin/StandInSysfs.h"
#include "session/DeviceSession.h"
#include "support/TempDataFolder.h"

namespace corvane::testing {
namespace {

std::vector<std::string> Paths(HidrawBackend& backend) {
  std::vector<std::string> out;
  for (const HidInterfaceInfo& info : backend.Enumerate()) out.push_back(info.path);
  return out;
}

// The events the watch hands over until none comes within a short while.
std::vector<std::string> Events(HidrawBackend& backend) {
  std::vector<std::string> out;
  HotplugEvent event{};
  std::string path;
  while (backend.PollHotplug(200, event, path))
    out.push_back(std::string(event == HotplugEvent::Arrival ? "add " : "remove ") + path);
  return out;
}

TEST(HidrawHotplug, TheWatchReportsTheCableLeavingAndComingBackWithTheKernelsNumbers) {
  TempDataFolder sys;
  ::setenv("CORVANE_STANDIN_ROLES", "wired,receiver", 1);
  ::setenv("CORVANE_STANDIN_SYSFS", sys.Root().c_str(), 1);
  SimOptions options;
  options.roles = *ParseSimulatedRoles("wired,receiver");
  LayOutSysfs(sys.Root(), SimBackend(options).Enumerate());

  HidrawBackend backend(sys.Root(), "/dev");
  ASSERT_TRUE(backend.StartHotplugWatch());
  ASSERT_GE(backend.WatchDescriptor(), 0);
  const std::vector<std::string> all = Paths(backend);
  ASSERT_EQ(all.size(), 6u);  // the cable mouse's three interfaces, the receiver's three

  StandInDevices().Unplug(DeviceRole::Wired);
  EXPECT_EQ(Events(backend), (std::vector<std::string>{"remove /dev/hidraw0", "remove /dev/hidraw1",
                                                        "remove /dev/hidraw2"}));
  // The receiver's nodes keep their numbers.
  EXPECT_EQ(Paths(backend), (std::vector<std::string>{all[3], all[4], all[5]}));

  StandInDevices().Plug(DeviceRole::Wired);
  EXPECT_EQ(Events(backend), (std::vector<std::string>{"add /dev/hidraw0", "add /dev/hidraw1", "add /dev/hidraw2"}));
  EXPECT_EQ(Paths(backend), all);
}

}  // namespace
}  // namespace corvane::testing
