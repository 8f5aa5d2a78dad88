// Every number field warns of a typed non-digit, but the editing shortcuts (select all,
// copy, paste, undo) type nothing and must work without a warning in each of them.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "dialogs/CActionTimeModifyDlg.h"
#include "dialogs/CFireKeyDlg.h"
#include "dialogs/CMacroManagerDlg.h"
#include "lang/LanguageEntries.h"
#include "session/AppContext.h"
#include "session/StartupLoad.h"
#include "support/ModalScript.h"
#include "support/TempDataFolder.h"

namespace corvane::testing {
namespace {

// Each of the three number fields gets the same key sequence and must raise no warning and no
// other box.
TEST(NumberFieldShortcutsTest, EditingShortcutsWorkInEveryNumberField) {
  TempDataFolder data;
  AppContext ctx;
  ctx.DataFolder = data.Root();
  RunStartupLoad(ctx);
  auto gui = MakeGuiState(ctx.Language);
  // A 100 ms delay step for the delay dialog to edit.
  MacroAction step{{3, 0, 0, 100}};

  struct Field {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
    std::function<QLineEdit*(QWidget*)> edit;
  };
  // Each entry opens a dialog and finds its number field: the macro manager and fire key dialog
  // through their own getters, the step dialog through its CSecondaryDlg base.
  const Field fields[] = {
      {"macro manager's delay",
       [&] { return std::unique_ptr<QWidget>(new CMacroManagerDlg(ctx, *gui)); },
       [](QWidget* w) { return static_cast<CMacroManagerDlg*>(w)->DelayEdit(); }},
      {"delay step", [&] { return std::unique_ptr<QWidget>(new CActionTimeModifyDlg(*gui, step)); },
       [](QWidget* w) { return static_cast<CSecondaryDlg*>(w)->Edit(); }},
      {"fire key interval", [&] { return std::unique_ptr<QWidget>(new CFireKeyDlg(*gui, nullptr)); },
       [](QWidget* w) { return static_cast<CFireKeyDlg*>(w)->IntervalEdit(); }},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    auto window = f.open();
    static_cast<CDlgBase*>(window.get())->EnsureInitialized();
    window->show();
    QLineEdit* edit = f.edit(window.get());
    ASSERT_NE(edit, nullptr);
    ModalScript warnings;
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, "12");
    // Ctrl+A selects 12, so typing 34 replaces it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "34");  // replaces what select-all chose
    EXPECT_EQ(edit->text(), "34");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Copying 34, moving to the end and pasting gives 3434; undo then removes the paste.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "3434");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "34");
    // The short wait lets any warning raised from a queued event open before the lists are
    // checked.
    QTest::qWait(20);
    EXPECT_TRUE(warnings.attentions.empty());
    EXPECT_TRUE(warnings.unexpected.empty());
    window->close();
  }
}

}  // namespace
}  // namespace corvane::testing
