// The profile commands driven by the mouse: tabs switch and upload (the frames corvanectl
// sends for the same switch), the profile menu and list, delete's list rotation, the
// sixth profile refused from both places, and an imported profile's launch targets.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>

#include "MainWindowCommandsFixture.h"
#include "base/UnicodeTextFile.h"
#include "dialogs/CAddProfileDlg.h"
#include "dialogs/CEditProfileDlg.h"
#include "dialogs/CLaunchTargetsDlg.h"
#include "lang/LanguageEntries.h"
#include "settings/ConfigTable.h"
#include "settings/ProfileFile.h"
#include "support/ApplyCliHelpers.h"
#include "support/TestTime.h"
#include "widgets/CComboProfilePopup.h"

namespace corvane::testing {
namespace {

using namespace mainwnd;

// Every test starts with the main window opened by the base fixture's Open.
class MainWindowProfileCommandsTest : public MainWindowCommandsTest {
 protected:
  void SetUp() override { Open(); }
  ConfigTable& Config() { return App().Config; }
  // Reads all kProfileShowPositions entries, including hidden positions, so a rotation is checked
  // in full.
  std::vector<int> ShowList() {
    std::vector<int> out;
    for (int i = 0; i < kProfileShowPositions; ++i) out.push_back(Config().GetProfileShowList(i));
    return out;
  }
  // Profile commands finish on kTimerProfileAction. This asserts that the timer was armed, then
  // pumps events until it has stopped.
  void RunProfileTimer() {
    ASSERT_TRUE(dlg->TimerActive(kTimerProfileAction));
    ASSERT_TRUE(PumpUntil([&] { return !dlg->TimerActive(kTimerProfileAction); }));
  }
};

TEST_F(MainWindowProfileCommandsTest, TabClickSendsWhatCorvanectlSends) {
  ASSERT_EQ(Config().CurrentProfileSlot(), 0);
  // Called before the click, so the frames compared below are those taken after it.
  NewFrames();
  // Answers any modal window the switch may open, so the click cannot block.
  ModalResponder answer;
  ClickControl(kProfileTabFirst + 1);
  EXPECT_EQ(Config().CurrentProfileSlot(), 1);
  EXPECT_EQ(App().CurrentProfileIndex, 1);
  EXPECT_EQ(dlg->Gui().ProfileTabIndex, 1);
  // The switch marks the buttons and the performance settings to be sent; RunApply then sends
  // them.
  EXPECT_EQ(dlg->Upload().Dirty.ButtonsDirty, 1);
  EXPECT_EQ(dlg->Upload().Dirty.PerformanceDirty, 1);
  RunApply();
  const auto gui = NewFrames();

  // A separate folder, so the corvanectl run starts from its own fresh data.
  TempDataFolder cliFolder;
  const auto cli = RunOnSimulatedMouse(cliFolder, {"profile", "select", "1"});
  ASSERT_EQ(cli.run.status, 0) << cli.run.err;
  // The window's frames must equal, in order, the frames corvanectl sent for "profile select 1".
  EXPECT_EQ(gui, cli.frames);
}

TEST_F(MainWindowProfileCommandsTest, DeleteAtPositionOneOfThreeRotatesTheList) {
  ASSERT_EQ(Config().GetProfileShowCount(), 3);
  ASSERT_EQ(ShowList(), (std::vector<int>{0, 1, 2, 3, 4}));
  // A secondary click on the tab opens that slot's menu, whose row 3 is delete.
  ClickControl(kProfileTabFirst + 1, Qt::RightButton);
  CWndPopup* menu = Slot(kSlotProfileMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Items().size(), 4u);
  Choose(menu, 3);  // delete
  Settle();
  EXPECT_EQ(Slot(kSlotProfileMenu), nullptr);
  RunProfileTimer();
  // Slot 1 leaves position 1, the later entries move up, and it goes to the end: {0, 1, 2, 3, 4}
  // becomes {0, 2, 3, 4, 1}. With the count now 2, the shown positions hold slots 0 and 2.
  EXPECT_EQ(ShowList(), (std::vector<int>{0, 2, 3, 4, 1}));
  EXPECT_EQ(Config().GetProfileShowCount(), 2);
  EXPECT_FALSE(Control(kProfileTabFirst + 1)->Visible());
  EXPECT_FALSE(dlg->TimerActive(kTimerApply)) << "deleting never touches the mouse";
}

// Slot 0 is the current profile. Deleting it only shows a message, and the show count stays 3.
TEST_F(MainWindowProfileCommandsTest, DeletingTheCurrentProfileIsRefused) {
  ModalResponder answer;
  ClickControl(kProfileTabFirst + 0, Qt::RightButton);
  ASSERT_NE(Slot(kSlotProfileMenu), nullptr);
  Choose(Slot(kSlotProfileMenu), 3);
  RunProfileTimer();
  ASSERT_EQ(answer.messages.size(), 1u);
  EXPECT_EQ(answer.messages[0], Text(kTextCannotDeleteCurrent));
  EXPECT_EQ(Config().GetProfileShowCount(), 3);
}

TEST_F(MainWindowProfileCommandsTest, ListShowsTheProfilesInListOrderAndSwitches) {
  // Swapping positions 0 and 2 makes the list {2, 1, 0, 3, 4}.
  Config().SetProfileShowList(0, 2);
  Config().SetProfileShowList(2, 0);
  App().Profiles[2].SetProfileName(u"Shooter");
  App().Profiles[2].CurrentDPILevel = 4;  // differs from what the mouse holds: the switch sends it
  ShowCurrentProfile(*dlg, App(), dlg->Gui());
  ClickControl(kProfileList);
  CWndPopup* list = Slot(kSlotProfileList);
  ASSERT_NE(list, nullptr);
  // Seven rows: row n + 1 stands for position n, and row 6 is the new-profile row. Row 1 is
  // therefore position 0, which holds slot 2, Shooter.
  ASSERT_EQ(list->Items().size(), 7u);
  EXPECT_EQ(list->Items()[1].text, u"Shooter");
  EXPECT_EQ(list->Items()[3].text, App().Profiles[0].ProfileName());
  // Position 3 lies beyond the show count of 3, so its row has no text.
  EXPECT_TRUE(list->Items()[4].text.empty());  // position 3 is not shown
  Choose(list, 1);
  Settle();
  EXPECT_EQ(Config().CurrentProfileSlot(), 2);
  RunApply();  // armed, or (on a slow machine) already run
  EXPECT_EQ(Slot(kSlotProfileList), nullptr);
}

TEST_F(MainWindowProfileCommandsTest, ClickWhileTheListIsOpenOnlyClosesIt) {
  ClickControl(kProfileList);
  ASSERT_NE(Slot(kSlotProfileList), nullptr);
  // The second click only closes the open list; the third click opens it again.
  ClickControl(kProfileList);  // the move onto the button reports the open list first
  Settle();
  EXPECT_EQ(Slot(kSlotProfileList), nullptr);
  ClickControl(kProfileList);
  EXPECT_NE(Slot(kSlotProfileList), nullptr);
}

TEST_F(MainWindowProfileCommandsTest, SecondaryClickOnAListRowOpensTheMenuForThatSlot) {
  ClickControl(kProfileList);
  CWndPopup* list = Slot(kSlotProfileList);
  ASSERT_NE(list, nullptr);
  // With the default list, row 3 is position 2, which holds slot 2; the menu is opened for that
  // slot's tab.
  Choose(list, 3, Qt::RightButton);  // position 2: slot 2
  CWndPopup* menu = Slot(kSlotProfileMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->OwnerId(), kProfileTabFirst + 2);
  Choose(menu, 3);
  RunProfileTimer();
  EXPECT_EQ(Config().GetProfileShowCount(), 2);
  // Slot 2 is rotated to the end, so the list becomes {0, 1, 3, 4, 2}.
  EXPECT_EQ(Config().GetProfileShowList(4), 2);
}

TEST_F(MainWindowProfileCommandsTest, SixthProfileIsRefusedFromBothPlaces) {
  while (Config().GetProfileShowCount() < kProfileShowPositions) Config().ShowNextProfile();
  ShowCurrentProfile(*dlg, App(), dlg->Gui());
  ModalResponder answer;
  ClickControl(kProfileAdd);
  ASSERT_EQ(answer.messages.size(), 1u);
  EXPECT_EQ(answer.messages[0], Text(kTextProfileLimit));

  ClickControl(kProfileList);
  CWndPopup* list = Slot(kSlotProfileList);
  ASSERT_NE(list, nullptr);
  Choose(list, 6);  // the new-profile row
  RunProfileTimer();
  ASSERT_EQ(answer.messages.size(), 2u);
  EXPECT_EQ(answer.messages[1], Text(kTextProfileLimit));
  // others being empty shows that neither refusal opened any window besides the attention message.
  EXPECT_TRUE(answer.others.empty());
  EXPECT_EQ(Config().GetProfileShowCount(), kProfileShowPositions);
}

TEST_F(MainWindowProfileCommandsTest, AddFromTheListShowsTheNextSlot) {
  // Fills the add dialog and confirms it. Any other window returns false and is closed by the
  // responder.
  ModalResponder answer([](QWidget* w) {
    auto* add = qobject_cast<CAddProfileDlg*>(w);
    if (!add) return false;
    add->Edit()->setText("Racing");
    add->RunOk();
    return true;
  });
  ClickControl(kProfileList);
  ASSERT_NE(Slot(kSlotProfileList), nullptr);
  Choose(Slot(kSlotProfileList), 6);
  RunProfileTimer();
  // Three profiles were shown, so the new one takes slot 3 and the count becomes 4.
  EXPECT_EQ(Config().GetProfileShowCount(), 4);
  EXPECT_EQ(App().Profiles[3].ProfileName(), u"Racing");
  EXPECT_TRUE(Control(kProfileTabFirst + 3)->Visible());
  EXPECT_FALSE(dlg->TimerActive(kTimerApply)) << "adding never touches the mouse";
}

TEST_F(MainWindowProfileCommandsTest, RenameAndExportWorkOnTheCurrentProfile) {
  // Slot 2 becomes current, so rename and export act on it.
  ClickControl(kProfileTabFirst + 2);
  {
    // Scoped so that this responder stops before the save responder starts. Otherwise it would
    // also answer the file dialog and close it unanswered.
    ModalResponder rename([](QWidget* w) {
      auto* edit = qobject_cast<CEditProfileDlg*>(w);
      if (!edit) return false;
      edit->Edit()->setText("Sniper");
      edit->RunOk();
      return true;
    });
    ClickControl(kProfileRename);
  }
  EXPECT_EQ(App().Profiles[2].ProfileName(), u"Sniper");
  EXPECT_EQ(Control(kProfileTabFirst + 2)->GetText(), u"Sniper");

  const auto file = data.Path("exported.psf");
  ModalResponder save([&](QWidget* w) {
    auto* chooser = qobject_cast<QFileDialog*>(w);
    if (!chooser) return false;
    // Picks the full path and accepts the dialog, as a user choosing that file would.
    chooser->selectFile(QString::fromStdString(file.string()));
    static_cast<QDialog*>(chooser)->accept();
    return true;
  });
  ClickControl(kProfileExport);
  ProfileRecord exported;
  UnicodeTextReader reader;
  // The exported file is parsed back to confirm that it carries the new name.
  ASSERT_TRUE(reader.Open(file));
  ASSERT_TRUE(ParseProfileFile(reader, exported));
  EXPECT_EQ(exported.ProfileName(), u"Sniper");
}

// Imports file into the current profile through 2070, answering the launch question.
struct ImportCase {
  // A label shown by SCOPED_TRACE for the pass.
  const char* what;
  // Whether the launch-targets window is answered with OK or with Cancel.
  bool keep;
};

TEST_F(MainWindowProfileCommandsTest, ImportedLaunchTargetsAreListedAndKeptOnlyWhenConfirmed) {
  // A copy of the current profile, with a launch target on button 5 and a marker name on button 3.
  ProfileRecord shared = Current();
  shared.Buttons[5].Value = {0x60, 0x05, 0x00};
  shared.Buttons[5].Name = u"evil";
  shared.Buttons[5].URL = u"/usr/bin/evil";
  shared.Buttons[3].Name = u"Imported";
  const auto file = data.Path("shared.psf");
  ASSERT_TRUE(WriteProfileFile(shared, file));
  // The same file is imported twice: first declined, then confirmed.
  for (const ImportCase c : {ImportCase{"declined", false}, ImportCase{"confirmed", true}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::u16string> listed;
    ModalResponder answer([&](QWidget* w) {
      if (auto* chooser = qobject_cast<QFileDialog*>(w)) {
        chooser->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(chooser)->accept();
        return true;
      }
      if (auto* ask = qobject_cast<CLaunchTargetsDlg*>(w)) {
        listed.push_back(ask->FindControl(CLaunchTargetsDlg::kIdFirstTarget)->GetText());
        // Exactly one target is listed, since a second target row must not exist.
        EXPECT_EQ(ask->FindControl(CLaunchTargetsDlg::kIdFirstTarget + 1), nullptr);
        ClickIn(ask, c.keep ? kIdOk : kIdCancel);
        return true;
      }
      return false;
    });
    ClickControl(kProfileImport);
    // Button index 5 is listed as 6, followed by its target.
    EXPECT_EQ(listed, std::vector<std::u16string>{u"6: /usr/bin/evil"});
    // The rest of the profile is imported whatever the answer.
    EXPECT_EQ(Current().Buttons[3].Name, u"Imported");
    EXPECT_EQ(Current().Buttons[5].Value, (std::array<std::uint8_t, 3>{0x60, 0x05, 0x00}));
    // Only the launch target depends on the answer: it is kept when confirmed and empty when
    // declined.
    EXPECT_EQ(Current().Buttons[5].URL, c.keep ? u"/usr/bin/evil" : u"");
    // Saved as decided: the slot file holds the same.
    ProfileRecord saved;
    UnicodeTextReader reader;
    // The current slot's saved file must agree with the profile held in memory.
    ASSERT_TRUE(reader.Open(ProfileSlotPath(App(), Config().CurrentProfileSlot())));
    ASSERT_TRUE(ParseProfileFile(reader, saved));
    EXPECT_EQ(saved.Buttons[5].URL, Current().Buttons[5].URL);
  }
}

}  // namespace
}  // namespace corvane::testing
