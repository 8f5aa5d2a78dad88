#include "session/ConfigSave.h"

#include "device/DeviceUploadState.h"
#include "session/AppContext.h"
#include "settings/ConfigTable.h"
#include "settings/ProfileFile.h"

namespace corvane {

bool SaveProfilesThenConfig(SettingsStore& settings, std::string* reason) {
  // The profile files first, config.ini last: config.ini decides which profiles are
  // listed and which is current, so a kill between the two shows either the old list
  // or the new one with its profiles already in place (never a new profile listed
  // under its default name). So when a profile file could not be written, config.ini is
  // left as it is too: both are written again by the next save.
  std::string why;
  const bool saved = SaveAllProfiles(settings, &why) && SaveCurrentProfileIndex(settings, &why);
  if (reason && !saved) *reason = why;
  return saved;
}

bool RunPendingConfigSave(AppContext& ctx, DeviceUploadState& state, std::string* reason) {
  if (!state.ConfigSavePending) return true;
  state.ConfigSavePending = 0;
  // The window's copy of the current profile follows the configuration whenever the
  // pages are drawn; take it now so the save keeps the profile that is current.
  ctx.CurrentProfileIndex = ctx.Config.CurrentProfileSlot();
  if (SaveProfilesThenConfig(ctx, reason)) return true;
  state.ConfigSavePending = 1;
  return false;
}

}  // namespace corvane
