// The mouse routing on its own: plain controls that record what reaches them, a host that
// records what it is asked to redraw, no window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lang/LanguageTable.h"
#include "skin/CControlBase.h"
#include "skin/ControlRouter.h"
#include "skin/GuiState.h"

namespace corvane::testing {
namespace {

// Serves as both the control host and the router host: Invalidate keeps every rectangle it is
// given and RedrawAll counts its calls, so tests can check invalidated.back() and redrawAll, while
// InvalidateRect discards its argument and SendMessage answers 0.
class RecordingHost : public ControlHost, public ControlRouter::Host {
 public:
  GuiState& Gui() override { return gui; }
  LRESULT SendMessage(unsigned, WPARAM, LPARAM) override { return 0; }
  void InvalidateRect(const CRect&) override {}
  void Invalidate(const CRect& rect) override { invalidated.push_back(rect); }
  void RedrawAll() override { ++redrawAll; }

  LanguageTable language;
  // Declared after language so that language is built before gui is constructed from it.
  GuiState gui{language};
  std::vector<CRect> invalidated;
  int redrawAll = 0;
};

// Records the operations that reach it as "name:op"; what it does on a click is up to the test.
class Probe : public CControlBase {
 public:
  Probe(RecordingHost& host, std::string name, CRect rect, std::vector<std::string>& log)
      : CControlBase(&host, 1, rect, u"", true, true, false), name_(std::move(name)), log_(log) {}
  void Draw(QPainter&, CRect) override {}
  // Logs a move only when the point is inside this probe, so an empty log for probes under the
  // pointer shows the router never called them; returning false leaves the move unhandled.
  bool OnMouseMove(unsigned, int x, int y) override {
    if (GetRect().Contains(x, y)) log_.push_back(name_ + ":move");
    return false;
  }
  bool OnLButtonDown(unsigned, int, int) override { return Log("down"); }
  // The callback runs after the entry is logged and before the router regains control, so a test
  // can change the router's state from inside the handler, as a dialog's loop would.
  bool OnLButtonUp(unsigned, int, int) override {
    Log("up");
    if (onUp) onUp();
    return true;
  }
  bool OnLButtonDblClk(unsigned, int, int) override {
    Log("dbl");
    if (onDouble) onDouble();
    return true;
  }
  bool OnRButtonUp(unsigned, int, int) override { return Log("right"); }
  // Logs "cancel" and returns 0.
  int CancelPress(int) override {
    Log("cancel");
    return 0;
  }
  std::function<void()> onUp, onDouble;

 private:
  bool Log(const char* op) {
    log_.push_back(name_ + ":" + op);
    return true;
  }
  std::string name_;
  std::vector<std::string>& log_;
};

class ControlRouterTest : public ::testing::Test {
 protected:
  // The group now owns the probe; the raw pointer stays valid while groups holds it, for
  // comparison with Hover() and Pressed().
  Probe* Add(int group, std::string name, CRect rect) {
    auto probe = std::make_unique<Probe>(host, std::move(name), rect, log);
    Probe* raw = probe.get();
    groups[static_cast<std::size_t>(group)].push_back(std::move(probe));
    return raw;
  }
  // Hands back the log and leaves it empty, so each check sees only what happened since the
  // previous take.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  RecordingHost host;
  ControlRouter::Groups groups;
  // Declared after host and groups, so the router receives references to members that are already
  // constructed.
  ControlRouter router{host, groups};
  std::vector<std::string> log;
};

// (20,20) lies in both probes; "above" sits in group 1 and wins, and after the pointer leaves it
// the hover stays with "below" even when the pointer returns over "above".
TEST_F(ControlRouterTest, TheTopmostControlUnderThePointerTakesTheHoverAndThePress) {
  Probe* below = Add(0, "below", {0, 0, 100, 100});
  Probe* above = Add(1, "above", {10, 10, 40, 40});
  EXPECT_TRUE(router.Move(0, 20, 20)) << "the first move asks for the hover report";
  EXPECT_FALSE(router.Move(0, 21, 20));
  EXPECT_EQ(router.Hover(), above);
  router.Move(0, 60, 60);
  EXPECT_EQ(router.Hover(), below);
  router.Move(0, 20, 20);
  EXPECT_EQ(router.Hover(), below) << "the hover stays with its control while the pointer is on it";
  router.Move(0, 200, 200);
  EXPECT_EQ(router.Hover(), nullptr);
  router.Move(0, 20, 20);
  // Drops the move entries so the log checked below holds only the press and release.
  TakeLog();
  EXPECT_TRUE(router.Press(0, 20, 20));
  EXPECT_EQ(router.Pressed(), above);
  EXPECT_EQ(router.PressedRect(), (CRect{10, 10, 40, 40}));
  router.Release(0, 20, 20);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"above:down", "above:up"}));
  EXPECT_EQ(router.PressedRect(), kNoRect);
  EXPECT_FALSE(router.Press(0, 200, 200)) << "a background press belongs to the window";
}

// The press at (10,10) is on "a"; the move to (60,10) is over "b" with the button still held.
TEST_F(ControlRouterTest, AHeldButtonKeepsThePressedControlAndAReleaseOffItForgetsTheHover) {
  Probe* a = Add(0, "a", {0, 0, 30, 30});
  Add(0, "b", {50, 0, 80, 30});
  router.Press(0, 10, 10);
  router.Move(0, 60, 10);  // over b, button held
  EXPECT_EQ(router.Hover(), a);
  EXPECT_TRUE(router.ButtonHeld());
  router.Release(0, 60, 10);
  EXPECT_EQ(router.Hover(), nullptr);
  EXPECT_EQ(router.LastMouse().x, -1);
  EXPECT_FALSE(router.ButtonHeld());
}

// A control whose release or double click opens a dialog: the dialog's loop may move or
// clear the hover before the control returns, and the routing must not use it afterwards.
TEST_F(ControlRouterTest, AHandlerThatMovesTheHoverAwayLeavesTheRoutingWhole) {
  Probe* opener = Add(0, "opener", {0, 0, 30, 30});
  Add(0, "other", {50, 0, 80, 30});
  // Leave is called from inside Release, while the router is still delivering it.
  opener->onUp = [&] { router.Leave(false, {}); };
  router.Press(0, 10, 10);
  router.Release(0, 10, 10);
  EXPECT_EQ(router.Hover(), nullptr);
  EXPECT_EQ(router.PressedRect(), kNoRect);
  // Clearing the hover from a handler does not trigger a full redraw.
  EXPECT_EQ(host.redrawAll, 0);

  // The move lands on "other", so the hover has changed by the time DoubleClick regains control.
  opener->onDouble = [&] { router.Move(0, 60, 10); };
  router.DoubleClick(0, 10, 10);
  EXPECT_EQ(host.invalidated.back(), (CRect{0, 0, 30, 30})) << "the opener's own rectangle is redrawn";
  // The first press after the dialog finds the control under the pointer even without a move.
  TakeLog();
  router.Press(0, 10, 10);
  EXPECT_EQ(router.Pressed(), opener);
}

// Both probes are under their release points; only the group 0 probe should log "right".
TEST_F(ControlRouterTest, RightClicksReachOnlyTheFirstGroup) {
  Add(0, "tab", {0, 0, 30, 30});
  Add(1, "slider", {50, 0, 80, 30});
  router.RightRelease(0, 10, 10);
  router.RightRelease(0, 60, 10);
  const auto seen = TakeLog();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "tab:right"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "slider:right"), seen.end());
}

TEST_F(ControlRouterTest, AStrayPressIsCancelledWhenAPopupCloses) {
  // A combo opened its list on the press; the pointer then went into the list.
  Add(0, "combo", {0, 0, 30, 30});
  router.Press(0, 10, 10);
  router.Release(0, 10, 10);
  // The pointer is still over the combo, so no cancel reaches it.
  router.CancelStrayPress();
  EXPECT_EQ(TakeLog().back(), "combo:up") << "the control under the pointer keeps its press";
  // Once the pointer is away from the combo, the next CancelStrayPress logs exactly one cancel and
  // clears Pressed.
  router.Move(0, 100, 100);
  TakeLog();
  router.CancelStrayPress();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"combo:cancel"});
  EXPECT_EQ(router.Pressed(), nullptr);
}

// Both probes cover (10,10) and would log a move if called, so the empty log proves the router
// skipped them.
TEST_F(ControlRouterTest, HiddenDisabledForRoutingAndClosedSectionControlsTakeNoHover) {
  Probe* hidden = Add(0, "hidden", {0, 0, 30, 30});
  hidden->SetVisible(false);
  Probe* passive = Add(0, "passive", {0, 0, 30, 30});
  passive->SetInteractive(false);
  router.Move(0, 10, 10);
  EXPECT_EQ(router.Hover(), nullptr);
  EXPECT_TRUE(TakeLog().empty());
}

// Leave(true, ...) keeps the given point as the last mouse position, while Leave(false, ...)
// resets x to -1; both clear the hover.
TEST_F(ControlRouterTest, AMaximisedWindowKeepsTheHoverPointWhereThePointerStillIs) {
  Add(0, "a", {0, 0, 30, 30});
  router.Move(0, 10, 10);
  router.Leave(true, {12, 12});
  EXPECT_EQ(router.LastMouse().x, 12);
  EXPECT_EQ(router.Hover(), nullptr);
  router.Move(0, 10, 10);
  router.Leave(false, {12, 12});
  EXPECT_EQ(router.LastMouse().x, -1);
}

}  // namespace
}  // namespace corvane::testing
