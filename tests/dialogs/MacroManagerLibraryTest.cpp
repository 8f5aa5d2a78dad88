// The macro manager's library: deleting a macro a button plays, new and rename rules, the
// context menu, the scroll bars, export and import, the library file written however the
// window ends, and Cancel putting the library back.
#include <gtest/gtest.h>

#include "MacroManagerFixture.h"

namespace corvane::testing {
namespace {

// The folder itself is selected, not the macro, so the refusal shows that a folder counts as in
// use when a macro inside it is played by a button of the current profile; the refusal comes only
// after the user has confirmed.
TEST_F(MacroManagerTest, DeleteIsRefusedWhileACurrentProfileButtonPlaysTheMacro) {
  MacroLocation folder = Add(u"Folder", true);
  // Starting from the folder's location makes the new macro a child of the folder; inner is then
  // used as that macro's location for the button assignment.
  MacroLocation inner = folder;
  ctx.Macros.NewMacro(u"Inside", inner);
  ProfileRecord& profile = CurrentProfile(ctx);
  const MacroNode* node = ctx.Macros.NodeAt(inner);
  // Button 3 of the current profile now plays the inner macro, which is what blocks deleting the
  // folder above it.
  AssignButtonFunction(profile, 3, MacroChoice(ctx.Language, node->Item.get(), node->MacroItemName));
  Open();
  // Row 0 is the folder; it is closed, so its macro has no row of its own.
  Click(dlg.get(), TreeRow(0));
  {
    ModalScript answers;
    answers.Attention().Attention();  // confirm, then the refusal
    ClickControl(CMacroManagerDlg::kIdDeleteNode);
    EXPECT_EQ(answers.attentions,
              (std::vector<std::u16string>{ctx.Language.Text(kTextDeleteConfirm), ctx.Language.Text(kTextMacroInUse)}));
    // After the refusal the folder and its contents are still there.
    EXPECT_TRUE(ctx.Macros.NodeAt(folder)->IsUsed());
  }
  // With no macro chosen the button no longer plays the macro, so the next delete may go ahead
  // once confirmed.
  AssignButtonFunction(profile, 3, MacroChoice(ctx.Language, nullptr, {}));  // disabled
  {
    ModalScript answers;
    answers.Attention(false);  // the confirmation closed by its cross: nothing happens
    ClickControl(CMacroManagerDlg::kIdDeleteNode);
    EXPECT_TRUE(answers.Done());
    EXPECT_TRUE(ctx.Macros.NodeAt(folder)->IsUsed());
  }
  {
    ModalScript answers;
    answers.Attention();
    ClickControl(CMacroManagerDlg::kIdDeleteNode);
    EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{ctx.Language.Text(kTextDeleteConfirm)}));
    EXPECT_TRUE(answers.unexpected.empty());
    // Confirmed and no longer in use, the folder goes without a second box, and the selection
    // falls back to None.
    EXPECT_FALSE(ctx.Macros.NodeAt(folder)->IsUsed());
    EXPECT_EQ(ctx.Macros.CurrentMacroLocation, MacroLocation::None());
  }
  // With nothing selected, Delete shows only the select-first message and asks nothing.
  ModalScript nothing;
  nothing.Attention();
  ClickControl(CMacroManagerDlg::kIdDeleteNode);
  EXPECT_EQ(nothing.attentions, (std::vector<std::u16string>{ctx.Language.Text(kTextSelectNodeFirst)}));
}

// Every rename and new-node case runs against the first top-level node and checks the whole top
// level afterwards, so a refusal shows up as an unchanged list.
TEST_F(MacroManagerTest, NewAndRenameRules) {
  Add(u"Fire");
  Add(u"Jump");
  Open();
  struct Case {
    int action;
    const char* typed;
    int refusal;  // 0: none
    std::vector<std::u16string> names;  // top level afterwards
  };
  // Renaming Fire to Fire is not a clash with itself and shows no message, while Jump clashes with
  // the other node.
  const Case cases[] = {
      {CMacroManagerDlg::kNewMacro, "", kTextNodeNameEmpty, {u"Fire", u"Jump"}},
      {CMacroManagerDlg::kNewMacro, "Jump", kTextNameInUse, {u"Fire", u"Jump"}},
      {CMacroManagerDlg::kRename, "Fire", 0, {u"Fire", u"Jump"}},  // unchanged: cancelled
      {CMacroManagerDlg::kRename, "Jump", kTextNameInUse, {u"Fire", u"Jump"}},
      {CMacroManagerDlg::kRename, "", kTextNodeNameEmpty, {u"Fire", u"Jump"}},
      {CMacroManagerDlg::kRename, "Burst", 0, {u"Burst", u"Jump"}},
      {CMacroManagerDlg::kNewFolder, "Games", 0, {u"Burst", u"Jump", u"Games"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Re-selecting Top(0) each round makes each rename act on the first node; after the rename to
    // Burst it is still row 0.
    ctx.Macros.CurrentMacroLocation = MacroLocation::Top(0);
    ModalScript answers;
    answers.Type(QString::fromLatin1(c.typed));
    // Only the refused cases queue an answer for the message box; the typed name answers the name
    // dialog.
    if (c.refusal) answers.Attention();
    dlg->RunTreeAction(c.action);
    EXPECT_TRUE(answers.Done());
    if (c.refusal) {
      EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{ctx.Language.Text(c.refusal)}));
    }
    std::vector<std::u16string> names;
    // Collects top-level names in slot order up to the first unused slot, with 60 as the loop's
    // own upper bound.
    for (int i = 0; i < 60 && ctx.Macros.Level0(i).IsUsed(); ++i) names.push_back(ctx.Macros.Level0(i).MacroItemName);
    EXPECT_EQ(names, c.names);
  }
  // The new folder is appended after the two macros, at Top(2), and becomes the selection.
  EXPECT_EQ(ctx.Macros.CurrentMacroLocation, MacroLocation::Top(2)) << "the new folder is selected";
}

// A right click both selects the row under the mouse and opens the tree menu, whose item count
// depends on the selection: 7 for the folder, 8 for a macro, 5 for empty space.
TEST_F(MacroManagerTest, ContextMenuFollowsTheSelectionAndRunsItsChoiceAfterClosing) {
  Add(u"Folder", true);
  Add(u"Macro");
  Open();
  struct Case {
    int row;  // 2: below the last row, nothing selected
    std::size_t items;
  };
  for (const Case c : {Case{0, 7}, Case{1, 8}, Case{2, 5}}) {
    Click(dlg.get(), TreeRow(c.row), Qt::RightButton);
    auto* menu = dlg->PopupSlot(CMacroManagerDlg::kTreeMenuSlot);
    ASSERT_NE(menu, nullptr) << c.row;
    EXPECT_EQ(menu->Items().size(), c.items) << c.row;
    // Right-clicking below the last row clears the selection, giving -1.
    EXPECT_EQ(dlg->Tree()->SelectedRow(), c.row < 2 ? c.row : -1);
  }
  // Rename (item 249) of the macro: the rename dialog opens once the menu has gone.
  Click(dlg.get(), TreeRow(1), Qt::RightButton);
  auto* menu = dlg->PopupSlot(CMacroManagerDlg::kTreeMenuSlot);
  ASSERT_NE(menu, nullptr);
  const auto& items = menu->Items();
  // The rename item is found by its text, the entry four after kTextMacroMenuFirst, not by its
  // position in the menu.
  const auto rename = std::find_if(items.begin(), items.end(),
                                   [&](const PopupItem& i) { return i.text == ctx.Language.Text(kTextMacroMenuFirst + 4); });
  ASSERT_NE(rename, items.end());
  ModalScript answers;
  answers.Type("Renamed");
  const QPoint at = Inside(rename->rect);
  // Move, press and release are sent to the menu separately so it sees a full click on the item.
  Move(menu, at);
  Press(menu, at);
  Release(menu, at);
  // The rename dialog appears only after the menu has closed, so the event loop is pumped until
  // the scripted name has been used, and then until the library shows it.
  ASSERT_TRUE(PumpUntil([&] { return answers.Done(); }));
  EXPECT_TRUE(PumpUntil([&] { return ctx.Macros.Level0(1).MacroItemName == u"Renamed"; }));
}

// Thirty top-level macros make the tree longer than its window; last is the top row of the final
// page, for example 20 when 10 rows are visible.
TEST_F(MacroManagerTest, ScrollBarsAndWheelMoveTheListsWithinBounds) {
  for (int i = 0; i < 30; ++i) {
    // A default location each round adds the macro at the top level.
    MacroLocation at;
    ctx.Macros.NewMacro(u"M" + std::u16string(1, static_cast<char16_t>(u'A' + i)), at);
  }
  Open();
  CEditShowList* tree = dlg->Tree();
  const int visible = tree->VisibleRows();
  const int last = 30 - visible;
  // More than two rows of overflow are needed so the one-row and page steps below can be told
  // apart from the end of the list.
  ASSERT_GT(last, 2);
  auto* bar = static_cast<CVScrollBar*>(dlg->FindControl(CMacroManagerDlg::kIdTreeScroll));
  // The bar's range is the row count and its page the number of visible rows.
  EXPECT_EQ(bar->Range(), 30);
  EXPECT_EQ(bar->Page(), visible);
  auto wheel = [&](QPoint at, int delta) {
    QWheelEvent e(QPointF(at), QPointF(dlg->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(dlg.get(), &e);
  };
  // A negative delta of one notch scrolls down one row; two notches up from row 1 stop at row 0.
  wheel(TreeRow(2), -120);
  EXPECT_EQ(tree->TopRow(), 1);
  wheel(TreeRow(2), 120);
  wheel(TreeRow(2), 120);
  EXPECT_EQ(tree->TopRow(), 0) << "never before row 0";
  Click(dlg.get(), Inside(bar->DownRect()));
  EXPECT_EQ(tree->TopRow(), 1);
  EXPECT_EQ(bar->Position(), 1);
  // Three pixels above the down arrow lies on the track, where a click pages down.
  const QPoint pageDown{Inside(bar->DownRect()).x(), bar->DownRect().top - 3};
  Click(dlg.get(), pageDown);
  // A page moves visible minus one rows: from row 1 with 10 visible rows it lands on row 10,
  // unless last is smaller.
  EXPECT_EQ(tree->TopRow(), std::min(last, 1 + visible - 1));
  for (int i = 0; i < 5; ++i) Click(dlg.get(), pageDown);
  EXPECT_EQ(tree->TopRow(), last) << "never past the last page";
  // The step list: the wheel over it moves it, not the tree.
  const int treeTop = tree->TopRow();
  // Over the step list the wheel goes to that list, so the tree's top row stays put.
  wheel(StepRow(1), -120);
  EXPECT_EQ(tree->TopRow(), treeTop);
}

// A macro with steps is exported through a replaced file chooser and imported twice: once clashing
// with its own name at the top level, once into a new folder.
TEST_F(MacroManagerTest, ExportAndImportThroughTheFileDialogs) {
  Add(u"Combo");
  Open();
  ctx.Macros.CurrentMacroLocation = MacroLocation::Top(0);
  // SelectionChanged loads the selected macro so RunInsert has a current macro to add a step to.
  dlg->SelectionChanged();
  dlg->RunInsert(0);
  std::vector<QString> asked;
  const QString file = QString::fromStdString(data.Path("combo").string());
  // The chooser records its arguments as save flag, title, filter and suggested name, and answers
  // with a path that has no extension.
  dlg->SetFileChooser([&](bool save, const QString& title, const QString& filter, const QString& name) {
    asked.push_back(QStringLiteral("%1|%2|%3|%4").arg(save).arg(title, filter, name));
    return file;
  });
  dlg->RunTreeAction(CMacroManagerDlg::kExportMacro);
  ASSERT_TRUE(data.Exists("combo.mkf")) << "the default extension is added";
  // The same name again clashes; inside a new folder it lands in the folder.
  dlg->SetFileChooser([&](bool, const QString&, const QString&, const QString&) { return file + ".mkf"; });
  {
    ModalScript answers;
    answers.Attention();
    // Importing at the top level, where Combo already exists, is refused with the name-in-use
    // message.
    dlg->RunTreeAction(CMacroManagerDlg::kImportMacro);
    EXPECT_EQ(answers.attentions, (std::vector<std::u16string>{ctx.Language.Text(kTextNameInUse)}));
  }
  MacroLocation folder = Add(u"Imported", true);
  // With the folder selected, the import goes inside it as its first child.
  ctx.Macros.CurrentMacroLocation = folder;
  dlg->RunTreeAction(CMacroManagerDlg::kImportMacro);
  const MacroLocation copy = MacroLocation::Child(folder.stage0Index, 0);
  EXPECT_EQ(ctx.Macros.CurrentMacroLocation, copy);
  ASSERT_NE(dlg->CurrentMacro(), nullptr);
  EXPECT_EQ(dlg->CurrentMacro()->MacroActionNum, 3u);
  // Rows after the import: Combo is 0, the opened Imported folder 1, the copy 2.
  EXPECT_EQ(dlg->Tree()->SelectedRow(), 2) << "the folder is opened and the copy selected";
  // Only the export call recorded anything, since the import chooser does not push to asked; the
  // suggested name is the macro name plus .mkf and the save flag prints as 1.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("1|%1|mkf file(*.mkf)|Combo.mkf")
                          .arg(QString::fromStdU16String(ctx.Language.Text(kTextExportMacroTitle))));
}

// Each way the window can end must leave the file on disk holding the macro made in the window;
// file and library are emptied first so an earlier round cannot supply it.
TEST_F(MacroManagerTest, LibraryIsWrittenHoweverTheWindowEnds) {
  enum class End { CloseButton, OkButton, MainWindowCloses, Destroyed };
  for (End end : {End::CloseButton, End::OkButton, End::MainWindowCloses, End::Destroyed}) {
    SCOPED_TRACE(static_cast<int>(end));
    std::filesystem::remove(MacroLibraryFilePath(data.Root()));
    ctx.Macros.ClearLibrary();
    Open();
    ModalScript answers;
    answers.Type("Made");
    // The New Macro button opens the name dialog, which the script answers with Made, making the
    // first top-level node.
    ClickControl(CMacroManagerDlg::kIdNewMacro);
    ASSERT_NE(ctx.Macros.NodeAt(MacroLocation::Top(0)), nullptr);
    if (end == End::CloseButton) ClickControl(kIdClose);
    if (end == End::OkButton) ClickControl(kIdOk);
    if (end == End::MainWindowCloses) {
      CloseOpenPopups(*gui);  // what the main window does when the mouse goes away
      // Closing the popups hides the window through the event loop, so the check waits for it.
      EXPECT_TRUE(PumpUntil([&] { return !dlg->isVisible(); }));
    }
    // reject() ends the dialog without any of its buttons.
    if (end == End::Destroyed) dlg->reject();
    EXPECT_FALSE(dlg->isVisible());
    // Whatever the ending, the selection is cleared.
    EXPECT_EQ(ctx.Macros.CurrentMacroLocation, MacroLocation::None());
    const MacroLibrary disk = OnDisk();
    ASSERT_NE(disk.NodeAt(MacroLocation::Top(0)), nullptr);
    EXPECT_EQ(disk.NodeAt(MacroLocation::Top(0))->MacroItemName, u"Made");
    // Destroying the dialog removes it from slot 0 of the open-popup table.
    dlg.reset();
    EXPECT_EQ(gui->OpenPopupTable[0], nullptr);
  }
}

// Cancel leaves the library as the window found it: with changes it asks first (and a "no"
// keeps the window and the changes); opening a folder to look is no change.
TEST_F(MacroManagerTest, CancelPutsTheLibraryBackAfterAsking) {
  struct Case {
    const char* name;
    bool change;      // a macro is made in the window
    bool openFolder;  // the folder is opened in the window
    int asked;        // how often the question came
    bool agree;       // the answer to it
    bool closed;
    bool made;        // the new macro is in the library afterwards (memory and file)
  };
  const Case cases[] = {
      {"NothingDone", false, false, 0, false, true, false},
      {"OnlyLooked", false, true, 0, false, true, false},
      {"ChangedAndDiscarded", true, false, 1, true, true, false},
      {"ChangedAndKept", true, false, 1, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(MacroLibraryFilePath(data.Root()));
    ctx.Macros.ClearLibrary();
    // The starting library, Games holding Reload, is saved to disk first, so memory and file both
    // begin with it and both are checked against it at the end.
    MacroLocation folder = Add(u"Games", true);
    MacroLocation inner = folder;
    ctx.Macros.NewMacro(u"Reload", inner);
    ASSERT_TRUE(SaveMacroLibraryFile(data.Root(), ctx.Macros));
    Open();
    if (c.openFolder) {
      // Select then double-click opens the folder; per the OnlyLooked case this open state does
      // not count as a change.
      Click(dlg.get(), TreeRow(0));
      DoubleClick(dlg.get(), TreeRow(0));
      ASSERT_EQ(ctx.Macros.NodeAt(folder)->MacroItemFolderIsOpen, 1);
    }
    ModalScript answers;
    if (c.change) {
      answers.Type("Made");
      ClickControl(CMacroManagerDlg::kIdNewMacro);
    }
    int asked = 0;
    // Any box Cancel opens is answered here: OK agrees to throw the changes away, Cancel keeps
    // them.
    answers.Then([&](QWidget* w) {
      ++asked;
      auto* ask = static_cast<CDlgBase*>(w);
      Click(ask, Inside(ask->FindControl(c.agree ? kIdOk : kIdCancel)->GetRect()));
    });
    ClickControl(kIdCancel);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(dlg->isVisible(), !c.closed);
    // When the changes were kept the window is still open, so OK closes it and writes the library
    // with Made.
    if (!c.closed) ClickControl(kIdOk);
    EXPECT_FALSE(dlg->isVisible());
    const MacroLibrary disk = OnDisk();
    // Memory and file must agree: Reload always survives and Made is present only in the kept
    // case.
    for (const MacroLibrary* lib : {static_cast<const MacroLibrary*>(&ctx.Macros), &disk}) {
      ASSERT_NE(lib->NodeAt(inner), nullptr);
      EXPECT_EQ(lib->NodeAt(inner)->MacroItemName, u"Reload");
      bool made = false;
      // made becomes true if any used node is named Made.
      lib->ForEachUsedNode([&](const MacroLocation&, const MacroNode& n) { made = made || n.MacroItemName == u"Made"; });
      EXPECT_EQ(made, c.made);
    }
    dlg.reset();
  }
}

}  // namespace
}  // namespace corvane::testing
