/*
 * Switches profiles to follow the active window's class. When a class listed in the auto-switch
 * map becomes active, the target profile is chosen and the profile in use before it is remembered.
 * The first unlisted class that becomes active afterwards switches back to the remembered profile
 * once. The map file is read again on every change.
 */
#include "app/ProfileAutoSwitch.h"

#include <QString>

#include "platform/ActiveWindowWatcher.h"
#include "session/AppContext.h"
#include "settings/AutoSwitchMap.h"

namespace corvane {

std::optional<int> AutoSwitchReturn::OnActiveClass(const AutoSwitchMap& map, const ConfigTable& config, int current,
                                                   std::string_view windowClass) {
  if (const auto target = AutoSwitchTarget(map, config, windowClass)) {
    // Only the first listed window records the profile to return to. For example, from profile 0,
    // class A switches to 2 and class B switches to 3, then an unlisted class returns to 0.
    if (returnTo_ < 0) returnTo_ = current;
    return *target == current ? std::nullopt : target;
  }
  if (returnTo_ < 0) return std::nullopt;
  const int back = returnTo_;
  returnTo_ = -1;
  return back == current ? std::nullopt : std::optional<int>(back);
}

ProfileAutoSwitch::ProfileAutoSwitch(QObject* context, const AppContext& app, std::function<void(int)> switchTo)
    : context_(context), app_(app), switchTo_(std::move(switchTo)) {}

void ProfileAutoSwitch::Start() {
  auto* watcher = new ActiveWindowWatcher(context_);
  // Without a watcher that works here, no switching happens.
  if (!watcher->Available()) {
    delete watcher;
    return;
  }
  watcher_ = watcher;
  QObject::connect(watcher, &ActiveWindowWatcher::ActiveClassChanged, context_,
                   [this](const QString& windowClass) { OnActiveClass(windowClass); });
}

void ProfileAutoSwitch::OnActiveClass(const QString& windowClass) {
  const AutoSwitchMap map = LoadAutoSwitchMap(AutoSwitchFilePath(app_.DataFolder));
  const std::string cls = windowClass.toStdString();
  if (const auto slot = return_.OnActiveClass(map, app_.Config, app_.CurrentProfileIndex, cls)) switchTo_(*slot);
}

}  // namespace corvane
