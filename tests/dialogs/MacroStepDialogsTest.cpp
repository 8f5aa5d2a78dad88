// The macro manager's five small dialogs: the values their OK stores (delay clamp,
// movement range and sign), the keys they take or swallow, the digits-only warning, the
// key dialog's last key, and the rename that ends as cancelled when nothing changed.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "dialogs/CActionKeyModifyDlg.h"
#include "dialogs/CActionTimeModifyDlg.h"
#include "dialogs/CActionXYModifyDlg.h"
#include "dialogs/CMacroKeyOrFolderNameDlg.h"
#include "dialogs/CMacroKeyRenameDlg.h"
#include "lang/LanguageEntries.h"
#include "platform/KeyboardHookKeys.h"
#include "session/AppContext.h"
#include "support/HexBytes.h"
#include "support/ModalScript.h"
#include "support/SkinTestSupport.h"

namespace corvane::testing {
namespace {

// Builds a step from its four bytes in order.
MacroAction Step(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) { return {{b0, b1, b2, b3}}; }

class MacroStepDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A known digits-only text lets the warning be matched by value.
    ctx.Language.Texts[kTextDigitsOnly] = u"digits only";
    gui = MakeGuiState(ctx.Language);
  }
  AppContext ctx;
  std::unique_ptr<GuiState> gui;
};

// Typed delays are clamped to 0..15,300,000 and stored in bytes 1..3 most significant first, byte
// 0 staying 3; for example 100000 is 0x0186A0, giving 01 86 A0.
TEST_F(MacroStepDialogsTest, DelayFieldIsClampedAndWrittenBigEndian) {
  struct Case {
    const char* typed;
    MacroAction step;
  };
  const Case cases[] = {
      {"4095", Step(3, 0x00, 0x0F, 0xFF)},  {"100000", Step(3, 0x01, 0x86, 0xA0)},
      {"99999999", Step(3, 0xE9, 0x75, 0xA0)},  // 15,300,000 ms at most
      {"0", Step(3, 0, 0, 0)},              {"", Step(3, 0, 0, 0)},
      {"12ms", Step(3, 0, 0, 12)},          {"-5", Step(3, 0, 0, 0)},  // not FF FF FF
  };
  // 12ms keeps its leading digits as 12; empty, 0 and -5 all store 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Every round opens on a 100 ms step, which the field must show before it is replaced.
    MacroAction step = Step(3, 0, 0, 100);
    CActionTimeModifyDlg dlg(*gui, step);
    dlg.EnsureInitialized();
    dlg.show();
    EXPECT_EQ(dlg.Edit()->text(), "100");
    dlg.Edit()->setText(QString::fromLatin1(c.typed));
    Key(dlg.Edit(), Qt::Key_Return);  // Enter confirms
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(step, c.step);
  }
}

// The field shows byte 3 read as signed, without its sign; OK clamps the typed value to 1..127,
// negates it for types 5 and 7 and keeps it positive for 6 and 8. For example 200 becomes 127,
// stored as -127 = 0x81; 0xF6 is -10, shown as 10.
TEST_F(MacroStepDialogsTest, MovementIsOneTo127WithTheDirectionsSign) {
  struct Case {
    int type;
    MacroAction opened;
    const char* shown;
    const char* typed;
    MacroAction stored;
  };
  const Case cases[] = {
      {5, Step(0xE5, 0, 0, 0xFF), "1", "200", Step(0xE5, 0, 0, 0x81)},  // left, -127
      {6, Step(0xE5, 0, 0, 0x01), "1", "5", Step(0xE5, 0, 0, 0x05)},
      {7, Step(0xE6, 0, 0, 0xF6), "10", "x", Step(0xE6, 0, 0, 0xFF)},   // no number: 1
      {8, Step(0xE6, 0, 0, 0x01), "1", "0", Step(0xE6, 0, 0, 0x01)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    MacroAction step = c.opened;
    CActionXYModifyDlg dlg(*gui, step, c.type);
    dlg.EnsureInitialized();
    dlg.show();
    // The titles for types 5 to 8 are consecutive texts starting at kTextMoveLeftTitle.
    EXPECT_EQ(dlg.FindControl(kIdTitle)->GetText(), ctx.Language.Text(kTextMoveLeftTitle + c.type - 5));
    EXPECT_EQ(dlg.Edit()->text(), QString::fromLatin1(c.shown));
    dlg.Edit()->setText(QString::fromLatin1(c.typed));
    Click(&dlg, Inside(dlg.FindControl(kIdOk)->GetRect()));
    EXPECT_EQ(step, c.stored);
  }
}

TEST_F(MacroStepDialogsTest, NumberFieldsWarnAboutNonDigitsSwallowEscapeAndCancelKeepsTheStep) {
  MacroAction step = Step(3, 0, 0, 50);
  CActionTimeModifyDlg dlg(*gui, step);
  dlg.EnsureInitialized();
  dlg.show();
  dlg.Edit()->setFocus();
  {
    ModalScript answers;
    answers.Attention();
    // Typing 7 then x warns once, for the x only, yet the x still lands in the field.
    QTest::keyClicks(dlg.Edit(), "7x");
    EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{u"digits only"}));
  }
  EXPECT_TRUE(dlg.Edit()->text().endsWith("7x")) << "the character is still typed";
  ModalScript none;
  // Backspace raises no warning.
  QTest::keyClicks(dlg.Edit(), "\b");
  Key(dlg.Edit(), Qt::Key_Escape);
  EXPECT_TRUE(none.attentions.empty()) << "backspace is allowed";
  EXPECT_EQ(dlg.Result(), 0) << "Escape does not close it";
  Click(&dlg, Inside(dlg.FindControl(kIdCancel)->GetRect()));
  EXPECT_EQ(dlg.Result(), IDCANCEL);
  // Cancel leaves the step as it was opened.
  EXPECT_EQ(step, Step(3, 0, 0, 50));
}

// The key shown and stored is the code of the last hook message, press or release; with none, the
// step's own byte 0 stays, and bytes 1..3 are never touched.
TEST_F(MacroStepDialogsTest, KeyDialogTakesTheLastKeyTheHookReports) {
  struct Case {
    std::vector<std::pair<std::uint8_t, bool>> keys;  // (code, release)
    std::uint8_t chosen;
    const char16_t* shown;
  };
  const Case cases[] = {
      {{{0xA0, false}, {0x41, false}}, 0x41, u"A"},                  // Shift, then A
      {{{0xA0, false}, {0x41, false}, {0xA0, true}}, 0xA0, u"Shift_L"},  // then Shift let go
      {{}, 0x42, u"B"},                                              // nothing: the step's key
  };
  for (const Case& c : cases) {
    MacroAction step = Step(0x42, 0x80, 0, 0);
    CActionKeyModifyDlg dlg(*gui, step);
    dlg.EnsureInitialized();
    dlg.show();
    // The keyboard hook runs only while the dialog is open; confirming stops it.
    EXPECT_TRUE(dlg.Hook().Started()) << "the hook runs while the dialog is open";
    for (auto [code, release] : c.keys) dlg.OnMessage(kMsgKeyboardHook, code, HookLParam(release, 10));
    EXPECT_EQ(dlg.FindControl(CActionKeyModifyDlg::kIdKeyText)->GetText(), c.shown);
    Click(&dlg, Inside(dlg.FindControl(kIdOk)->GetRect()));
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_FALSE(dlg.Hook().Started());
    EXPECT_EQ(step, Step(c.chosen, 0x80, 0, 0)) << "bytes 1..3 stay";
  }
}

// A hooked key followed by Enter or Escape: either way the hook stops and the step keeps its
// original key.
TEST_F(MacroStepDialogsTest, KeyDialogEnterConfirmsWithoutStoringEscapeCancels) {
  struct Case {
    int key;
    int result;
  };
  for (const Case c : {Case{Qt::Key_Return, IDOK}, Case{Qt::Key_Escape, IDCANCEL}}) {
    MacroAction step = Step(0x41, 0, 0, 0);
    CActionKeyModifyDlg dlg(*gui, step);
    dlg.EnsureInitialized();
    dlg.show();
    dlg.OnMessage(kMsgKeyboardHook, 0x43, 0);
    Key(&dlg, c.key);
    EXPECT_EQ(dlg.Result(), c.result);
    EXPECT_FALSE(dlg.Hook().Started());
    EXPECT_EQ(step, Step(0x41, 0, 0, 0));
  }
}

TEST_F(MacroStepDialogsTest, NameDialogsKeepTheTypedNameAndRenameNeedsAChange) {
  // Both new-name modes start empty, ignore Escape, and return the typed text on keypad Enter.
  for (int mode : {CMacroKeyOrFolderNameDlg::kMacro, CMacroKeyOrFolderNameDlg::kFolder}) {
    CMacroKeyOrFolderNameDlg dlg(*gui, mode);
    dlg.EnsureInitialized();
    dlg.show();
    EXPECT_EQ(dlg.FindControl(kIdTitle)->GetText(),
              ctx.Language.Text(mode == 0 ? kTextNewMacroTitle : kTextNewFolderTitle));
    EXPECT_EQ(dlg.Edit()->text(), "");
    Key(dlg.Edit(), Qt::Key_Escape);
    EXPECT_EQ(dlg.Result(), 0);
    QTest::keyClicks(dlg.Edit(), "Combo 1");
    Key(dlg.Edit(), Qt::Key_Enter);
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg.NewNodeName(), u"Combo 1");
  }
  struct Case {
    const char* typed;
    int result;
  };
  // The rename dialog ends as cancelled only when the text equals the old name exactly; a change
  // of case or an empty text gives OK, and RenameResult holds the typed text in each case.
  for (const Case c : {Case{"Fire", IDCANCEL}, Case{"fire", IDOK}, Case{"", IDOK}}) {
    CMacroKeyRenameDlg dlg(*gui, u"Fire");
    dlg.EnsureInitialized();
    dlg.show();
    EXPECT_EQ(dlg.Edit()->text(), "Fire");
    dlg.Edit()->setText(QString::fromLatin1(c.typed));
    Click(&dlg, Inside(dlg.FindControl(kIdOk)->GetRect()));
    EXPECT_EQ(dlg.Result(), c.result) << c.typed;
    EXPECT_EQ(dlg.RenameResult(), QString::fromLatin1(c.typed).toStdU16String());
  }
}

}  // namespace
}  // namespace corvane::testing
