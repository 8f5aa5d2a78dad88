// The macro manager driven through its controls and the keyboard hook's message:
// recording (repeats, real and fixed delays, the step limit), the nine insert types,
// editing and deleting steps, the count and delay fields, the tree's actions with their
// refusals. The library's tree, its file and the window's ending are
// MacroManagerLibraryTest.cpp's.
#include <gtest/gtest.h>

#include "MacroManagerFixture.h"

namespace corvane::testing {
namespace {

TEST_F(MacroManagerTest, OpensWithFoldersClosedNothingSelectedAndEightMsFixedDelay) {
  MacroLocation folder = Add(u"Games", true);
  MacroLocation inner = folder;
  ctx.Macros.NewMacro(u"Reload", inner);
  ctx.Macros.NodeAt(folder)->MacroItemFolderIsOpen = 1;
  ctx.Macros.CurrentMacroLocation = inner;
  Open();
  EXPECT_EQ(ctx.Macros.CurrentMacroLocation, MacroLocation::None());
  EXPECT_EQ(dlg->Tree()->RowCount(), 1) << "folders start closed";
  EXPECT_EQ(dlg->Tree()->SelectedRow(), -1);
  EXPECT_EQ(dlg->CurrentMacro(), nullptr);
  EXPECT_EQ(dlg->DelayEdit()->text(), "8");
  EXPECT_TRUE(dlg->RealDelays());
  EXPECT_EQ(gui->OpenPopupTable[0], static_cast<QWidget*>(dlg.get()));
}

TEST_F(MacroManagerTest, RecordingKeepsOnePressPerHeldKeyAndMeasuresDelays) {
  Add(u"M");
  Open();
  Click(dlg.get(), TreeRow(0));
  ASSERT_NE(dlg->CurrentMacro(), nullptr);
  ClickControl(CMacroManagerDlg::kIdRecord);
  ASSERT_TRUE(dlg->Recording());
  EXPECT_TRUE(dlg->Hook().Started());
  Hook(0x01, false, 900);   // a mouse button: not recorded
  Hook(0x41, false, 1000);
  Hook(0x41, false, 1030);  // repeats of the held key
  Hook(0x41, false, 1060);
  Hook(0x41, true, 1130);
  Hook(0x42, false, 1130 + 9000);  // long pause: at most 4095 ms
  EXPECT_EQ(StepsOf(*dlg->CurrentMacro()),
            (Steps{S(0x41, 0, 0, 0), S(3, 0, 0, 0x82), S(0x41, 0x80, 0, 0), S(3, 0, 0x0F, 0xFF), S(0x42, 0, 0, 0)}));
  EXPECT_EQ(dlg->CurrentMacro()->MacroCommandActionNum, 3);
  ClickControl(CMacroManagerDlg::kIdRecord);
  EXPECT_FALSE(dlg->Recording());
  EXPECT_FALSE(dlg->Hook().Started());
  const MacroLibrary disk = OnDisk();
  ASSERT_NE(disk.NodeAt(MacroLocation::Top(0)), nullptr);
  EXPECT_EQ(StepsOf(*disk.NodeAt(MacroLocation::Top(0))->Item).size(), 5u) << "stopping writes the library";
}

TEST_F(MacroManagerTest, FixedDelayFieldIsOneToFourThousandNinetyFive) {
  Add(u"M");
  Open();
  Click(dlg.get(), TreeRow(0));
  struct Case {
    const char* typed;
    const char* shown;
    std::uint8_t low;
  };
  for (const Case c : {Case{"0", "1", 1}, Case{"5000", "4095", 0xFF}, Case{"20", "20", 20}}) {
    dlg->DelayEdit()->selectAll();
    QTest::keyClicks(dlg->DelayEdit(), c.typed);
    EXPECT_EQ(dlg->DelayEdit()->text(), c.shown);
    ClickControl(CMacroManagerDlg::kIdFixedDelay);
    EXPECT_FALSE(dlg->RealDelays()) << "the pair: one checked";
    ClickControl(CMacroManagerDlg::kIdRecord);
    Hook(0x41, false, 0);
    Hook(0x41, true, 3000);
    ClickControl(CMacroManagerDlg::kIdRecord);
    EXPECT_EQ(dlg->CurrentMacro()->GetAction(1), S(3, 0, c.low == 0xFF ? 0x0F : 0, c.low)) << c.typed;
    ClickControl(CMacroManagerDlg::kIdRealDelays);
    ASSERT_TRUE(dlg->RealDelays());
  }
}

TEST_F(MacroManagerTest, RecordingStopsAfter125KeyEventsWithText235) {
  Add(u"M");
  Open();
  Click(dlg.get(), TreeRow(0));
  ClickControl(CMacroManagerDlg::kIdRecord);
  for (int i = 0; i < 125; ++i) Hook(0x41 + (i / 2) % 2, i % 2 == 1, static_cast<std::uint32_t>(i * 10));
  EXPECT_TRUE(dlg->Recording());
  ModalScript answers;
  answers.Attention();
  Hook(0x50, false, 5000);
  EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{ctx.Language.Text(kTextRecordingFull)}));
  EXPECT_FALSE(dlg->Recording());
  EXPECT_FALSE(dlg->Hook().Started());
  EXPECT_FALSE(static_cast<CCheckButton*>(dlg->FindControl(CMacroManagerDlg::kIdRecord))->Checked());
  EXPECT_EQ(dlg->CurrentMacro()->MacroActionNum, 249u);
  EXPECT_EQ(dlg->CurrentMacro()->MacroCommandActionNum, 125);
  EXPECT_EQ(OnDisk().NodeAt(MacroLocation::Top(0))->Item->MacroActionNum, 249u);
}

TEST_F(MacroManagerTest, WithoutASystemWideHookRecordingSaysOnceThatItNeedsTheWindow) {
  Add(u"M");
  Open();
  Click(dlg.get(), TreeRow(0));
  auto notes = [&] {
    int n = 0;
    for (auto* box : dlg->findChildren<CAttentionDlg*>())
      if (box->isVisible() && box->Message() == ctx.Language.Text(kTextRecordingNeedsFocus)) ++n;
    return n;
  };
  for (int i = 0; i < 2; ++i) {
    ClickControl(CMacroManagerDlg::kIdRecord);
    ASSERT_TRUE(dlg->Recording()) << "the note does not stop the recording";
    ASSERT_FALSE(dlg->Hook().SystemWide());
    EXPECT_EQ(notes(), 1);
    ClickControl(CMacroManagerDlg::kIdRecord);
  }
}

TEST_F(MacroManagerTest, RecordNeedsASelectedMacro) {
  Add(u"Folder", true);
  Open();
  for (bool selectFolder : {false, true}) {
    if (selectFolder) Click(dlg.get(), TreeRow(0));
    ModalScript answers;
    answers.Attention();
    ClickControl(CMacroManagerDlg::kIdRecord);
    EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{ctx.Language.Text(kTextSelectMacroFirst)}));
    EXPECT_FALSE(dlg->Recording());
    EXPECT_FALSE(static_cast<CCheckButton*>(dlg->FindControl(CMacroManagerDlg::kIdRecord))->Checked());
  }
}

TEST_F(MacroManagerTest, InsertedClicksKeysMovesAndDelays) {
  struct Case {
    int type;
    std::function<void(ModalScript&)> answer;  // the step dialog, if one opens
    Steps steps;
    int selected;
    int commands;
  };
  const Case cases[] = {
      {0, nullptr, {S(0xE0, 0, 0, 0), S(3, 0, 0, 50), S(0xE0, 0x80, 0, 0)}, 2, 2},
      {1, nullptr, {S(0xE1, 0, 0, 0), S(3, 0, 0, 50), S(0xE1, 0x80, 0, 0)}, 2, 2},
      {2, nullptr, {S(0xE2, 0, 0, 0), S(3, 0, 0, 50), S(0xE2, 0x80, 0, 0)}, 2, 2},
      {3, [](ModalScript& m) { m.Type("250"); }, {S(3, 0, 0, 250)}, 0, 0},
      {3, [](ModalScript& m) { m.Press(kIdCancel); }, {}, -1, 0},
      {4,
       [](ModalScript& m) {
         m.Then([](QWidget* w) {
           auto* key = static_cast<CDlgBase*>(w);
           key->OnMessage(kMsgKeyboardHook, 0x4B, 0);  // K
           Click(key, Inside(key->FindControl(kIdOk)->GetRect()));
         });
       },
       {S(0x4B, 0, 0, 0), S(3, 0, 0, 50), S(0x4B, 0x80, 0, 0)}, 2, 2},
      {4, [](ModalScript& m) { m.Press(kIdClose); }, {}, -1, 0},
      {5, [](ModalScript& m) { m.Type("3"); }, {S(0xE5, 0, 0, 0xFD)}, 0, 1},
      {6, [](ModalScript& m) { m.Press(kIdCancel); }, {}, -1, 0},
      {7, [](ModalScript& m) { m.Press(kIdOk); }, {S(0xE6, 0, 0, 0xFF)}, 0, 1},
      {8, [](ModalScript& m) { m.Type("0"); }, {S(0xE6, 0, 0, 0x01)}, 0, 1},
  };
  Open();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    MacroLocation at = MacroLocation::None();
    const std::u16string name = u"M" + std::u16string(1, static_cast<char16_t>(u'a' + n++));
    ctx.Macros.NewMacro(name, at);
    ctx.Macros.CurrentMacroLocation = at;
    dlg->SelectionChanged();
    ASSERT_NE(dlg->CurrentMacro(), nullptr);
    ModalScript answers;
    if (c.answer) c.answer(answers);
    dlg->RunInsert(c.type);
    EXPECT_TRUE(answers.Done());
    EXPECT_TRUE(answers.unexpected.empty());
    EXPECT_EQ(StepsOf(*dlg->CurrentMacro()), c.steps);
    EXPECT_EQ(dlg->Steps()->SelectedRow(), c.selected);
    EXPECT_EQ(dlg->CurrentMacro()->MacroCommandActionNum, c.commands);
  }
}

TEST_F(MacroManagerTest, InsertGoesAfterTheSelectedStepAndADelayAfterADelayIsEditedInPlace) {
  Add(u"M");
  Open();
  Click(dlg.get(), TreeRow(0));
  dlg->RunInsert(0);  // L down, 50 ms, L up
  Click(dlg.get(), StepRow(0));
  ASSERT_EQ(dlg->Steps()->SelectedRow(), 0);
  dlg->RunInsert(1);  // after step 0
  EXPECT_EQ(StepsOf(*dlg->CurrentMacro()),
            (Steps{S(0xE0, 0, 0, 0), S(0xE1, 0, 0, 0), S(3, 0, 0, 50), S(0xE1, 0x80, 0, 0), S(3, 0, 0, 50),
                   S(0xE0, 0x80, 0, 0)}));
  EXPECT_EQ(dlg->Steps()->SelectedRow(), 3);
  Click(dlg.get(), StepRow(2));  // a delay: the delay insert edits it
  ModalScript answers;
  answers.Then([](QWidget* w) {
    EXPECT_EQ(w->findChild<QLineEdit*>()->text(), "50");
    w->findChild<QLineEdit*>()->setText("75");
    auto* d = static_cast<CDlgBase*>(w);
    Click(d, Inside(d->FindControl(kIdOk)->GetRect()));
  });
  dlg->RunInsert(3);
  EXPECT_EQ(dlg->CurrentMacro()->MacroActionNum, 6u) << "nothing inserted";
  EXPECT_EQ(dlg->CurrentMacro()->GetAction(2), S(3, 0, 0, 75));
}

TEST_F(MacroManagerTest, InsertRefusals) {
  Open();
  {
    ModalScript answers;
    answers.Attention();
    dlg->RunInsert(0);
    EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{ctx.Language.Text(kTextInsertNeedsMacro)}));
  }
  MacroLocation at = Add(u"Full");
  MacroItem& m = *ctx.Macros.NodeAt(at)->Item;
  m.MacroCommandActionNum = 124;
  ctx.Macros.CurrentMacroLocation = at;
  dlg->SelectionChanged();
  struct Case {
    int type;
    bool refused;
  };
  for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}}) {
    ModalScript answers;
    if (c.refused) answers.Attention();
    else answers.Press(kIdCancel);
    dlg->RunInsert(c.type);
    EXPECT_EQ(answers.attentions.size(), c.refused ? 1u : 0u) << c.type;
    if (c.refused) {
      EXPECT_EQ(answers.attentions[0], ctx.Language.Text(kTextMacroFull));
    }
    EXPECT_EQ(m.MacroActionNum, 0u);
  }
}

TEST_F(MacroManagerTest, InsertThroughThePopupRunsOnceItHasClosed) {
  Add(u"M");
  Open();
  Click(dlg.get(), TreeRow(0));
  ClickControl(CMacroManagerDlg::kIdInsert);
  auto* popup = dlg->PopupSlot(CMacroManagerDlg::kInsertPopupSlot);
  ASSERT_NE(popup, nullptr);
  const QPoint first = Inside(popup->Items()[0].rect);
  Move(popup, first);
  Press(popup, first);
  Release(popup, first);
  EXPECT_EQ(dlg->CurrentMacro()->MacroActionNum, 0u) << "not before the popup has gone";
  EXPECT_TRUE(PumpUntil([&] { return dlg->CurrentMacro()->MacroActionNum != 0; }));
  EXPECT_EQ(dlg->CurrentMacro()->MacroActionNum, 3u);
  EXPECT_EQ(dlg->PopupSlot(CMacroManagerDlg::kInsertPopupSlot), nullptr);
}

TEST_F(MacroManagerTest, EditAndDeleteSteps) {
  MacroLocation at = Add(u"M");
  MacroItem& m = *ctx.Macros.NodeAt(at)->Item;
  for (MacroAction a : {S(0x41, 0, 0, 0), S(3, 0, 0, 20), S(0x41, 0x80, 0, 0), S(0xE5, 0, 0, 1)}) m.InsertAction(99, a);
  m.MacroCommandActionNum = 3;
  Open();
  Click(dlg.get(), TreeRow(0));
  // A double click on the release step: the key dialog; the new key keeps the release bit.
  ModalScript answers;
  answers.Then([](QWidget* w) {
    auto* key = static_cast<CDlgBase*>(w);
    key->OnMessage(kMsgKeyboardHook, 0x5A, 0);
    Click(key, Inside(key->FindControl(kIdOk)->GetRect()));
  });
  Click(dlg.get(), StepRow(2));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(StepRow(2)), QPointF(dlg->mapToGlobal(StepRow(2))),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(dlg.get(), &dbl);
  EXPECT_TRUE(answers.Done());
  EXPECT_EQ(m.GetAction(2), S(0x5A, 0x80, 0, 0));
  // A movement cannot be edited: no dialog.
  Click(dlg.get(), StepRow(3));
  ClickControl(CMacroManagerDlg::kIdEditStep);
  EXPECT_TRUE(answers.unexpected.empty());
  // Deleting the last step moves the selection up; a delay does not count as a command.
  ClickControl(CMacroManagerDlg::kIdDeleteStep);
  EXPECT_EQ(m.MacroActionNum, 3u);
  EXPECT_EQ(m.MacroCommandActionNum, 2);
  EXPECT_EQ(dlg->Steps()->SelectedRow(), 2);
  Click(dlg.get(), StepRow(1));
  ClickControl(CMacroManagerDlg::kIdDeleteStep);
  EXPECT_EQ(m.MacroCommandActionNum, 2);
  EXPECT_EQ(dlg->Steps()->SelectedRow(), 1);
  ClickControl(CMacroManagerDlg::kIdDeleteStep);
  ClickControl(CMacroManagerDlg::kIdDeleteStep);
  EXPECT_EQ(m.MacroActionNum, 0u);
  EXPECT_EQ(dlg->Steps()->SelectedRow(), -1);
}

TEST_F(MacroManagerTest, PlaybackModeAndCountField) {
  MacroLocation at = Add(u"M");
  MacroItem& m = *ctx.Macros.NodeAt(at)->Item;
  Open();
  EXPECT_EQ(gui->RadioSelection & 0xE000u, 0u) << "no macro: no mode";
  Click(dlg.get(), TreeRow(0));
  EXPECT_EQ(gui->RadioSelection & 0xE000u, 0x8000u) << "mode 2";
  EXPECT_EQ(dlg->CountEdit()->text(), "1");
  EXPECT_LT(dlg->CountEdit()->x(), dlg->width());
  struct Case {
    const char* typed;
    const char* shown;
    int stored;
  };
  for (const Case c : {Case{"300", "255", 255}, Case{"0", "1", 1}, Case{"42", "42", 42}}) {
    dlg->CountEdit()->selectAll();
    QTest::keyClicks(dlg->CountEdit(), c.typed);
    EXPECT_EQ(dlg->CountEdit()->text(), c.shown);
    EXPECT_EQ(m.MacroKeyLoopNum, c.stored);
  }
  struct Mode {
    unsigned radio;
    int type;
    std::uint32_t bit;
    bool countShown;
  };
  for (const Mode mode : {Mode{CMacroManagerDlg::kIdModeHeld, 1, 0x2000, false},
                          Mode{CMacroManagerDlg::kIdModeToggle, 4, 0x4000, false},
                          Mode{CMacroManagerDlg::kIdModeCount, 2, 0x8000, true}}) {
    ClickControl(mode.radio);
    EXPECT_EQ(m.MacroKeyLoopType, mode.type);
    EXPECT_EQ(gui->RadioSelection & 0xE000u, mode.bit);
    EXPECT_EQ(dlg->CountEdit()->x() < dlg->width(), mode.countShown);
  }
  {
    ModalScript answers;
    answers.Attention();
    dlg->CountEdit()->setFocus();
    QTest::keyClicks(dlg->CountEdit(), "x");
    EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{ctx.Language.Text(kTextDigitsOnly)}));
  }
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  QTest::keyClick(dlg.get(), Qt::Key_Return);
  EXPECT_TRUE(dlg->isVisible()) << "Enter and Escape do not end it";
}

}  // namespace
}  // namespace corvane::testing
