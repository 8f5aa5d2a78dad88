// The firmware dialog against the simulated cable mouse: the update is asked for first and
// then runs to its end while the window keeps handling events, a "no" writes nothing,
// Cancel and close are unavailable (and say why) while the mouse is being written,
// a pulled cable ends the update with the cable message and leaves a dialog that closes,
// and without a cable mouse the attention box asks for one.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "device/FirmwareTexts.h"
#include "device/sim/SimBackend.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CCheckFWDlg.h"
#include "dialogs/CFirmwareResetDlg.h"
#include "dialogs/FirmwareDialog.h"
#include "dialogs/FirmwareDialogWorker.h"
#include "session/AppContext.h"
#include "session/DeviceSession.h"
#include "skin/OpenPopupTable.h"
#include "support/FirmwareFixture.h"
#include "support/SkinTestSupport.h"
#include "support/TestTime.h"

namespace corvane::testing {
namespace {

// Answers the update question while it lives, counting how often it came.
class UpdateQuestion {
 public:
  explicit UpdateQuestion(bool yes) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, yes] {
      auto* ask = qobject_cast<CFirmwareResetDlg*>(QApplication::activeModalWidget());
      if (!ask || ask == last_) return;
      last_ = ask;
      ++asked;
      text = ask->FindControl(CFirmwareResetDlg::kIdText)->GetText();
      Click(ask, Inside(ask->FindControl(yes ? kIdOk : kIdCancel)->GetRect()));
    });
    timer_.start();
  }
  int asked = 0;
  std::u16string text;

 private:
  QPointer<QWidget> last_;
  QTimer timer_;
};

class FirmwareDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.Config.ConfigDefaults();
    ctx.Language = NumberedLanguage();
    gui = MakeGuiState(ctx.Language);
  }

  // noWait: the pauses are only recorded (the update takes a moment); otherwise they are
  // slept on the worker, as with a real mouse.
  std::unique_ptr<DeviceSession> OpenSession(std::vector<DeviceRole> roles, bool noWait) {
    DeviceSessionOptions options;
    options.simulate = std::move(roles);
    options.noWait = noWait;
    std::string error;
    auto s = DeviceSession::Open(options, ctx.Config, error);
    EXPECT_TRUE(s) << error;
    return s;
  }

  static std::u16string TextOf(const CDlgBase& dlg, unsigned id) { return dlg.FindControl(id)->GetText(); }

  AppContext ctx;
  std::unique_ptr<GuiState> gui;
  LoadedImages images = LoadFirmwareImages(ApplicationImage(), LoaderImage());
};

// Runs look before each event the application delivers, while it lives.
class EventWatch : public QObject {
 public:
  explicit EventWatch(std::function<void()> look) : look_(std::move(look)) { qApp->installEventFilter(this); }
  ~EventWatch() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent*) override {
    look_();
    return false;
  }

 private:
  std::function<void()> look_;
};

TEST_F(FirmwareDialogTest, UpdateRunsToTheDoneTextWhileTheWindowKeepsHandlingEvents) {
  auto session = OpenSession({DeviceRole::Wired}, true);
  ASSERT_TRUE(session);
  const std::uint32_t carried = images.ApplicationHeader.CS();
  ASSERT_NE(session->Sim()->State().firmware.RunningChecksum(), carried);

  UpdateQuestion question(true);
  CCheckFWDlg dlg(*gui, *session);
  dlg.EnsureInitialized();
  dlg.show();
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdImageChecksum), ImageChecksumText(carried));
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdProgressText), u"0%");

  bool sawWriting = false;
  const auto look = [&] {
    sawWriting = sawWriting || (dlg.Writing() && dlg.FindControl(kIdCancel)->Disabled() &&
                                dlg.FindControl(CCheckFWDlg::kIdWritingNote)->Shown());
  };
  // The worker's reports can all arrive in one batch of events on a busy machine: the
  // dialog is looked at before every event, not only between batches.
  EventWatch watch(look);
  const bool ended = PumpUntil([&] {
    look();
    return dlg.CheckResult().has_value();
  });
  ASSERT_TRUE(ended);
  EXPECT_EQ(question.asked, 1);
  EXPECT_EQ(question.text, LanguageText(kTextFwConfirm));
  EXPECT_TRUE(sawWriting);
  EXPECT_FALSE(dlg.Busy());
  // Ended: Cancel is a button again, and the note is gone.
  EXPECT_FALSE(dlg.FindControl(kIdCancel)->Disabled());
  EXPECT_FALSE(dlg.FindControl(CCheckFWDlg::kIdWritingNote)->Shown());
  EXPECT_FALSE(FirmwareUpdateRunning());

  EXPECT_EQ(dlg.CheckResult()->outcome, FirmwareOutcome::Updated);
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdStatus), LanguageText(293));
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdDeviceChecksum), DeviceChecksumText(carried));
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdProgressText), u"100.0%");
  const SimState state = session->Sim()->State();
  EXPECT_EQ(state.firmware.RunningChecksum(), carried);
  const auto app = ApplicationImage();
  const auto flash = state.firmware.flash.Range(0x52000, 0x52000 + static_cast<std::uint32_t>(app.size()));
  EXPECT_TRUE(std::equal(app.begin(), app.end(), flash.begin()));
  // The window's link was told that the mouse would leave the bus for its restart.
  EXPECT_EQ(session->Link().ExpectReenumeration, 1);

  // Done: the cross closes the dialog.
  Click(&dlg, Inside(dlg.FindControl(kIdClose)->GetRect()));
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.Result(), IDCANCEL);
}

TEST_F(FirmwareDialogTest, MouseAlreadyHoldingTheImageGetsTheUpToDateText) {
  auto session = OpenSession({DeviceRole::Wired}, true);
  ASSERT_TRUE(session);
  session->Sim()->Access([](SimDevice& d) { d.MutableState().firmware.InstallApplication(ApplicationImage()); });
  UpdateQuestion question(true);
  CCheckFWDlg dlg(*gui, *session);
  dlg.EnsureInitialized();
  dlg.show();
  ASSERT_TRUE(PumpUntil([&] { return dlg.CheckResult().has_value(); }));
  EXPECT_EQ(dlg.CheckResult()->outcome, FirmwareOutcome::UpToDate);
  EXPECT_EQ(question.asked, 0) << "nothing to write, nothing to ask";
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdStatus), LanguageText(293));
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdProgressText), u"0%");
}

// "No" to the question: nothing is written, the dialog says so and closes.
TEST_F(FirmwareDialogTest, AnUpdateTheUserDeclinesWritesNothing) {
  auto session = OpenSession({DeviceRole::Wired}, true);
  ASSERT_TRUE(session);
  const std::uint32_t before = session->Sim()->State().firmware.RunningChecksum();
  UpdateQuestion question(false);
  CCheckFWDlg dlg(*gui, *session);
  dlg.EnsureInitialized();
  dlg.show();
  ASSERT_TRUE(PumpUntil([&] { return dlg.CheckResult().has_value(); }));
  EXPECT_EQ(question.asked, 1);
  EXPECT_EQ(dlg.CheckResult()->outcome, FirmwareOutcome::NotConfirmed);
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdStatus), LanguageText(kTextFwNotConfirmed));
  EXPECT_EQ(session->Sim()->State().firmware.RunningChecksum(), before);
  EXPECT_FALSE(dlg.Writing());
  Click(&dlg, Inside(dlg.FindControl(kIdCancel)->GetRect()));
  EXPECT_FALSE(dlg.isVisible());
}

// Each way of closing the window while the mouse is being written.
struct CloseAttempt {
  const char* name;
  void (*attempt)(CCheckFWDlg& dlg, GuiState& gui);
};

const CloseAttempt kCloseAttempts[] = {
    {"close control", [](CCheckFWDlg& d, GuiState&) { Click(&d, Inside(d.FindControl(kIdClose)->GetRect())); }},
    {"cancel button", [](CCheckFWDlg& d, GuiState&) { Click(&d, Inside(d.FindControl(kIdCancel)->GetRect())); }},
    {"escape", [](CCheckFWDlg& d, GuiState&) {
       QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
       QApplication::sendEvent(&d, &press);
     }},
    {"window close", [](CCheckFWDlg& d, GuiState&) { d.close(); }},
    {"program closing its windows", [](CCheckFWDlg&, GuiState& g) { CloseOpenPopups(g); }},
};

TEST_F(FirmwareDialogTest, ClosingIsRefusedWhileTheMouseIsWrittenAndWorksOnceThePulledCableEndedIt) {
  // Real pauses: the update takes over a minute, long enough to try every way out.
  auto session = OpenSession({DeviceRole::Wired}, false);
  ASSERT_TRUE(session);
  UpdateQuestion question(true);
  CCheckFWDlg dlg(*gui, *session);
  dlg.EnsureInitialized();
  dlg.show();
  ASSERT_TRUE(PumpUntil([&] { return dlg.Busy(); }));
  EXPECT_TRUE(FirmwareUpdateRunning());
  // The erase text arrives while the worker waits out the 3 s after the erase: the
  // window's thread is free to take it, and every attempt below, meanwhile.
  ASSERT_TRUE(PumpUntil([&] { return TextOf(dlg, CCheckFWDlg::kIdStatus) == LanguageText(299); }));

  for (const CloseAttempt& a : kCloseAttempts) {
    a.attempt(dlg, *gui);
    QTest::qWait(ScaledMs(20));
    EXPECT_TRUE(dlg.isVisible()) << a.name;
    EXPECT_TRUE(dlg.Busy()) << a.name;
  }
  EXPECT_FALSE(dlg.CheckResult().has_value());

  // The cable goes: the update ends with the cable message at its next exchange.
  session->Sim()->Unplug(DeviceRole::Wired);
  ASSERT_TRUE(PumpUntil([&] { return dlg.CheckResult().has_value(); }));
  EXPECT_EQ(dlg.CheckResult()->outcome, FirmwareOutcome::DeviceGone);
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdStatus), LanguageText(291));
  EXPECT_TRUE(dlg.isVisible());

  CloseOpenPopups(*gui);
  EXPECT_TRUE(PumpUntil([&] { return !dlg.isVisible(); }));
}

TEST_F(FirmwareDialogTest, CablePulledMidApplicationEndsWithTheCableMessageAndTheDialogCloses) {
  auto session = OpenSession({DeviceRole::Wired}, true);
  ASSERT_TRUE(session);
  // Well into the application blocks (the worker's own scan and the loader check come
  // first).
  session->Sim()->Access([](SimDevice& d) { d.Faults().unplugAtFrame = 400; });
  UpdateQuestion question(true);
  CCheckFWDlg dlg(*gui, *session);
  dlg.EnsureInitialized();
  dlg.show();
  ASSERT_TRUE(PumpUntil([&] { return dlg.CheckResult().has_value(); }));
  EXPECT_EQ(dlg.CheckResult()->outcome, FirmwareOutcome::DeviceGone);
  EXPECT_EQ(TextOf(dlg, CCheckFWDlg::kIdStatus), LanguageText(291));
  EXPECT_FALSE(dlg.CheckResult()->updateSucceeded);
  EXPECT_FALSE(session->Sim()->Present(DeviceRole::Wired));
  // No restart was announced: the window may take the unplugging for what it is.
  EXPECT_EQ(session->Link().ExpectReenumeration, 0);

  Key(&dlg, Qt::Key_Escape);
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(FirmwareDialogTest, WithoutTheCableMouseTheAttentionBoxAsksForIt) {
  auto session = OpenSession({DeviceRole::Receiver}, true);
  ASSERT_TRUE(session);
  EXPECT_FALSE(WiredMouseReady(session->Link()));
  std::u16string shown;
  QTimer::singleShot(10, [&] {
    if (auto* box = dynamic_cast<CAttentionDlg*>(QApplication::activeModalWidget())) {
      shown = box->Message();
      box->OnOK();
    }
  });
  const FirmwareDialogEnd end = RunFirmwareDialog(nullptr, *gui, *session);
  EXPECT_FALSE(end.opened);
  EXPECT_FALSE(end.result);
  EXPECT_EQ(shown, LanguageText(291));
}

}  // namespace
}  // namespace corvane::testing
