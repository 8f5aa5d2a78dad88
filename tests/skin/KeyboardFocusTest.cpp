// The keyboard in a skinned window: the reading order Tab follows, the ring that shows the
// focus, and each kind of control acted on by keys as the mouse would act on it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "skin/CCheckButton.h"
#include "skin/CImageButton.h"
#include "skin/CRadioButton.h"
#include "skin/CSliderControl.h"
#include "skin/CStaticText.h"
#include "skin/FocusOrder.h"
#include "support/SkinTestSupport.h"
#include "support/TestTime.h"
#include "widgets/CComboLightingPopup.h"

namespace corvane::testing {
namespace {

TEST(ReadingOrder, ColumnsThenRowsThenLeftToRight) {
  // Two columns; in the first, a check box and its row mate a few pixels lower read as one
  // row, and a taller control's row takes in what starts within its upper half.
  const std::vector<FocusStop> stops = {
      {{300, 10, 400, 30}, 1},  // 0: second column, first row
      {{10, 50, 30, 70}, 0},    // 1: first column, second row, left
      {{40, 54, 200, 74}, 0},   // 2: same row, right (its top 4 px lower)
      {{10, 10, 200, 30}, 0},   // 3: first column, first row
      {{300, 5, 400, 9}, 1},    // 4: second column, above 0
      {{10, 90, 100, 150}, 0},  // 5: a tall list
      {{120, 110, 200, 130}, 0},// 6: starts within its upper half: its row
      {{120, 125, 200, 140}, 0},// 7: below the half: the next row
  };
  EXPECT_EQ(ReadingOrder(stops), (std::vector<std::size_t>{3, 1, 2, 5, 6, 7, 4, 0}));
}

class KeyboardFocusTest : public ShownDialogTest {
 protected:
  template <class T, class... A>
  T* Add(A&&... args) {
    return dlg->AddControl(0, std::make_unique<T>(dlg.get(), std::forward<A>(args)...));
  }
  CControlBase* Tab() {
    Key(dlg.get(), Qt::Key_Tab);
    return dlg->FocusControl();
  }
};

TEST_F(KeyboardFocusTest, TabVisitsWhatCanBeUsedInReadingOrderAndKeysActAsTheMouse) {
  auto* check = Add<CCheckButton>(2101u, CRect{10, 10, 26, 26}, u"", DT_LEFT);
  Add<CStaticText>(2102u, CRect{30, 8, 200, 28}, u"Caption", kTextGrey, DT_LEFT);
  auto* slider = Add<CSliderControl>(2103u, CRect{10, 40, 210, 56}, u"", 5, 8, 8);
  auto* hidden = Add<CImageButton>(2104u, CRect{10, 70, 80, 90}, u"Hidden", DT_CENTER);
  hidden->SetShow(false);
  auto* left = Add<CRadioButton>(2105u, CRect{10, 100, 26, 116}, u"", RadioBit{0, 0x3});
  auto* right = Add<CRadioButton>(2106u, CRect{100, 100, 116, 116}, u"", RadioBit{1, 0x3});
  auto* other = Add<CRadioButton>(2107u, CRect{10, 130, 26, 146}, u"", RadioBit{2, 0x4});
  gui->RadioSelection = SelectRadio(gui->RadioSelection, left->Bit());

  EXPECT_FALSE(dlg->FocusRingShown()) << "no ring until the keyboard moves the focus";
  EXPECT_EQ(Tab(), check);
  EXPECT_TRUE(dlg->FocusRingShown());
  EXPECT_EQ(Tab(), slider);
  EXPECT_EQ(Tab(), left) << "captions and hidden controls are passed";
  EXPECT_EQ(Tab(), right);
  EXPECT_EQ(Tab(), other);
  EXPECT_EQ(Tab(), check) << "round again";
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  QApplication::sendEvent(dlg.get(), &back);
  EXPECT_EQ(dlg->FocusControl(), other);

  // Space toggles the check box with the click's message (its new state).
  dlg->SetFocusControl(check);
  dlg->messages.clear();
  Key(dlg.get(), Qt::Key_Space);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(dlg->For(2101).back(), (Message{2101, 1, kNotifyClick}));

  // A slider steps by one, ten and to its ends, each reported as a click at the stop.
  dlg->SetFocusControl(slider);
  dlg->messages.clear();
  for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End})
    Key(dlg.get(), key);
  std::vector<WPARAM> stops;
  for (const Message& m : dlg->For(2103)) {
    EXPECT_EQ(m.lParam, kNotifyClick);
    stops.push_back(m.wParam);
  }
  EXPECT_EQ(stops, (std::vector<WPARAM>{1, 2, 1, 4, 0, 4}));

  // Arrows on a radio button choose the next one of its group, not of another group.
  dlg->SetFocusControl(left);
  Key(dlg.get(), Qt::Key_Right);
  EXPECT_EQ(dlg->FocusControl(), right);
  EXPECT_TRUE(right->Selected());
  EXPECT_FALSE(left->Selected());
  Key(dlg.get(), Qt::Key_Down);
  EXPECT_EQ(dlg->FocusControl(), right) << "the group ends there";
  EXPECT_FALSE(other->Selected());
}

// Enter typed into an edit field (a name being typed) is passed on to the window by the
// field; it must not press the control that had the focus before the field.
TEST_F(KeyboardFocusTest, KeysAnEditFieldPassesOnAreNotTheFocusedControls) {
  auto* check = Add<CCheckButton>(2101u, CRect{10, 10, 26, 26}, u"", DT_LEFT);
  dlg->SetFocusControl(check);
  auto* field = new QLineEdit(dlg.get());
  field->setGeometry(10, 40, 100, 20);
  field->show();
  dlg->activateWindow();
  field->setFocus();
  ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == field; }));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(check->Checked());
}

TEST_F(KeyboardFocusTest, APopupIsWalkedAndChosenFromByKeys) {
  QPointer<CWndPopup> popup = new CComboLightingPopup(*gui);
  popup->Create(dlg.get(), QRect(100, 100, 10, 10), kChoiceMessage, 2060, 0);
  Key(popup, Qt::Key_Down);
  EXPECT_EQ(popup->HotItem(), 0);
  Key(popup, Qt::Key_Down);
  Key(popup, Qt::Key_Down);
  Key(popup, Qt::Key_Up);
  EXPECT_EQ(popup->HotItem(), 1);
  Key(popup, Qt::Key_End);
  EXPECT_EQ(popup->HotItem(), static_cast<int>(popup->Items().size()) - 1);
  Key(popup, Qt::Key_Home);
  Key(popup, Qt::Key_Down);
  Key(popup, Qt::Key_Return);
  ASSERT_EQ(dlg->choices.size(), 1u);
  EXPECT_EQ(dlg->choices[0].value[0], 2) << "the second effect, as a click on it gives";
}

}  // namespace
}  // namespace corvane::testing
