#pragma once
// Screen readers and the skinned windows. The controls are drawn by their dialog, so the
// toolkit knows of none of them: each dialog gets an accessible interface whose children
// are its controls (role, name, value, states and the press, toggle or step actions), and
// each popup one whose children are its items. Qt's bridge hands the tree to AT-SPI on
// Linux.
#include <string>

namespace corvane {

class CControlBase;
class CDlgBase;

enum class ControlRole;

// The role's name as screen readers say it ("check box", "slider", ...).
const char* ControlRoleName(ControlRole role);

// The name a screen reader says for control: the owner's, or the caption of the label
// the owner named, or its own caption, or the caption beside or above it.
std::u16string SpokenName(const CDlgBase& dlg, const CControlBase& control);

// Makes the skinned dialogs and popups known to Qt's accessibility; once, after the
// application object exists.
void InstallSkinAccessibility();

// The edit fields of a dialog without a name take the caption beside or above them.
void NameFieldsAfterCaptions(CDlgBase& dlg);

// Screen readers hear that the focus is on control, or that its value or state changed.
void AnnounceFocus(CDlgBase& dlg, CControlBase& control);
void AnnounceChange(CDlgBase& dlg, CControlBase& control);

}  // namespace corvane
