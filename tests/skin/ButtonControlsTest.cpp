// Radio groups, DPI level masks, the combo button's entry counter, the power dial's
// sectors and the link button, driven by real mouse events.
#include <gtest/gtest.h>

#include "skin/CCheckButton.h"
#include "skin/CComboButton.h"
#include "skin/CDPIRadioButton.h"
#include "skin/CLinkButton.h"
#include "skin/CPowerManageButton.h"
#include "skin/CRadioButton.h"
#include "skin/DrawTextW.h"
#include "support/SkinTestSupport.h"

namespace corvane::testing {
namespace {

// Fixture with a shown dialog and its gui state; the button tests add their controls to it.
class ButtonsTest : public ShownDialogTest {};

// SelectRadio clears the group mask and then sets the bit, leaving other groups alone. Trace for
// the first case: 0x002802A0 & ~0x7F = 0x00280280, then | 0x2 = 0x00280282. An empty RadioBit has
// a negative bit, so nothing changes and RadioOn reports false.
TEST(RadioSelectionTest, SelectingClearsOnlyItsOwnGroup) {
  struct Case {
    std::uint32_t before;
    RadioBit bit;
    std::uint32_t after;
  };
  const Case cases[] = {
      {0x002802A0, {1, 0x7F}, 0x00280282},  // bit 5 -> bit 1 of a seven-bit group
      {0x002802A0, {8, 0x180}, 0x00280320},
      {0x002802A0, {10, 0x600}, 0x002804A0},
      {0x002802A0, {12, 0x1800}, 0x002812A0},  // a group that had nothing chosen
      {0x002802A0, {14, 0xE000}, 0x002842A0},
      {0x002802A0, {16, 0xF0000}, 0x002102A0},
      {0x002802A0, {20, 0x300000}, 0x001802A0},
      {0x002802A0, {}, 0x002802A0},  // no bit: nothing changes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SelectRadio(c.before, c.bit), c.after) << c.bit.bit;
    EXPECT_EQ(RadioOn(c.after, c.bit), c.bit.bit >= 0) << c.bit.bit;
  }
}

// The click works on gui->RadioSelection. The bits outside 0x7F must keep the value they started
// with.
TEST_F(ButtonsTest, RadioClickSelectsInItsGroupAndNotifies) {
  auto* r = dlg->AddControl(0, std::make_unique<CRadioButton>(dlg.get(), 3035, CRect{10, 10, 30, 30}, u"",
                                                                RadioBit{1, 0x7F}));
  Click(dlg.get(), {15, 15});
  EXPECT_EQ(gui->RadioSelection & 0x7F, 0b0000010u);
  EXPECT_EQ(gui->RadioSelection & ~0x7Fu, 0x002802A0u & ~0x7Fu);
  EXPECT_TRUE(r->Selected());
  EXPECT_EQ(dlg->For(3035).size(), 2u);
}

// Level k replaces the low eight bits with levels 0 to k set and keeps the bits above. For
// example, 0x1234FF at level 1 gives 0x123403.
TEST(DpiRadioMaskTest, LevelKSelectsLevelsZeroToK) {
  struct Case {
    std::uint32_t before;
    int level;
    std::uint32_t after;
  };
  const Case cases[] = {{2, 3, 0x0F}, {0x0F, 0, 0x01}, {0, 7, 0xFF}, {0x1234FF, 1, 0x123403}};
  for (const auto& c : cases) EXPECT_EQ(SelectDpiLevels(c.before, c.level), c.after) << c.level;
}

TEST_F(ButtonsTest, DpiRadioClicksSetTheLevelMask) {
  // Eight level buttons, each 35 wide with a step of 40, so x = 135 falls inside level 3's span of
  // 130 to 165.
  for (int k = 0; k < 8; ++k)
    dlg->AddControl(0, std::make_unique<CDPIRadioButton>(dlg.get(), kDpiRadioFirstId + k,
                                                         CRect{10 + 40 * k, 10, 45 + 40 * k, 40}, u""));
  Click(dlg.get(), {10 + 120 + 5, 20});  // level 3
  EXPECT_EQ(gui->DpiRadioSelection & 0xFF, 0x0Fu);
  Click(dlg.get(), {15, 20});  // level 0
  EXPECT_EQ(gui->DpiRadioSelection & 0xFF, 0x01u);
}

TEST_F(ButtonsTest, CheckButtonClickTogglesBeforeNotifying) {
  auto* c = dlg->AddControl(0, std::make_unique<CCheckButton>(dlg.get(), 3100, CRect{10, 10, 60, 30}, u"", DT_LEFT));
  Click(dlg.get(), {20, 20});
  EXPECT_TRUE(c->Checked());
  Click(dlg.get(), {20, 20});
  EXPECT_FALSE(c->Checked());
}

// Each move over the combo sends an enter until five have gone, then stops. Leaving sends one
// leave and starts the count again, so a second pass brings the total to 10.
TEST_F(ButtonsTest, ComboButtonSendsFiveEntersThenWaitsForLeaving) {
  constexpr unsigned kNotify = 1100;
  auto* combo = dlg->AddControl(0, std::make_unique<CComboButton>(dlg.get(), kNotify, 2060, CRect{10, 10, 190, 36},
                                                                  u"", DT_CENTER, u"Left"));
  auto enters = [&] {
    int n = 0;
    for (const auto& m : dlg->For(kNotify)) n += m.lParam == kNotifyEnter && m.wParam == 2060;
    return n;
  };
  auto leaves = [&] {
    int n = 0;
    for (const auto& m : dlg->For(kNotify)) n += m.lParam == kNotifyLeave && m.wParam == 2060;
    return n;
  };
  Move(dlg.get(), {300, 200});  // outside first: the leave flag is set once
  const int leavesBefore = leaves();
  for (int i = 0; i < 8; ++i) Move(dlg.get(), {20 + i, 20});
  EXPECT_EQ(enters(), 5);
  Move(dlg.get(), {300, 200});
  EXPECT_EQ(leaves(), leavesBefore + 1);
  for (int i = 0; i < 8; ++i) Move(dlg.get(), {20 + i, 20});
  EXPECT_EQ(enters(), 10);

  // With its popup open, leaving sends nothing and the counter is not reset.
  combo->SetPopupOpen(true);
  Move(dlg.get(), {300, 200});
  EXPECT_EQ(leaves(), leavesBefore + 1);
  Move(dlg.get(), {20, 20});
  EXPECT_EQ(enters(), 10);
}

// The press goes to the combo's own id 2060 with wParam 0. The click goes to notification message
// 1100 with 2060 in wParam. Locked, the combo sends neither.
TEST_F(ButtonsTest, ComboButtonClickGoesToItsNotificationMessageUnlessLocked) {
  auto* combo = dlg->AddControl(0, std::make_unique<CComboButton>(dlg.get(), 1100, 2060, CRect{10, 10, 190, 36}, u"",
                                                                  DT_CENTER, u"Left"));
  Click(dlg.get(), {20, 20});
  EXPECT_EQ(dlg->For(2060), (std::vector<Message>{{2060, 0, kNotifyPress}}));
  EXPECT_EQ(dlg->For(1100).back(), (Message{1100, 2060, kNotifyClick}));
  combo->SetLocked(true);
  dlg->messages.clear();
  Click(dlg.get(), {20, 20});
  EXPECT_TRUE(dlg->For(2060).empty());
  for (const auto& m : dlg->For(1100)) EXPECT_NE(m.lParam, kNotifyClick);
}

TEST_F(ButtonsTest, PowerDialChoosesSectorsAndIgnoresGaps) {
  // The dial is built with id 1 but reports kPowerManageId, and its messages arrive under that id.
  auto* dial = dlg->AddControl(0, std::make_unique<CPowerManageButton>(dlg.get(), 1, CRect{0, 0, 137, 75}, u"", 0));
  EXPECT_EQ(dial->Id(), kPowerManageId);
  struct Case {
    QPoint p;
    int level;  // 0: the click changes nothing
  };
  // Levels 1 to 8 run around the arc from lower left to lower right. A click in a sector sends two
  // messages and sets the level; a click in a gap sends one message and leaves level 6.
  const Case cases[] = {
      {{10, 66}, 1}, {{20, 50}, 2}, {{35, 35}, 3}, {{60, 20}, 4},
      {{80, 20}, 5}, {{105, 35}, 6}, {{120, 50}, 7}, {{128, 66}, 8},
      {{2, 2}, 0},    // corner outside every sector
      {{70, 74}, 0},  // below the apex line
      {{135, 5}, 0},
  };
  for (const auto& c : cases) {
    dial->SetLevel(6);
    dlg->messages.clear();
    Click(dlg.get(), c.p);
    EXPECT_EQ(dial->Level(), c.level ? c.level : 6) << c.p.x() << "," << c.p.y();
    EXPECT_EQ(dlg->For(kPowerManageId).size(), c.level ? 2u : 1u);
    EXPECT_NE(dial->State(), 2) << "a release in a gap leaves the dial pressed";
  }
}

// Three moves inside give a single enter and two moves outside give a single leave. Both go to
// kLinkButtonId, not to the id 7 the button was built with.
TEST_F(ButtonsTest, LinkButtonReportsEnteringAndLeavingOnce) {
  dlg->AddControl(0, std::make_unique<CLinkButton>(dlg.get(), 7, CRect{10, 10, 100, 30}, u"site", DT_LEFT));
  for (int i = 0; i < 3; ++i) Move(dlg.get(), {20 + i, 20});
  Move(dlg.get(), {200, 200});
  Move(dlg.get(), {210, 200});
  EXPECT_EQ(dlg->For(kLinkButtonId),
            (std::vector<Message>{{kLinkButtonId, 0, kNotifyEnter}, {kLinkButtonId, 0, kNotifyLeave}}));
}

}  // namespace
}  // namespace corvane::testing
