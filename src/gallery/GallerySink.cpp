// A window's picture in the gallery and the list of its controls beside it.
#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "skin/SkinAccessibility.h"
#include "gallery/Gallery.h"
#include "skin/CComboButton.h"
#include "skin/CDlgBase.h"

namespace corvane {

namespace {

// Demangles the type's name through the C++ ABI; if that fails (status not 0 or no result), the
// raw name is used. Only the text after the last "::" is kept, so "corvane::CComboButton" gives
// "CComboButton".
QString ClassName(const CControlBase& c) {
  const char* raw = typeid(c).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  QString name = QString::fromLatin1(status == 0 && demangled ? demangled : raw);
  std::free(demangled);
  return name.section("::", -1);
}

QString Caption(const CControlBase& c) {
  // A combo button reports its ValueText as its caption; other controls report GetText.
  if (const auto* combo = dynamic_cast<const CComboButton*>(&c)) return QString::fromStdU16String(combo->ValueText());
  return QString::fromStdU16String(c.GetText());
}

}  // namespace

QByteArray DescribeControls(const CDlgBase& dlg) {
  QJsonArray list;
  for (int g = 0; g < CDlgBase::kGroupCount; ++g) {
    // Group is reached through a non-const reference, hence the const_cast; empty slots in a group
    // are skipped.
    for (const auto& c : const_cast<CDlgBase&>(dlg).Group(g)) {
      if (!c) continue;
      const CRect r = c->GetRect();
      // A control counts as visible only when both Visible and Shown hold.
      list.append(QJsonObject{{"id", static_cast<int>(c->Id())},
                              {"class", ClassName(*c)},
                              {"rect", QJsonArray{r.left, r.top, r.right, r.bottom}},
                              {"visible", c->Visible() && c->Shown()},
                              {"enabled", !c->Disabled()},
                              {"caption", Caption(*c)},
                              {"role", QString::fromLatin1(ControlRoleName(c->Role()))},
                              {"name", QString::fromStdU16String(SpokenName(dlg, *c))},
                              {"decorative", c->Decorative()}});
    }
  }
  QJsonObject doc{{"width", dlg.width()}, {"height", dlg.height()}, {"controls", list}};
  return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

// Writes the picture with its control list; focus pictures follow only when focusShots is set.
void GallerySink::Window(const QString& name, CDlgBase& dlg) const {
  dlg.EnsureInitialized();
  Write(name, dlg.grab().toImage(), DescribeControls(dlg));
  if (!focusShots) return;
  // The first control Tab reaches (an edit field first is passed over), then the window
  // as it was.
  for (std::size_t tries = 0; tries < dlg.Controls().size() && !dlg.FocusControl(); ++tries)
    if (!dlg.MoveFocus(true)) break;
  if (!dlg.FocusControl()) return;
  // Written with an empty description; the focus is then cleared so the window is left unfocused,
  // as before.
  Write(name + "-focus", dlg.grab().toImage(), {});
  dlg.SetFocusControl(nullptr);
}

}  // namespace corvane
