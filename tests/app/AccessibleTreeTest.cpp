// What a screen reader is given of the main window, read through Qt's accessibility
// interfaces in-process: every control a user can see has its role and a name in both
// languages, and acting on a check box or slider through them is the same as the mouse.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "MainWindowCommandsFixture.h"
#include "app/CCorvaneDlgControlAccess.h"
#include "app/CCorvaneDlgLayout.h"
#include "app/CCorvaneDlgSections.h"
#include "skin/CCheckButton.h"
#include "skin/CSliderControl.h"
#include "gallery/Gallery.h"
#include "support/ApplyCliHelpers.h"

namespace corvane::testing {
namespace {

using namespace mainwnd;

class AccessibleTreeTest : public MainWindowCommandsTest {
 protected:
  void OpenIn(const char16_t* language) {
    data.PutText("config/LanSetting.ini", std::u16string(u"[ChangeLanguage]\nLanguage=") + language + u"\n");
    Open();
  }
  QAccessibleInterface* Tree() { return QAccessible::queryAccessibleInterface(dlg.get()); }
  // The interface of control id among the window's children.
  QAccessibleInterface* Of(unsigned id) {
    QAccessibleInterface* tree = Tree();
    const CRect r = Control(id)->GetRect();
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* c = tree->child(i);
      if (c && c->rect() == QRect(dlg->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())) &&
          c->role() != QAccessible::StaticText && !c->state().invisible)
        return c;
    }
    return nullptr;
  }
};

TEST_F(AccessibleTreeTest, EveryShownControlHasItsRoleAndANameInBothLanguages) {
  for (const char16_t* language : {u"EN", u"CN"}) {
    SCOPED_TRACE(QString::fromStdU16String(language).toStdString());
    if (dlg) dlg->Shutdown();
    OpenIn(language);
    for (int section = -1; section < kSectionCount; ++section) {
      if (section >= 0) {
        SectionStates open{};
        open[static_cast<std::size_t>(section)] = true;
        ApplySectionStates(*dlg, open);
      }
      QAccessibleInterface* tree = Tree();
      ASSERT_NE(tree, nullptr);
      int seen = 0;
      for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* c = tree->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(tree->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), tree);
        if (c->state().invisible) continue;
        ++seen;
        EXPECT_NE(c->role(), QAccessible::Client);
        EXPECT_FALSE(c->text(QAccessible::Name).isEmpty()) << "role " << c->role() << " at " << c->rect().x() << ","
                                                            << c->rect().y();
      }
      // Every control the window shows is there, but the decorations.
      int shown = 0;
      for (CControlBase* c : dlg->Controls()) shown += c->Visible() && c->Shown() && !c->Decorative() ? 1 : 0;
      EXPECT_EQ(seen, shown);
    }
  }
}

TEST_F(AccessibleTreeTest, StatesAndValuesFollowTheControls) {
  OpenIn(u"EN");
  SectionStates open{};
  open[static_cast<std::size_t>(*SectionOfHeader(kHeaderDebounce))] = true;
  open[static_cast<std::size_t>(*SectionOfHeader(kHeaderSensor))] = true;
  ApplySectionStates(*dlg, open);
  QAccessibleInterface* snap = Of(kAngleSnap);
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->role(), QAccessible::CheckBox);
  EXPECT_EQ(snap->text(QAccessible::Name), QString::fromStdU16String(Text(286)));
  EXPECT_TRUE(snap->state().checkable);
  EXPECT_EQ(snap->state().checked, Checked(*dlg, kAngleSnap));

  QAccessibleInterface* debounce = Of(kDebounceSlider);
  ASSERT_NE(debounce, nullptr);
  EXPECT_EQ(debounce->role(), QAccessible::Slider);
  ASSERT_NE(debounce->valueInterface(), nullptr);
  EXPECT_EQ(debounce->valueInterface()->maximumValue().toInt(), 30);
  EXPECT_EQ(debounce->text(QAccessible::Value),
            QString::number(debounce->valueInterface()->currentValue().toInt()) + "ms");

  // A closed section's controls are there, marked invisible.
  QAccessibleInterface* pointer = nullptr;
  for (int i = 0; i < Tree()->childCount(); ++i)
    if (Tree()->child(i)->text(QAccessible::Name) == QString::fromStdU16String(Text(270))) pointer = Tree()->child(i);
  ASSERT_NE(pointer, nullptr);
  EXPECT_TRUE(pointer->state().invisible);

  QAccessibleInterface* header = Of(kHeaderSensor);
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->state().expandable);
  EXPECT_TRUE(header->state().expanded);
}

// Toggling a check box and moving a slider through the interfaces sends what corvanectl
// set sends for the same values, as the mouse does (tests/app/SettingRowsTest.cpp).
TEST_F(AccessibleTreeTest, ActionsSendWhatTheMouseSends) {
  struct Case {
    unsigned header, id;
    const char* set;
    std::function<void(QAccessibleInterface*)> act;
  };
  const Case cases[] = {
      {kHeaderSensor, kAngleSnap, "sensor.anglesnap=1",
       [](QAccessibleInterface* c) { c->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); }},
      {kHeaderDebounce, kDebounceSlider, "debounce=8",
       [](QAccessibleInterface* c) { c->valueInterface()->setCurrentValue(8); }},
      {kHeaderPointer, kPointerSpeed, "pointer.speed=10",
       [](QAccessibleInterface* c) { c->actionInterface()->doAction(QAccessibleActionInterface::increaseAction()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    if (dlg) dlg->Shutdown();
    std::filesystem::remove_all(data.Path("config"));
    std::filesystem::remove(data.Path("gui-trace.txt"));
    ResetTraceCount();
    OpenIn(u"EN");
    SectionStates open{};
    open[static_cast<std::size_t>(*SectionOfHeader(c.header))] = true;
    ApplySectionStates(*dlg, open);
    NewFrames();
    QAccessibleInterface* control = Of(c.id);
    ASSERT_NE(control, nullptr);
    c.act(control);
    RunApply();
    const auto gui = NewFrames();
    TempDataFolder cliFolder;
    const auto cli = RunOnSimulatedMouse(cliFolder, {"set", c.set});
    ASSERT_EQ(cli.run.status, 0) << cli.run.err;
    EXPECT_EQ(gui, cli.frames);
    EXPECT_FALSE(gui.empty() && c.id != kPointerSpeed);
  }
}

// Every window and popup of the gallery, in both languages: each control a user can see,
// but the decorations and empty captions, has a name to be read.
TEST(AccessibleNames, EveryWindowOfTheGalleryNamesWhatItShows) {
  TempDataFolder out;
  ASSERT_GT(RenderGallery(out.Root()), 0);
  int windows = 0, named = 0;
  for (const QString& file : QDir(QString::fromStdString(out.Root().string())).entryList({"*-scale1-*.json"})) {
    QFile f(QString::fromStdString(out.Path(file.toStdString()).string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ++windows;
    for (const QJsonValue v : QJsonDocument::fromJson(f.readAll()).object()["controls"].toArray()) {
      const QJsonObject c = v.toObject();
      if (!c["visible"].toBool() || c["decorative"].toBool()) continue;
      if (c["role"].toString() == "label" && c["caption"].toString().isEmpty()) continue;
      EXPECT_FALSE(c["name"].toString().isEmpty()) << file.toStdString() << ": " << c["class"].toString().toStdString()
                                                   << " " << c["id"].toInt();
      ++named;
    }
  }
  EXPECT_GT(windows, 50);
  EXPECT_GT(named, 1000);
}

}  // namespace
}  // namespace corvane::testing
