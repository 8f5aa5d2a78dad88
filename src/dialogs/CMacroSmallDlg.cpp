/*
 * A base for small single-field dialogs on the common frame. AddFrameControls places the cross,
 * OK, Cancel and a title, and AddField adds one edit box whose text FieldText reads back. A click
 * on OK and Enter in the edit both call RunOk, while the cross and Cancel share OnCloseOrCancel.
 * EndOk releases the control images before closing with OK. LeadingNumber reads a number from the
 * start of a text.
 */
#include "dialogs/CMacroSmallDlg.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "lang/LanguageEntries.h"
#include "skin/DigitKeys.h"
#include "skin/GuiState.h"
#include "skin/MessageMap.h"

namespace corvane {

CMacroSmallDlg::CMacroSmallDlg(GuiState& gui, QWidget* parent)
    : CSecondaryDlg(gui, parent, kDesignWidth, kDesignHeight, u"skins\\Frame_common.bmp") {}

void CMacroSmallDlg::AddFrameControls(unsigned titleId, int titleRight, int titleEntry) {
  AddCloseButton(300, 4, 315, 19);
  AddTextButton(kIdOk, 170, 70, 235, 93, kTextOk);
  AddTextButton(kIdCancel, 240, 70, 305, 93, kTextCancel);
  AddText(titleId, 10, 3, titleRight, 21, Gui().Language.Text(titleEntry), kTextGrey, DT_LEFT);
}

void CMacroSmallDlg::AddField(const std::u16string& text) { AddEdit(11, 40, 306, 62, text); }

std::u16string CMacroSmallDlg::FieldText() const { return Edit() ? Edit()->text().toStdU16String() : u""; }

void CMacroSmallDlg::EndOk() {
  ReleaseControlImages();
  OnOK();
}

LRESULT CMacroSmallDlg::OnOk(WPARAM, LPARAM code) {
  if (code == kNotifyClick) RunOk();
  return 0;
}

LRESULT CMacroSmallDlg::OnMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
  static const MessageEntry<CMacroSmallDlg> kMessageMap[] = {
      {kIdClose, &CMacroSmallDlg::OnCloseOrCancel},
      {kIdOk, &CMacroSmallDlg::OnOk},
      {kIdCancel, &CMacroSmallDlg::OnCloseOrCancel},
  };
  LRESULT r = 0;
  DispatchMessageMap<CMacroSmallDlg>(this, kMessageMap, msg, wParam, lParam, r);
  return r;
}

// Returning true consumes the key: Enter runs RunOk, and Escape is ignored. A non-digit key still
// reaches the edit after the notice, because the function returns false.
bool CMacroSmallDlg::FilterEditKeys(QKeyEvent* e, bool digitsOnly) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    RunOk();
    return true;
  }
  if (e->key() == Qt::Key_Escape) return true;
  if (digitsOnly && TypesNonDigit(*e)) ShowAttention(kTextDigitsOnly);
  return false;
}

// Skips spaces and tabs, takes one optional sign and stops at the first non-digit. "  -42ab" gives
// -42, empty text or "abc" gives 0, and "99999999999" gives 1000000000 because of the clamp inside
// the loop.
long LeadingNumber(const std::u16string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long n = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    n = n * 10 + (text[i] - u'0');
    if (n > 1'000'000'000L) n = 1'000'000'000L;
  }
  return negative ? -n : n;
}

}  // namespace corvane
