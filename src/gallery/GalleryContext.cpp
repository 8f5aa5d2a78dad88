/*
 * Sets up the state for one gallery pass. It points the data folder at root/language and writes a
 * language setting there. After that it runs the real start-up load and adds a small sample macro
 * library. The setting file is written before RunStartupLoad runs.
 */
#include "gallery/GalleryContext.h"

#include <system_error>

#include "base/DataFolder.h"
#include "base/UnicodeTextFile.h"
#include "macros/MacroLibrary.h"
#include "session/StartupLoad.h"

namespace corvane {

namespace {

// AddFolder and AddMacro update sel in place, so sel is reset before each call. Games is kept so
// that both macros are placed from its location, and Office and Signature start from None.
void FillSampleLibrary(MacroLibrary& lib) {
  MacroLocation sel = MacroLocation::None();
  lib.AddFolder(u"Games", sel);
  const MacroLocation games = sel;
  lib.AddMacro(u"Quick build", sel);
  sel = games;
  lib.AddMacro(u"Reload", sel);
  sel = MacroLocation::None();
  lib.AddFolder(u"Office", sel);
  sel = MacroLocation::None();
  lib.AddMacro(u"Signature", sel);
  // Marks Games open and makes its first child current, so the tree on the controls page shows
  // expanded contents with a selection.
  if (MacroNode* n = lib.NodeAt(games)) n->MacroItemFolderIsOpen = 1;
  lib.CurrentMacroLocation = MacroLocation::Child(games.stage0Index, 0);
}

}  // namespace

std::unique_ptr<GalleryContext> MakeGalleryContext(const std::filesystem::path& root, const std::string& language,
                                                   float scale) {
  auto ctx = std::make_unique<GalleryContext>();
  AppContext& app = ctx->App;
  app.DataFolder = root / language;
  ctx->Gui.ExeFolder = ProgramResourceFolder();
  ctx->Gui.SkinScale = scale;
  std::error_code ec;
  // The error_code overload reports failure in ec instead of throwing, and ec is not checked
  // afterwards.
  std::filesystem::create_directories(app.DataFolder / "config", ec);
  UnicodeTextWriter setting;
  setting.WriteLine(u"[ChangeLanguage]");
  // Any language other than "en" writes CN.
  setting.WriteLine(language == "en" ? u"Language=EN" : u"Language=CN");
  setting.Commit(app.DataFolder / "config" / "LanSetting.ini");
  ctx->Gui.Font = RunStartupLoad(app, scale);
  FillSampleLibrary(app.Macros);
  return ctx;
}

}  // namespace corvane
