/*
 * A base for framed secondary dialogs. The constructor sizes the window from the design size
 * scaled by SkinScale and loads the frame picture. Every control helper passes its coordinates
 * through Design, so subclasses lay out in unscaled design pixels. Painting draws the frame first,
 * then the controls. OnInitDialog adds the dialog to the open-popup table unless
 * SetRegisters(false) came first.
 */
#include "dialogs/CSecondaryDlg.h"

#include <QLineEdit>
#include <QPainter>

#include "dialogs/CAttentionDlg.h"
#include "lang/LanguageEntries.h"
#include "skin/CImageButton.h"
#include "skin/CStaticText.h"
#include "skin/GuiState.h"
#include "skin/SkinFiles.h"
#include "skin/SkinFonts.h"
#include "skin/SkinScaling.h"

namespace corvane {

CSecondaryDlg::CSecondaryDlg(GuiState& gui, QWidget* parent, int designWidth, int designHeight,
                             std::u16string_view frame)
    : CDlgBase(gui, parent, Scaled(gui.SkinScale, designWidth), Scaled(gui.SkinScale, designHeight)),
      designWidth_(designWidth), designHeight_(designHeight), frame_(LoadOpaqueBitmap(SkinFilePath(gui, frame))) {}

bool CSecondaryDlg::OnInitDialog() {
  CDlgBase::OnInitDialog();
  // registers_ is read only here, so SetRegisters must be called before the dialog is initialised.
  if (registers_) RegisterInOpenPopupTable();
  return true;
}

void CSecondaryDlg::DrawDialog(QPainter& dc, const CRect& client) {
  // The frame comes first so the controls paint over it.
  DrawFrame(dc, client);
  DrawControls(dc, client);
}

void CSecondaryDlg::DrawFrame(QPainter& dc, const CRect& client) {
  DrawFrameBackground(dc, client, frame_, designWidth_, designHeight_);
}

CRect CSecondaryDlg::Design(int left, int top, int right, int bottom) const {
  // Scaled with the current SkinScale and placed relative to the client rectangle.
  return ScaledRect(Gui().SkinScale, ClientRect(), left, top, right, bottom);
}

CImageButton* CSecondaryDlg::AddCloseButton(int left, int top, int right, int bottom) {
  // The empty caption leaves the close button showing only its pictures.
  auto b = std::make_unique<CImageButton>(this, kIdClose, Design(left, top, right, bottom), u"", DT_CENTER);
  b->LoadNormalImage(u"skins\\exit_nr.png");
  b->LoadHoverImage(u"skins\\exit_ov.png");
  b->SetAccessibleName(Gui().Language.Text(kTextNameClose));
  return AddControl(0, std::move(b));
}

CImageButton* CSecondaryDlg::AddTextButton(unsigned id, int left, int top, int right, int bottom, int captionEntry) {
  auto b = std::make_unique<CImageButton>(this, id, Design(left, top, right, bottom),
                                          Gui().Language.Text(captionEntry), DT_CENTER);
  b->LoadNormalImage(u"skins\\button2_nr.png");
  b->LoadHoverImage(u"skins\\button2_ov.png");
  return AddControl(0, std::move(b));
}

CStaticText* CSecondaryDlg::AddText(unsigned id, int left, int top, int right, int bottom, std::u16string text,
                                    COLORREF colour, unsigned format) {
  return AddControl(0, std::make_unique<CStaticText>(this, id, Design(left, top, right, bottom), std::move(text),
                                                     colour, format));
}

QLineEdit* CSecondaryDlg::AddEdit(int left, int top, int right, int bottom, const std::u16string& text) {
  // Each call makes a new box as a child of the dialog; edit_ keeps only the latest one.
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("edit2017"));
  edit_->setGeometry(Design(left, top, right, bottom).ToQRect());
  edit_->setFont(MakeEditFont(Gui()));
  edit_->setAlignment(Qt::AlignCenter);
  edit_->setFrame(false);
  edit_->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; border: none; }"));
  edit_->setText(QString::fromStdU16String(text));
  // The cursor starts after the last character of the given text.
  edit_->setCursorPosition(static_cast<int>(edit_->text().size()));
  edit_->setFocus();
  InstallKeyFilter(edit_);
  return edit_;
}

LRESULT CSecondaryDlg::OnCloseOrCancel(WPARAM, LPARAM code) {
  // Anything but a click is ignored and returns 0 without closing.
  if (code != kNotifyClick) return 0;
  // Control images are released before the dialog ends.
  ReleaseControlImages();
  OnCancel();
  return 0;
}

void CSecondaryDlg::ShowAttention(int entry) {
  CAttentionDlg box(Gui(), u"", Gui().Language.Text(entry), this);
  // Blocks until the box is closed; the box is destroyed on return.
  box.DoModal();
}

}  // namespace corvane
