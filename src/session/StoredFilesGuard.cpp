/*
 * Each program remembers a stamp for config.ini, each profile slot's file and the macro library,
 * always in that order, and refuses a save when another program has changed the files that save
 * would write. RunGuardedSave takes the folder lock, compares fresh stamps with the caller's
 * remembered ones over the save's range, runs the save, and then stores the new stamps for that
 * range. ReloadStoredFiles reads everything again and replaces the whole remembered list.
 */
#include "session/StoredFilesGuard.h"

#include "base/DamagedFile.h"
#include "base/DataFolderLock.h"
#include "base/UnicodeTextFile.h"
#include "macros/MacroLibraryFile.h"
#include "session/AppContext.h"
#include "settings/ConfigTable.h"
#include "settings/SensorTables.h"

namespace corvane {
namespace {

// Index of the library's stamp: config.ini is 0 and the profile files take 1 to kProfileCount, so
// with five profiles the library is at 6.
constexpr std::size_t kLibraryStamp = 1 + kProfileCount;

StoredFileStamp Stamp(const std::filesystem::path& file) { return {file, StampFile(file)}; }

}  // namespace

StoredFilesStamp TakeStoredFilesStamp(const AppContext& ctx) {
  StoredFilesStamp stamp;
  stamp.push_back(Stamp(ConfigFilePath(ctx.DataFolder)));
  for (int p = 0; p < kProfileCount; ++p) stamp.push_back(Stamp(ProfileSlotPath(ctx, p)));
  stamp.push_back(Stamp(MacroLibraryFilePath(ctx.DataFolder)));
  return stamp;
}

GuardedSave RunGuardedSave(AppContext& ctx, StoredFilesStamp& seen, StoredFiles which, std::chrono::milliseconds wait,
                           const std::function<bool(std::string*)>& save, std::string* reason) {
  // Stamp order: config.ini, the five profile files, the library.
  const std::size_t first = which == StoredFiles::Library ? kLibraryStamp : 0;
  const std::size_t end = which == StoredFiles::Library ? kLibraryStamp + 1 : kLibraryStamp;
  const DataFolderLock lock(ctx.DataFolder, wait);
  std::error_code ec;
  // A data folder that does not exist, or cannot be checked, is not reported as busy: only an
  // existing folder whose lock stayed unheld for the whole wait stops the save.
  if (!lock.Held() && std::filesystem::is_directory(ctx.DataFolder, ec)) {
    if (reason) *reason = "another program is saving to " + ctx.DataFolder.string() + " (its lock is held)";
    return GuardedSave::Busy;
  }
  const StoredFilesStamp now = TakeStoredFilesStamp(ctx);
  // A remembered list of another size, such as an empty one, is replaced whole, so nothing counts
  // as changed on this save.
  if (seen.size() != now.size()) seen = now;
  std::string changed;
  for (std::size_t i = first; i < end; ++i) {
    if (now[i] == seen[i]) continue;
    if (!changed.empty()) changed += ", ";
    changed += ShownPath(now[i].File, ctx.DataFolder);
  }
  if (!changed.empty()) {
    if (reason) *reason = changed + " changed on disk (another program saved) since this program read it";
    return GuardedSave::ChangedBehind;
  }
  const bool saved = save(reason);
  const StoredFilesStamp after = TakeStoredFilesStamp(ctx);
  // Only the saved range is updated, and this happens whether or not save succeeded. A change made
  // behind this program's back to the other group is still caught by that group's own save.
  for (std::size_t i = first; i < end; ++i) seen[i] = after[i];
  return saved ? GuardedSave::Saved : GuardedSave::Failed;
}

void ReloadStoredFiles(AppContext& ctx, StoredFilesStamp& seen) {
  const DataFolderLock lock(ctx.DataFolder, std::chrono::seconds(2));
  ctx.Macros.ClearLibrary();
  LoadMacroLibraryFile(ctx.DataFolder, ctx.Macros, &ctx.FileNotices);
  LoadConfig(ctx, ctx.Language);
  BuildDpiStepTables(ctx.Dpi);
  seen = TakeStoredFilesStamp(ctx);
}

}  // namespace corvane
