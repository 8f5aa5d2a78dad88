/*
 * Shared machinery of the DPI value dialogs. The constructor trims the sensor's step table to the
 * usable count and copies the owner's X and Y steps. AddAxisRow builds each axis's labels, edit
 * box, track and slider. SetIndex clamps an index and mirrors it onto the slider, the hidden value
 * text and the edit box. Slider notifications, mouse moves during a drag and parsed edit text all
 * end in SetIndex, while dragged_ holds the dragged axis between press and release. RunOk parses
 * the edits, writes both indices to the owner's record and closes with OK.
 */
#include "dialogs/CDPIValueSettingDlgBase.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "base/TextUtil.h"
#include "lang/LanguageEntries.h"
#include "settings/SensorTables.h"
#include "skin/CImageButton.h"
#include "skin/CSliderControl.h"
#include "skin/CStaticImage.h"
#include "skin/CStaticText.h"
#include "skin/GuiState.h"
#include "skin/SkinFonts.h"
#include "skin/SkinScaling.h"

namespace corvane {

namespace {

constexpr COLORREF kLabelGrey = 0x00808080;
constexpr int kTitleFontHeight = 18;

}  // namespace

CDPIValueSettingDlgBase::CDPIValueSettingDlgBase(GuiState& gui, QWidget* parent, int designHeight,
                                                 std::u16string_view frame, std::span<const std::int32_t> stepTable,
                                                 int stepCount, DpiLevelSteps& level)
    : CSecondaryDlg(gui, parent, 429, designHeight, frame),
      table_(
          stepTable.first(static_cast<std::size_t>(std::clamp<int>(stepCount, 0, static_cast<int>(stepTable.size()))))),
      stepCount_(static_cast<int>(table_.size())),
      level_(level) {
  // The owner's steps are copied unchecked; AddAxisRow and SetIndex clamp them into the table
  // later.
  axes_[0].index = level.X;
  axes_[1].index = level.Y;
}

std::u16string CDPIValueSettingDlgBase::StepText(int index) const {
  // An empty table has no step to show, so every index reads "0".
  if (table_.empty()) return u"0";
  // An out-of-range index shows the nearest end. Index 7 in a 5-step table shows step 4, and -1
  // shows step 0.
  const int i = std::clamp(index, 0, stepCount_ - 1);
  // The entry is widened to long before it is multiplied by kDpiPerDisplayUnit.
  return FormatDecimal(static_cast<long>(table_[static_cast<std::size_t>(i)]) * kDpiPerDisplayUnit);
}

void CDPIValueSettingDlgBase::AddCommonControls(int okTop) {
  auto* title = AddText(kIdTitle, 20, 3, 230, 27, Gui().Language.Text(kTextDpiValueTitle), kTextWhite, DT_LEFT);
  title->SetFont(Scaled(Gui().SkinScale, kTitleFontHeight), Gui().Font.UiFontFace);
  AddCloseButton(405, 4, 420, 19);
  AddTextButton(kIdOk, 350, okTop, 419, okTop + 20, kTextOk);
  // Cancel exists but is hidden; the cross reaches the same OnCloseOrCancel handler.
  AddTextButton(kIdCancel, 240, 70, 309, 90, kTextCancel)->SetShow(false);
}

QLineEdit* CDPIValueSettingDlgBase::AddAxisEdit(unsigned id, const CRect& design, const std::u16string& text) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("edit%1").arg(id));
  edit->setGeometry(Design(design.left, design.top, design.right, design.bottom).ToQRect());
  edit->setFont(MakeEditFont(Gui()));
  edit->setAlignment(Qt::AlignCenter);
  edit->setFrame(false);
  edit->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; border: none; }"));
  edit->setText(QString::fromStdU16String(text));
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
  InstallKeyFilter(edit);
  return edit;
}

void CDPIValueSettingDlgBase::AddAxisRow(int axis, int dy, const std::u16string& prefix) {
  Axis& a = axes_[static_cast<std::size_t>(axis)];
  // With no steps the index is forced to 0, which matches the single stop the slider gets below.
  a.index = stepCount_ > 0 ? std::clamp(a.index, 0, stepCount_ - 1) : 0;
  const float s = Gui().SkinScale;
  // The end labels show the smallest and largest step and are never updated afterwards.
  AddText(kIdTitle, 0, 68 + dy, 60, 86 + dy, prefix + StepText(0), kLabelGrey, DT_RIGHT | DT_SINGLELINE);
  AddText(kIdTitle, 365, 68 + dy, 425, 86 + dy, StepText(stepCount_ - 1), kLabelGrey, DT_LEFT | DT_SINGLELINE);
  // Hidden, yet SetIndex keeps its text equal to the edit box's.
  AddText(axis == 0 ? kIdValueX : kIdValueY, 0, 90 + dy, 429, 108 + dy, StepText(a.index), kTextWhite,
          DT_CENTER | DT_SINGLELINE)
      ->SetShow(false);
  a.edit = AddAxisEdit(axis == 0 ? kIdEditX : kIdEditY, {165, 35 + dy, 265, 57 + dy}, StepText(a.index));
  auto track = std::make_unique<CStaticImage>(this, kIdTrackX, Design(69, 72 + dy, 359, 75 + dy), u"");
  track->LoadStripImage(u"skins\\Slider_bar.png");
  AddControl(0, std::move(track));
  auto slider =
      std::make_unique<CSliderControl>(this, axis == 0 ? kIdSliderX : kIdSliderY, Design(69, 67 + dy, 359, 80 + dy),
                                       u"", std::max(1, stepCount_), Scaled(s, 6), Scaled(s, 7));
  slider->LoadThumbImage(u"skins\\Slider_Circle.png");
  slider->SetCurrentStop(a.index);
  a.slider = AddControl(0, std::move(slider));
}

void CDPIValueSettingDlgBase::SetIndex(int axis, int index) {
  Axis& a = axes_[static_cast<std::size_t>(axis)];
  // Slider, value text and edit box are all rewritten from this clamped index, and the edit cursor
  // is put at the end of the new text.
  a.index = stepCount_ > 0 ? std::clamp(index, 0, stepCount_ - 1) : 0;
  const std::u16string text = StepText(a.index);
  if (a.slider) a.slider->SetCurrentStop(a.index);
  if (CControlBase* value = FindControl(axis == 0 ? kIdValueX : kIdValueY)) value->SetText(text);
  if (a.edit) {
    a.edit->setText(QString::fromStdU16String(text));
    a.edit->setCursorPosition(static_cast<int>(a.edit->text().size()));
  }
  update();
}

void CDPIValueSettingDlgBase::ParseEdit(int axis) {
  const Axis& a = axes_[static_cast<std::size_t>(axis)];
  if (!a.edit) return;
  const int step = StepOfDpi(table_, stepCount_, ParseLong(a.edit->text().toStdU16String()));
  // A negative step from StepOfDpi is taken as step 0; SetIndex then clamps the upper end.
  SetIndex(axis, std::max(0, step));
}

LRESULT CDPIValueSettingDlgBase::OnMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case kIdSliderX:
      return OnSlider(0, wParam, lParam);
    case kIdSliderY:
      return OnSlider(1, wParam, lParam);
    case kIdOk:
      if (lParam == kNotifyClick) RunOk();
      return 0;
    case kIdClose:
    case kIdCancel:
      return OnCloseOrCancel(wParam, lParam);
    default:
      return 0;
  }
}

LRESULT CDPIValueSettingDlgBase::OnSlider(int axis, WPARAM wParam, LPARAM code) {
  Axis& a = axes_[static_cast<std::size_t>(axis)];
  // A press records the axis for mouseMoveEvent and focuses that row's edit box. The sync dialog's
  // keys pick their axis by that focus.
  if (code == kNotifyPress) {
    dragged_ = axis;
    if (a.edit) a.edit->setFocus();
  } else if (code == kNotifyDrag) {
    // During a drag wParam carries the stop. FollowDrag is virtual, so the sync dialog can move
    // both axes.
    FollowDrag(axis, static_cast<int>(wParam));
  } else if (code == kNotifyClick) {
    // Release ends the drag and takes the slider's own stop, or keeps the index when the row has
    // no slider.
    dragged_ = -1;
    SetIndex(axis, a.slider ? a.slider->CurrentStop() : a.index);
  }
  return 0;
}

void CDPIValueSettingDlgBase::FollowDrag(int axis, int stop) { SetIndex(axis, stop); }

void CDPIValueSettingDlgBase::mouseMoveEvent(QMouseEvent* event) {
  CSecondaryDlg::mouseMoveEvent(event);
  // Any move without the left button held clears dragged_, so a later move cannot continue an old
  // drag.
  if (!(event->buttons() & Qt::LeftButton)) {
    dragged_ = -1;
    return;
  }
  if (dragged_ < 0) return;
  // Outside its rectangle the slider no longer tracks the mouse itself: it follows the
  // pointer's x, held within the slider.
  CSliderControl* slider = axes_[static_cast<std::size_t>(dragged_)].slider;
  if (!slider) return;
  const CRect r = slider->GetRect();
  // The x is held within the slider's rectangle, so a pointer far to the left picks the same stop
  // as the slider's left edge.
  const int x = std::clamp(static_cast<int>(event->position().x()), r.left, r.right);
  FollowDrag(dragged_, NearestSliderStop(slider->Stops(), x));
}

void CDPIValueSettingDlgBase::WriteBack() {
  level_.X = axes_[0].index;
  level_.Y = axes_[1].index;
}

void CDPIValueSettingDlgBase::RunOk() {
  ParseEdit(0);
  // The single-value dialog has no Y edit box, so Y takes X's step and both values are written
  // back equal.
  if (axes_[1].edit)
    ParseEdit(1);
  else
    axes_[1].index = axes_[0].index;
  // WriteBack runs after parsing, so the owner also receives text that was typed but never
  // confirmed with Enter.
  WriteBack();
  // The control images are released before OnOK ends the dialog.
  ReleaseControlImages();
  OnOK();
}

}  // namespace corvane
