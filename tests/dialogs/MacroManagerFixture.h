#pragma once
// The macro manager opened on a fresh data folder, driven through its controls and the
// keyboard hook's message, and the library as the file on disk holds it.
#include <gtest/gtest.h>

#include <algorithm>

#include <QLineEdit>
#include <QWheelEvent>
#include <QTest>

#include "dialogs/CMacroManagerDlg.h"
#include "lang/LanguageEntries.h"
#include "macros/MacroLibraryFile.h"
#include "platform/KeyboardHookKeys.h"
#include "session/AppContext.h"
#include "session/ApplyToDevice.h"
#include "session/StartupLoad.h"
#include "settings/ButtonAssignment.h"
#include "skin/CCheckButton.h"
#include "skin/CVScrollBar.h"
#include "skin/OpenPopupTable.h"
#include "support/ModalScript.h"
#include "support/TempDataFolder.h"
#include "support/TestTime.h"
#include "widgets/CEditShowList.h"
#include "widgets/CImageShowList.h"

namespace corvane::testing {

using Steps = std::vector<MacroAction>;

inline MacroAction S(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) { return {{b0, b1, b2, b3}}; }

inline Steps StepsOf(const MacroItem& m) {
  Steps out;
  for (std::uint32_t i = 0; i < m.MacroActionNum; ++i) out.push_back(m.GetAction(i));
  return out;
}

class MacroManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.DataFolder = data.Root();
    RunStartupLoad(ctx);
    gui = MakeGuiState(ctx.Language);
  }
  void Open() {
    dlg = std::make_unique<CMacroManagerDlg>(ctx, *gui);
    dlg->EnsureInitialized();
    dlg->show();
  }
  // A macro (or folder) at the top level, made as the library makes it.
  MacroLocation Add(const char16_t* name, bool folder = false, MacroLocation at = MacroLocation::None()) {
    folder ? ctx.Macros.NewFolder(name, at) : ctx.Macros.NewMacro(name, at);
    return at;
  }
  QPoint TreeRow(int row) const {
    const CRect r = dlg->Tree()->GetRect();
    return {r.right - 5, r.top + row * dlg->Tree()->RowHeight() + dlg->Tree()->RowHeight() / 2};
  }
  QPoint StepRow(int row) const {
    const CRect r = dlg->Steps()->GetRect();
    return {r.left + 30, r.top + row * dlg->Steps()->RowHeight() + dlg->Steps()->RowHeight() / 2};
  }
  void ClickControl(unsigned id) { Click(dlg.get(), Inside(dlg->FindControl(id)->GetRect())); }
  void Hook(std::uint8_t key, bool release, std::uint32_t ms) {
    dlg->OnMessage(kMsgKeyboardHook, key, HookLParam(release, ms));
  }
  // The library as the file on disk holds it.
  MacroLibrary OnDisk() const {
    MacroLibrary lib;
    LoadMacroLibraryFile(data.Root(), lib);
    return lib;
  }

  TempDataFolder data;
  AppContext ctx;
  std::unique_ptr<GuiState> gui;
  std::unique_ptr<CMacroManagerDlg> dlg;
};

}  // namespace corvane::testing
