// Which profile the active window's class asks for, step by step through a session at the
// desktop: the first mapped window remembers the profile to go back to, the next mapped
// one keeps that memory, an unmapped one returns to it once.
#include <gtest/gtest.h>

#include <optional>

#include "app/ProfileAutoSwitch.h"
#include "settings/AutoSwitchMap.h"
#include "settings/ConfigTable.h"

namespace corvane::testing {
namespace {

TEST(AutoSwitchReturn, MappedWindowsSwitchAndTheFirstUnmappedOneGoesBack) {
  ConfigTable config;
  config.ConfigDefaults();  // profiles 0 .. 2 shown
  AutoSwitchMap map;
  map.Set("Game", 2);
  map.Set("Editor", 0);
  map.Set("Terminal", 1);
  struct Step {
    const char* windowClass;
    int current;                // the slot current when the window becomes active
    std::optional<int> switchTo;
  };
  const Step steps[] = {
      {"Browser", 1, std::nullopt},  // nothing mapped, nothing to go back to
      {"Game", 1, 2},
      {"Editor", 2, 0},              // still goes back to 1 afterwards
      {"Browser", 0, 1},
      {"Browser", 1, std::nullopt},  // back once only
      {"Terminal", 1, std::nullopt}, // mapped to the current profile: it stays, and is
      {"Game", 1, 2},                // remembered as the one to go back to
      {"Browser", 2, 1},
      {"Game", 0, 2},                // the user chose 0 meanwhile: that is where it returns
      {"Browser", 2, 0},
  };
  AutoSwitchReturn autoSwitch;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.windowClass) + " from " + std::to_string(s.current));
    EXPECT_EQ(autoSwitch.OnActiveClass(map, config, s.current, s.windowClass), s.switchTo);
  }
}

}  // namespace
}  // namespace corvane::testing
