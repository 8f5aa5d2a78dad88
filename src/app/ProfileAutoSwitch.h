#pragma once
// Per-application profiles in the main window: the watcher of the active window and the
// profile to go back to. When a window whose class is mapped becomes active, its profile
// becomes current; when an unmapped one follows, the profile that was current before the
// first switch comes back.
#include <functional>
#include <optional>
#include <string_view>

class QObject;
class QString;

namespace corvane {

class ActiveWindowWatcher;
class AutoSwitchMap;
struct AppContext;
struct ConfigTable;

// The decision alone: the slot to make current when windowClass becomes active, none when
// the profile stays. current: the slot current now.
class AutoSwitchReturn {
 public:
  std::optional<int> OnActiveClass(const AutoSwitchMap& map, const ConfigTable& config, int current,
                                   std::string_view windowClass);

 private:
  int returnTo_ = -1;  // while a mapped application is active: the profile to go back to
};

class ProfileAutoSwitch {
 public:
  // switchTo makes a slot current as a tab click would (upload included).
  ProfileAutoSwitch(QObject* context, const AppContext& app, std::function<void(int slot)> switchTo);

  // Starts watching the active window where the desktop tells it.
  void Start();
  // Not available on this desktop: null.
  ActiveWindowWatcher* Watcher() const { return watcher_; }
  // The active window's class changed. The map is read each time, so a change made with
  // corvanectl counts from the next switch on.
  void OnActiveClass(const QString& windowClass);

 private:
  QObject* context_;
  const AppContext& app_;
  std::function<void(int)> switchTo_;
  ActiveWindowWatcher* watcher_ = nullptr;
  AutoSwitchReturn return_;
};

}  // namespace corvane
