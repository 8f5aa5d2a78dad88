#pragma once
// The number fields take digits; a typed character that is not one is warned about. A key
// pressed with Ctrl, Alt or Meta is an editing shortcut (select all, copy, paste, undo) and
// types nothing, whatever control character Qt gives as its text.
#include <QKeyEvent>

namespace corvane {

inline bool TypesNonDigit(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = e.text();
  return text.size() == 1 && text[0].isPrint() && !(text[0] >= u'0' && text[0] <= u'9');
}

}  // namespace corvane
