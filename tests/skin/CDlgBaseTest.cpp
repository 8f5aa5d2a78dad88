// Mouse routing of the skinned window, with real mouse events.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QTest>
#include <QTimer>

#include <functional>

#include "skin/CColorSelectCheckButton.h"
#include "skin/CImageButton.h"
#include "skin/CStaticText.h"
#include "skin/CTabControl.h"
#include "skin/DrawTextW.h"
#include "support/SkinTestSupport.h"
#include "support/TempDataFolder.h"
#include "support/TestTime.h"

namespace corvane::testing {
namespace {

class DlgBaseTest : public ShownDialogTest {
 protected:
  // Builds an image button with normal and hover pictures, moves it into the dialog's group and
  // returns the raw pointer for the checks.
  CImageButton* AddButton(unsigned id, CRect r, int group = 0) {
    auto b = std::make_unique<CImageButton>(dlg.get(), id, r, u"OK", DT_CENTER);
    b->LoadNormalImage(u"skins\\button2_nr.png");
    b->LoadHoverImage(u"skins\\button2_ov.png");
    return dlg->AddControl(group, std::move(b));
  }
};

// The press carries wParam 0 and the click carries the button's id. After the release the button
// is in state 1 with the pointer still over it, so it stays the hover control.
TEST_F(DlgBaseTest, ClickSendsPressThenClickWithItsId) {
  CImageButton* b = AddButton(2010, {10, 10, 80, 30});
  Click(dlg.get(), {20, 20});
  EXPECT_EQ(dlg->For(2010), (std::vector<Message>{{2010, 0, kNotifyPress}, {2010, 2010, kNotifyClick}}));
  EXPECT_EQ(b->State(), 1);
  EXPECT_EQ(dlg->HoverControl(), b);
  EXPECT_EQ(dlg->LastMousePosition(), QPoint(20, 20));
}

// State 2 is pressed. A release outside the button sends no click, and it clears the hover, the
// last position (to -1, -1) and the pressed rectangle.
TEST_F(DlgBaseTest, PressDragOffAndReleaseOutsideIsNoClick) {
  CImageButton* b = AddButton(2010, {10, 10, 80, 30});
  Move(dlg.get(), {20, 20});
  Press(dlg.get(), {20, 20});
  EXPECT_EQ(b->State(), 2);
  Move(dlg.get(), {200, 200}, Qt::LeftButton);
  EXPECT_EQ(b->State(), 2) << "moving off a pressed control does not un-press it";
  EXPECT_EQ(dlg->HoverControl(), b) << "hover and press stay while the button is held";
  Release(dlg.get(), {200, 200});
  EXPECT_EQ(b->State(), 0);
  EXPECT_TRUE(dlg->For(2010) == (std::vector<Message>{{2010, 0, kNotifyPress}}));
  EXPECT_EQ(dlg->HoverControl(), nullptr);
  EXPECT_EQ(dlg->LastMousePosition(), QPoint(-1, -1));
  EXPECT_EQ(dlg->PressedRect(), kNoRect);
}

// A disabled button sends no message at all, not even the press.
TEST_F(DlgBaseTest, DisabledControlKeepsStateZeroAndSendsNothing) {
  CImageButton* b = AddButton(2010, {10, 10, 80, 30});
  b->SetDisabled(true);
  Click(dlg.get(), {20, 20});
  EXPECT_EQ(b->State(), 0);
  EXPECT_TRUE(dlg->messages.empty());
}

// Both buttons cover (60, 20); the one added second, in group 3, takes the hover.
TEST_F(DlgBaseTest, LaterOverlappingControlWinsHover) {
  AddButton(2010, {10, 10, 80, 30});
  CImageButton* later = AddButton(2011, {50, 10, 120, 30}, 3);
  Move(dlg.get(), {60, 20});
  EXPECT_EQ(dlg->HoverControl(), later);
}

TEST_F(DlgBaseTest, NonInteractiveOrHiddenControlsAreNeverHovered) {
  CImageButton* quiet = AddButton(2010, {10, 10, 80, 30});
  quiet->SetInteractive(false);
  CImageButton* hidden = AddButton(2011, {10, 40, 80, 60});
  hidden->SetShow(false);
  Click(dlg.get(), {20, 20});
  Click(dlg.get(), {20, 50});
  EXPECT_EQ(dlg->HoverControl(), nullptr);
  EXPECT_TRUE(dlg->messages.empty());
}

// Dragging from a control leaves the window where it was. From the background, a one-pixel move
// starts no drag, while a move of (30, 10) drags the window by exactly that amount and ends the
// drag on release.
TEST_F(DlgBaseTest, PressOnBackgroundMovesTheWindowButOnAControlDoesNot) {
  AddButton(2010, {10, 10, 80, 30});
  const QPoint start = dlg->pos();
  Move(dlg.get(), {20, 20});
  Press(dlg.get(), {20, 20});
  Move(dlg.get(), {40, 40}, Qt::LeftButton);
  Release(dlg.get(), {40, 40});
  EXPECT_EQ(dlg->pos(), start);

  // A plain click on the background moves nothing, and starts no move that a later
  // click would have to end.
  Move(dlg.get(), {200, 200});
  Press(dlg.get(), {200, 200});
  EXPECT_FALSE(dlg->WindowDragging());
  Move(dlg.get(), {201, 200}, Qt::LeftButton);
  EXPECT_FALSE(dlg->WindowDragging()) << "within the drag distance";
  Release(dlg.get(), {201, 200});
  EXPECT_EQ(dlg->pos(), start);

  Press(dlg.get(), {200, 200});
  Move(dlg.get(), {230, 210}, Qt::LeftButton);
  EXPECT_TRUE(dlg->WindowDragging());
  Release(dlg.get(), {230, 210});
  EXPECT_EQ(dlg->pos(), start + QPoint(30, 10));
  EXPECT_FALSE(dlg->WindowDragging());
}

// A right click reports RightUp with the tab's id in wParam and leaves ProfileTabIndex at 4. Only
// the left click after it changes the index.
TEST_F(DlgBaseTest, RightClickOnProfileTabReportsItsIdAndKeepsTheTab) {
  gui->ProfileTabIndex = 4;
  dlg->AddControl(0, std::make_unique<CTabControl>(dlg.get(), 2050, CRect{10, 10, 100, 40}, u"P2", DT_CENTER));
  Click(dlg.get(), {20, 20}, Qt::RightButton);
  EXPECT_EQ(dlg->For(2050), (std::vector<Message>{{2050, 2050, kNotifyRightUp}}));
  EXPECT_EQ(gui->ProfileTabIndex, 4);
  Click(dlg.get(), {20, 20});
  EXPECT_EQ(gui->ProfileTabIndex, 1);
}

TEST_F(DlgBaseTest, DoubleClickReachesTheHoverControl) {
  dlg->AddControl(0, std::make_unique<CColorSelectCheckButton>(dlg.get(), 3300, CRect{10, 10, 40, 40}, u"", CRect{}));
  Move(dlg.get(), {20, 20});
  DoubleClick(dlg.get(), {20, 20});
  // Down, up, double click, up: the double click arrives between two ordinary clicks.
  EXPECT_EQ(dlg->For(3300), (std::vector<Message>{{3300, 0, kNotifyPress},
                                                  {3300, 0, kNotifyClick},
                                                  {3300, 0, kNotifyDoubleClick},
                                                  {3300, 0, kNotifyClick}}));
}

// A control whose report opens a dialog: the dialog's own loop takes the pointer (the
// window hears it leave) before the control returns. The window must not use what it
// knew of the pointer before, and the first click once the dialog has closed, with the
// pointer still where it was, must reach the control under it.
TEST_F(DlgBaseTest, ControlThatOpensADialogLeavesTheRoutingWhole) {
  struct Case {
    const char* name;
    unsigned id;
    LPARAM opensOn;
    // act performs the gesture; opensOn is the message that opens the nested dialog in this case.
    std::function<void(QWidget*, QPoint)> act;
    LPARAM clickCode;
  };
  const Case cases[] = {
      {"double click on a colour slot", 3300, kNotifyDoubleClick, [](QWidget* w, QPoint p) { DoubleClick(w, p); },
       kNotifyClick},
      {"right click on a tab", 2050, kNotifyRightUp, [](QWidget* w, QPoint p) { Click(w, p, Qt::RightButton); },
       kNotifyClick},
      {"click on a button", 2010, kNotifyClick, [](QWidget* w, QPoint p) { Click(w, p); }, kNotifyClick},
  };
  dlg->AddControl(0, std::make_unique<CColorSelectCheckButton>(dlg.get(), 3300, CRect{10, 10, 40, 40}, u"", CRect{}));
  dlg->AddControl(0, std::make_unique<CTabControl>(dlg.get(), 2050, CRect{60, 10, 120, 40}, u"P2", DT_CENTER));
  AddButton(2010, {140, 10, 200, 40});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CRect r = dlg->FindControl(c.id)->GetRect();
    // A point inside the control, used both for the gesture and for the click once the dialog has
    // closed.
    const QPoint p = Inside(r);
    bool opened = false;
    // On the opening message, and only the first time it arrives, a nested modal dialog is run
    // from inside the outer window's message handling.
    dlg->onMessage = [&](const Message& m) {
      if (m.msg != c.id || m.lParam != c.opensOn || opened) return;
      opened = true;
      TestDialog nested(*gui, 100, 100);
      // The zero-delay timer fires inside the nested dialog's event loop: it tells the outer
      // window the pointer has left, then closes the nested dialog with OK.
      QTimer::singleShot(0, &nested, [&] {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dlg.get(), &leave);
        nested.OnOK();
      });
      EXPECT_EQ(nested.DoModal(), IDOK);
    };
    Move(dlg.get(), p);
    c.act(dlg.get(), p);
    EXPECT_TRUE(opened);
    dlg->onMessage = {};
    dlg->messages.clear();
    // A press and release with no move first, so the window must find the control from the
    // position alone, without a fresh hover.
    Press(dlg.get(), p);
    Release(dlg.get(), p);
    EXPECT_EQ(dlg->For(c.id).size(), 2u) << "press and click";
    if (!dlg->For(c.id).empty()) {
      EXPECT_EQ(dlg->For(c.id).back().lParam, c.clickCode);
    }
    // Off the controls, so the next case starts from no hover.
    Move(dlg.get(), {300, 200});
  }
}

// The controls sit in groups 0, 7 and 2, and lookup finds each by id; an unknown id gives null.
// The static text sends nothing when clicked.
TEST_F(DlgBaseTest, FindControlWalksAllGroupsAndStaticsNeverReact) {
  AddButton(2010, {10, 10, 80, 30}, 0);
  CImageButton* paged = AddButton(2040, {10, 40, 80, 60}, 7);
  auto* text = dlg->AddControl(2, std::make_unique<CStaticText>(dlg.get(), 2012, CRect{100, 10, 200, 30}, u"T",
                                                                kTextGrey, DT_LEFT));
  EXPECT_EQ(dlg->FindControl(2040), paged);
  EXPECT_EQ(dlg->FindControl(2012), text);
  EXPECT_EQ(dlg->FindControl(9999), nullptr);
  Click(dlg.get(), {120, 20});
  EXPECT_TRUE(dlg->For(2012).empty());
}

TEST_F(DlgBaseTest, TimersFireByIdUntilKilled) {
  // Timer 50 ticks every 5 ms, and each tick appends its id to dlg->timers. Once killed, it is no
  // longer active.
  dlg->SetTimer(50, 5);
  ASSERT_TRUE(PumpUntil([&] { return dlg->timers.size() >= 2; }));
  dlg->KillTimer(50);
  EXPECT_FALSE(dlg->TimerActive(50));
  EXPECT_EQ(dlg->timers.front(), 50);
}

// A resting timer stays active but does not tick; woken, it ticks again.
TEST_F(DlgBaseTest, RestingTimerStaysActiveWithoutTicking) {
  // Rested before it is set, so the timer starts out silent yet active.
  dlg->RestTimer(60, true);
  dlg->SetTimer(60, 5);
  EXPECT_TRUE(dlg->TimerActive(60));
  QTest::qWait(ScaledMs(50));
  EXPECT_TRUE(dlg->timers.empty());
  dlg->RestTimer(60, false);
  ASSERT_TRUE(PumpUntil([&] { return dlg->timers.size() >= 2; }));
  dlg->RestTimer(60, true);
  dlg->timers.clear();
  QTest::qWait(ScaledMs(50));
  EXPECT_TRUE(dlg->timers.empty());
  EXPECT_TRUE(dlg->TimerActive(60));
  dlg->KillTimer(60);
  EXPECT_FALSE(dlg->TimerActive(60));
}

// Woken, a timer's next tick comes where it would have come had it never rested.
TEST(DialogTimerTest, NextTickKeepsThePhaseOfTheStart) {
  using std::chrono::milliseconds;
  struct Case {
    long since;
    int period, next;
  };
  // The next tick is period - since % period, with a full period when that remainder is 0. For
  // example, 12345 % 100 = 45 gives 55 and 250 gives 50. A negative time gives a full period and a
  // zero period gives 0.
  const Case cases[] = {{0, 100, 100}, {1, 100, 99}, {99, 100, 1}, {100, 100, 100}, {250, 100, 50},
                        {12345, 100, 55}, {-5, 100, 100}, {7, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(MsToNextTick(milliseconds(c.since), c.period), c.next) << c.since << " " << c.period;
}

// The top row is (30, 40, 50) and the bottom row is (10, 20, 30). Four pixels of each average to
// (20, 30, 40).
TEST_F(DlgBaseTest, BackgroundColourIsTheBitmapAverage) {
  QImage img(4, 2, QImage::Format_RGB32);
  img.fill(QColor(10, 20, 30));
  for (int x = 0; x < 4; ++x) img.setPixelColor(x, 0, QColor(30, 40, 50));
  dlg->SetBackground(img);
  EXPECT_EQ(dlg->BackgroundColor(), RGB(20, 30, 40));
}

// A background file is decoded off the window's thread and taken in where it is first
// needed: its size at once, the colour and the picture when asked for.
TEST_F(DlgBaseTest, BackgroundFileIsTakenInWhereFirstNeeded) {
  QImage img(4, 2, QImage::Format_RGB32);
  img.fill(QColor(10, 20, 30));
  for (int x = 0; x < 4; ++x) img.setPixelColor(x, 0, QColor(30, 40, 50));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  std::string damaged = png.toStdString();
  // Every byte from just after the IDAT tag to 16 bytes before the end is inverted, so the header
  // and size still read but the pixel data does not decode.
  for (std::size_t i = damaged.find("IDAT") + 4; i < damaged.size() - 16; ++i) damaged[i] = static_cast<char>(~damaged[i]);
  struct Case {
    const char* name;
    std::string bytes;
    bool holdsPicture;
    COLORREF color;
    QSize size;
  };
  const Case cases[] = {
      {"picture.png", png.toStdString(), true, RGB(20, 30, 40), QSize(4, 2)},
      {"garbage.png", "not a picture", false, CDlgBase::kDefaultBackgroundColor, QSize(100, 100)},
      {"damaged.png", damaged, true, CDlgBase::kDefaultBackgroundColor, QSize(100, 100)},
  };
  TempDataFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDialog fresh(*gui);
    folder.PutBytes(c.name, c.bytes);
    // For the damaged file, the size asked for first is the header's 4 x 2. Once the colour is
    // asked for and the pixels fail to decode, the colour is the default and the size becomes the
    // case's 100 x 100, so the order of the three checks matters.
    EXPECT_EQ(fresh.LoadBackground(folder.Path(c.name)), c.holdsPicture);
    if (c.holdsPicture) {
      EXPECT_EQ(fresh.BackgroundSize(), QSize(4, 2));
    }
    EXPECT_EQ(fresh.BackgroundColor(), c.color);
    EXPECT_EQ(fresh.BackgroundSize(), c.size);
  }
  // What the window sets after the load wins, as it did when the load was immediate.
  TestDialog later(*gui);
  ASSERT_TRUE(later.LoadBackground(folder.Path("picture.png")));
  later.SetBackgroundColor(RGB(1, 2, 3));
  // grab() renders the window, which is where the picture would be taken in; the colour set after
  // the load must still hold.
  later.grab();
  EXPECT_EQ(later.BackgroundColor(), RGB(1, 2, 3));
}

}  // namespace
}  // namespace corvane::testing
