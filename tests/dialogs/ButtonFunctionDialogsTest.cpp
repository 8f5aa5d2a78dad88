// The fire-key and quick-launch dialogs: their captions, limits, warnings and what they
// report to the window that opened them, typed and clicked as a user would.
#include <gtest/gtest.h>

#include <functional>

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "dialogs/CAttentionDlg.h"
#include "dialogs/CFireKeyDlg.h"
#include "dialogs/CQuickLaunchDlg.h"
#include "base/TextUtil.h"
#include "lang/LanguageEntries.h"
#include "lang/LanguageFiles.h"
#include "session/AppContext.h"
#include "support/InstalledLanguage.h"
#include "support/SkinTestSupport.h"
#include "support/TempDataFolder.h"
#include "support/TestTime.h"

namespace corvane::testing {
namespace {

// A click with the mouse on control id of the dialog.
void ClickIn(CDlgBase* window, unsigned id) {
  // ASSERT_NE in a void helper only returns from ClickIn, so a missing control fails the test but
  // the caller keeps running.
  CControlBase* c = window->FindControl(id);
  ASSERT_NE(c, nullptr) << id;
  Click(window, Inside(c->GetRect()));
}

// Answers the file dialog that opens while it lives.
struct FileDialogAnswer {
  // The 5 ms timer keeps firing inside the file dialog's own modal loop, so the answer can run
  // while the click that opened the dialog has not yet returned; each tick calls it with the first
  // visible file dialog only.
  explicit FileDialogAnswer(std::function<void(QFileDialog*)> answer) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this, answer] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* chooser = qobject_cast<QFileDialog*>(w);
        if (!chooser || !chooser->isVisible()) continue;
        answer(chooser);
        return;
      }
    });
    timer.start();
  }
  QTimer timer;
};

// Closes every attention box that opens and records its title and message.
struct Warnings {
  // Each 5 ms tick handles at most one attention box, the current active modal widget, so boxes
  // that open one after another are recorded in the order they appeared.
  Warnings() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<CAttentionDlg*>(QApplication::activeModalWidget());
      if (!box) return;
      messages.push_back(box->Message());
      box->reject();
    });
    timer.start();
  }
  std::vector<std::u16string> messages;
  QTimer timer;
};

class ButtonFunctionDialogsTest : public ::testing::Test {
 protected:
  // The language files are installed under the temporary root before the language is loaded from
  // it, and the GUI state is built from that language. The owner is shown so each dialog under
  // test has a visible parent window to report to.
  void SetUp() override {
    InstallLanguageFiles(data.Root());
    ctx->Language = InstalledLanguage(data.Root());
    gui = MakeGuiState(ctx->Language);
    owner = std::make_unique<TestDialog>(*gui, 1000, 700);
    owner->EnsureInitialized();
    owner->show();
  }
  std::u16string Text(int n) const { return ctx->Language.Text(n); }
  // Returns the first recorded message with this id, reading its lParam as a PopupSelection
  // pointer, or nullptr when no such message was sent.
  const PopupSelection* Reported(unsigned message) {
    for (const auto& m : owner->messages)
      if (m.msg == message) return reinterpret_cast<const PopupSelection*>(m.lParam);
    return nullptr;
  }

  TempDataFolder data;
  std::unique_ptr<AppContext> ctx = std::make_unique<AppContext>();
  std::unique_ptr<GuiState> gui;
  std::unique_ptr<TestDialog> owner;
};

struct FireCase {
  const char* interval;
  const char* count;
  bool accepted;
  std::array<std::uint8_t, 3> value;
  int warning;  // language text of the refusal, 0 for none
};

TEST_F(ButtonFunctionDialogsTest, FireKeyOkGivesIntervalAndCountOrRefuses) {
  // The expected value holds 0x30 and then the interval and count as bytes: "50" with an empty
  // count gives {0x30, 0x32, 0x00}, because 0x32 is 50. An interval of 4 or an empty one is
  // refused, while 5 is accepted.
  const FireCase cases[] = {
      {"5", "3", true, {0x30, 0x05, 0x03}, 0},
      {"255", "255", true, {0x30, 0xFF, 0xFF}, 0},
      {"50", "", true, {0x30, 0x32, 0x00}, 0},
      {"4", "3", false, {}, kTextFireIntervalRange},
      {"", "3", false, {}, kTextFireIntervalRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.interval) + "/" + c.count);
    // Messages from the previous case are cleared so that Reported sees only what this dialog
    // sent.
    owner->messages.clear();
    // Built before the dialog so its timer is already polling when OK raises a refusal box.
    Warnings warnings;
    CFireKeyDlg dialog(*gui, owner.get());
    dialog.EnsureInitialized();
    dialog.show();
    QTest::keyClicks(dialog.IntervalEdit(), c.interval);
    QTest::keyClicks(dialog.CountEdit(), c.count);
    ClickIn(&dialog, kIdOk);
    // An accepted entry closes the dialog; a refused one leaves it open.
    EXPECT_EQ(dialog.isVisible(), !c.accepted);
    const PopupSelection* record = Reported(CFireKeyDlg::kResultMessage);
    if (c.accepted) {
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(dialog.Record().value, c.value);
      std::u16string caption = Text(kTextFireKeyCustom);
      caption.pop_back();  // without its trailing "+"
      EXPECT_EQ(dialog.Record().text, caption);
      EXPECT_TRUE(warnings.messages.empty());
    } else {
      EXPECT_EQ(record, nullptr);
      EXPECT_EQ(warnings.messages, std::vector<std::u16string>{Text(c.warning)});
    }
  }
}

TEST_F(ButtonFunctionDialogsTest, FireKeyValuesAbove255BecomeIt) {
  for (const bool interval : {true, false}) {
    SCOPED_TRACE(interval ? "interval" : "count");
    Warnings warnings;
    CFireKeyDlg dialog(*gui, owner.get());
    dialog.EnsureInitialized();
    dialog.show();
    QLineEdit* box = interval ? dialog.IntervalEdit() : dialog.CountEdit();
    QTest::keyClicks(box, "300");
    // The field is corrected to 255 after the warning box, not during the keystroke, so the events
    // are pumped until the text changes.
    EXPECT_TRUE(PumpUntil([&] { return box->text() == QString("255"); })) << box->text().toStdString();
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_EQ(warnings.messages[0], Text(interval ? kTextFireIntervalRange : kTextFireCountRange));
    dialog.reject();
  }
}

// "4x" is left in the field as typed, yet it raises the digits-only warning exactly once; the
// Backspace that follows removes the "x" without a second warning.
TEST_F(ButtonFunctionDialogsTest, FireKeyWarnsOfNonDigitsButTypesThem) {
  Warnings warnings;
  CFireKeyDlg dialog(*gui, owner.get());
  dialog.EnsureInitialized();
  dialog.show();
  QTest::keyClicks(dialog.IntervalEdit(), "4x");
  EXPECT_EQ(dialog.IntervalEdit()->text(), "4x");
  EXPECT_EQ(warnings.messages, std::vector<std::u16string>{Text(kTextDigitsOnly)});
  QTest::keyClick(dialog.IntervalEdit(), Qt::Key_Backspace);
  EXPECT_EQ(warnings.messages.size(), 1u);
  // Enter and Escape do not end the dialog.
  QTest::keyClick(dialog.IntervalEdit(), Qt::Key_Return);
  QTest::keyClick(dialog.IntervalEdit(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.FindControl(kIdTitle)->GetText(), Text(kTextFireKeyTitle));
  EXPECT_EQ(dialog.FindControl(CFireKeyDlg::kIdIntervalLabel)->GetText(), Text(kTextFireInterval));
  EXPECT_EQ(dialog.FindControl(CFireKeyDlg::kIdCountLabel)->GetText(), Text(kTextFireCount));
  dialog.reject();
}

TEST_F(ButtonFunctionDialogsTest, FireKeyStartsFromTheButtonsFireValue) {
  // The starting fire value sets the fields from its last two bytes: 0x28 is 40 for the interval
  // and 0x07 is 7 for the count.
  CFireKeyDlg dialog(*gui, owner.get(), std::array<std::uint8_t, 3>{0x30, 0x28, 0x07});
  dialog.EnsureInitialized();
  EXPECT_EQ(dialog.IntervalEdit()->text(), "40");
  EXPECT_EQ(dialog.CountEdit()->text(), "7");
}

TEST_F(ButtonFunctionDialogsTest, QuickLaunchReportsTheChosenFile) {
  const std::string path = data.Path("apps/editor.desktop").string();
  // The file is written before browsing so that the file dialog can select a path that exists.
  data.PutText("apps/editor.desktop", u"[Desktop Entry]\n");
  CQuickLaunchDlg dialog(*gui, owner.get());
  dialog.EnsureInitialized();
  dialog.show();
  EXPECT_EQ(dialog.FindControl(CQuickLaunchDlg::kIdLaunchTitle)->GetText(), Text(kTextQuickLaunchTitle));
  // The file dialog offers desktop entries and any file; its OK sets the path.
  QStringList filters;
  // The answer is set up before the Browse click, because that click opens the modal file dialog
  // and only returns after the answer has closed it.
  FileDialogAnswer answer([&](QFileDialog* chooser) {
    filters = chooser->nameFilters();
    chooser->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(chooser)->accept();
  });
  ClickIn(&dialog, CQuickLaunchDlg::kIdBrowse);
  EXPECT_TRUE(filters.join(";").contains("*.desktop"));
  EXPECT_TRUE(filters.join(";").contains("(*)"));
  EXPECT_EQ(dialog.FindControl(CQuickLaunchDlg::kIdPath)->GetText(), U16(path));
  ClickIn(&dialog, kIdOk);
  EXPECT_FALSE(dialog.isVisible());
  // Exactly one result message reaches the owner, sent when OK is clicked with a path chosen.
  const auto sent = owner->For(CQuickLaunchDlg::kResultMessage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(dialog.Path(), U16(path));
  EXPECT_EQ(dialog.Record().text, u"editor.desktop");
  EXPECT_EQ(dialog.Record().value, (std::array<std::uint8_t, 3>{0x60, 0x05, 0x00}));
}

TEST_F(ButtonFunctionDialogsTest, QuickLaunchSendsNothingWithoutAFileOrOnCancel) {
  // OK is clicked with no path chosen, while Cancel and the close control are clicked with a path
  // set. None of the three may send a result.
  for (const unsigned button : {kIdOk, kIdCancel, kIdClose}) {
    SCOPED_TRACE(button);
    owner->messages.clear();
    CQuickLaunchDlg dialog(*gui, owner.get());
    dialog.EnsureInitialized();
    dialog.show();
    // With OK the path stays empty, which alone must stop the message.
    if (button != kIdOk) dialog.SetChosenPath("/usr/bin/true");
    ClickIn(&dialog, button);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(owner->For(CQuickLaunchDlg::kResultMessage).empty());
  }
}

TEST_F(ButtonFunctionDialogsTest, QuickLaunchCancelledFileDialogKeepsThePreviousChoice) {
  CQuickLaunchDlg dialog(*gui, owner.get());
  dialog.EnsureInitialized();
  dialog.show();
  dialog.SetChosenPath("/usr/bin/true");
  // Rejecting the file dialog must leave the path that was set earlier, not clear it.
  FileDialogAnswer answer([](QFileDialog* chooser) { chooser->reject(); });
  ClickIn(&dialog, CQuickLaunchDlg::kIdBrowse);
  EXPECT_EQ(dialog.Path(), u"/usr/bin/true");
  dialog.reject();
}

}  // namespace
}  // namespace corvane::testing
