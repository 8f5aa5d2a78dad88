// The main window's run (DoModal, as the program runs it): the windows it leaves usable
// beside it and its dialogs, and a start that waits for the mouse without ending.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "simwindow/SimulatedMouseWindow.h"
#include "session/DeviceSession.h"
#include "support/TempDataFolder.h"
#include "support/TestTime.h"
#include "MainWindowFixture.h"

namespace corvane::testing {
namespace {

SimulatedMouseWindow* OpenSimWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* sim = qobject_cast<SimulatedMouseWindow*>(w); sim && sim->isVisible()) return sim;
  return nullptr;
}

// A click the way the window system delivers it, so a window that a modal one blocks
// does not get it.
void ClickThroughWindowSystem(QWidget* w) {
  QWidget* top = w->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
}

TEST(MainWindowRunTest, SimulatedMouseWindowTakesInputBesideTheWindowAndItsDialogs) {
  TempDataFolder data;
  auto dlg = OpenMainWindow(data, "wired");
  int clicks = 0;
  bool inDialog = false;
  QTimer::singleShot(0, dlg.get(), [&] {
    EXPECT_TRUE(PumpUntil([] { return OpenSimWindow() != nullptr; }));
    auto* press = OpenSimWindow() ? OpenSimWindow()->findChild<QPushButton*>(SimulatedMouseWindow::kDpiButton) : nullptr;
    if (press) {
      QObject::connect(press, &QPushButton::clicked, [&] { ++clicks; });
      ClickThroughWindowSystem(press);
      // A dialog of the main window blocks that window, not the simulated mouse's.
      QTimer::singleShot(0, dlg.get(), [&] {
        inDialog = QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != dlg.get();
        ClickThroughWindowSystem(press);
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
      });
      CAttentionDlg box(dlg->Gui(), u"", u"A dialog of the main window", dlg.get());
      box.DoModal();
    }
    dlg->EndProgram();
  });
  dlg->DoModal();
  EXPECT_TRUE(inDialog);
  EXPECT_EQ(clicks, 2);
}

// NeedPassword 1 and 2 with no mouse: the run goes on, the window waits hidden (minimised
// where there is no tray to bring it back) or minimised, and comes up when the mouse is
// plugged in and answers.
TEST(MainWindowRunTest, StartThatWaitsForTheMouseKeepsRunningUntilItAnswers) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    TempDataFolder data;
    WriteConfigWithStartupMode(data, mode);
    CorvaneDlgOptions options;
    options.DataFolder = data.Root();
    options.Device.simulate = ParseSimulatedRoles("wired");
    options.Device.simUnplugged = true;
    options.Device.noWait = true;
    CCorvaneDlg dlg(std::move(options));
    bool waited = false, shownAfterPlug = false;
    QTimer::singleShot(0, &dlg, [&] {
      // Longer than timer 40 takes to hide a window that may not be shown.
      QTest::qWait(ScaledMs(400));
      const bool hidden = mode == 2 && QSystemTrayIcon::isSystemTrayAvailable();
      waited = hidden ? !dlg.isVisible() : (dlg.isVisible() && dlg.isMinimized());
      EXPECT_EQ(dlg.Activated(), 0);
      ASSERT_NE(dlg.Session(), nullptr);
      dlg.Session()->Sim()->Plug(DeviceRole::Wired);
      shownAfterPlug = PumpUntil([&] { return dlg.isVisible() && !dlg.isMinimized() && dlg.Activated() == 1; });
      dlg.EndProgram();
    });
    // Before, the run ended as soon as the window was hidden.
    QTimer::singleShot(HangGuardMs(), &dlg, [&] { dlg.EndProgram(); });
    dlg.DoModal();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(shownAfterPlug);
  }
}

// The user brings up the window that waits for the mouse (the task bar, the tray, the
// program started again): it stays up.
TEST(MainWindowRunTest, WindowTheUserBringsUpStaysUp) {
  TempDataFolder data;
  WriteConfigWithStartupMode(data, 1);
  auto dlg = OpenMainWindow(data, "");
  dlg->show();
  ASSERT_TRUE(dlg->isMinimized());
  dlg->showNormal();
  EXPECT_EQ(dlg->Activated(), 1);
  dlg->OnTimer(kTimerKeepHidden);
  EXPECT_TRUE(dlg->isVisible());
  dlg->Shutdown();
}

}  // namespace
}  // namespace corvane::testing
