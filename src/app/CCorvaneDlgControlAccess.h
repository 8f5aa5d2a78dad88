#pragma once
// Reading and setting the main window's controls by id: the few shapes every part of the
// window uses (a check box's state, a radio group's choice, a slider's stop, a text).
#include <string>

#include "skin/CCheckButton.h"
#include "skin/CDlgBase.h"
#include "skin/CRadioButton.h"
#include "skin/CSliderControl.h"
#include "skin/GuiState.h"

namespace corvane::mainwnd {

template <class T>
T* Find(CDlgBase& dlg, unsigned id) {
  return dynamic_cast<T*>(dlg.FindControl(id));
}
template <class T>
const T* Find(const CDlgBase& dlg, unsigned id) {
  return dynamic_cast<const T*>(dlg.FindControl(id));
}

inline bool Checked(const CDlgBase& dlg, unsigned id) {
  const auto* c = Find<CCheckButton>(dlg, id);
  return c && c->Checked();
}
inline void SetChecked(CDlgBase& dlg, unsigned id, bool on) {
  if (auto* c = Find<CCheckButton>(dlg, id)) c->SetChecked(on);
}

// The radio button's bit, as the layout gave it; none for an id that is no radio button.
inline RadioBit RadioBitOf(const CDlgBase& dlg, unsigned id) {
  const auto* c = Find<CRadioButton>(dlg, id);
  return c ? c->Bit() : RadioBit{};
}
inline bool RadioChosen(const CDlgBase& dlg, const GuiState& gui, unsigned id) {
  return RadioOn(gui.RadioSelection, RadioBitOf(dlg, id));
}
inline void ChooseRadio(const CDlgBase& dlg, GuiState& gui, unsigned id) {
  gui.RadioSelection = SelectRadio(gui.RadioSelection, RadioBitOf(dlg, id));
}

inline void SetText(CDlgBase& dlg, unsigned id, const std::u16string& text) {
  if (CControlBase* c = dlg.FindControl(id)) c->SetText(text);
}
inline void SetSlider(CDlgBase& dlg, unsigned id, long stop) {
  if (auto* c = Find<CSliderControl>(dlg, id)) c->SetCurrentStop(static_cast<int>(stop));
}

}  // namespace corvane::mainwnd
