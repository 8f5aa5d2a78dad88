#include "cli/UploadCliSupport.h"

#include <ostream>

#include "base/TextUtil.h"
#include "cli/CliHost.h"
#include "lang/LanguageEntries.h"
#include "session/ConfigSave.h"
#include "session/UploadIncompleteMarker.h"

namespace corvane::cli {

std::unique_ptr<UploadSession> UploadSession::Open(CliContext& ctx, int& exitCode) {
  std::unique_ptr<UploadSession> s(new UploadSession(ctx));
  if (ctx.host) {
    s->state_ = &ctx.host->UploadState();
    return s;
  }
  s->session_ = OpenDeviceSession(ctx, exitCode);
  if (!s->session_) return nullptr;
  // Without the mouse the command still changes the profile: the upload then finds no
  // mouse, and the change is saved and marked for the next upload (ApplyAndSave).
  s->rebuildSlots_ = RebuildDeviceShadow(*ctx.app, *s->state_);
  s->marker_.emplace(ctx.app->DataFolder, kDataFolderLockWait);
  s->marker_->ResendAllIfMarked(*s->state_);
  return s;
}

int UploadSession::RefuseEffect(const CommandEffect& effect, const std::string& fallback) const {
  return effect.AttentionText != 0 ? ctx_.RefuseWithText(effect.AttentionText, fallback) : ctx_.Refuse(fallback);
}

int UploadSession::ApplyAndSave() {
  // The window's upload keeps its own marker.
  const ApplyResult result = ctx_.host ? ctx_.host->Upload() : ApplyToDevice(*ctx_.app, session_->Link(), *state_);
  // The next command that uploads must learn whether this one left something unsent.
  if (marker_ && !marker_->Record(result.Complete()))
    ctx_.err << "corvanectl: the data folder could not record whether the upload is complete\n";
  if (result.Outcome == UploadOutcome::DeviceNotConnected) {
    // No mouse, or it left after the session opened: the change is saved for its return,
    // and the marker above has the next upload send everything.
    if (const int saved = WritePendingSave(ctx_, *state_); saved != kExitOk) return saved;
    const std::u16string& text = ctx_.app->Language.Text(kTextDeviceNotConnected);
    ctx_.err << "corvanectl: " << (text.empty() ? std::string("The mouse is not connected.") : Utf8(text))
             << " The change is saved and is sent when the mouse is connected.\n";
    return kExitSavedForTheMouse;
  }
  std::vector<int> dropped = rebuildSlots_.DroppedButtons;
  dropped.insert(dropped.end(), result.Slots.DroppedButtons.begin(), result.Slots.DroppedButtons.end());
  for (const int button : dropped)
    ctx_.err << "corvanectl: the macro of button " << button << " is no longer in the macro library; the button was disabled\n";
  // The mouse did not get what the profile asked for: a script must see that.
  int rc = dropped.empty() ? kExitOk : kExitRefused;
  if (result.Report.DeviceGone) {
    rc = ctx_.Refuse("the mouse was disconnected during the upload; what it did not take is sent at the next upload");
  } else if (result.Report.Unresponsive) {
    rc = ctx_.Refuse("the mouse stopped answering during the upload; what it did not take is sent at the next upload");
  } else {
    for (const UploadProblem& problem : result.Report.Problems) rc = ctx_.Refuse(DescribeProblem(problem));
  }
  const int saved = WritePendingSave(ctx_, *state_);
  return rc != kExitOk ? rc : saved;
}

int WritePendingSave(CliContext& ctx, DeviceUploadState& state) {
  if (!state.ConfigSavePending) return kExitOk;
  std::string why;
  const auto save = [&](std::string* reason) { return RunPendingConfigSave(*ctx.app, state, reason); };
  if (SaveStoredFiles(ctx, StoredFiles::Settings, save, &why)) return kExitOk;
  return ctx.Refuse("the settings could not be saved: " + why);
}

}  // namespace corvane::cli
