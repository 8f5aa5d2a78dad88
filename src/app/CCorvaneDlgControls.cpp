/*
 * Turns one ControlSpec row into skinned controls owned by the dialog. Create repeats for
 * spec.count controls. Each one gets the next id and a rectangle shifted by n·dx, n·dy design
 * pixels and scaled by the skin scale. It then gets a concrete control chosen by kind with its
 * skin pictures, followed by the settings shared by every kind: visibility, label links,
 * accessible name and role. RadioOf and LoadRadioImages serve the radio kinds, and
 * PowerDialPicture names the power dial's pictures.
 */
#include "app/CCorvaneDlgControls.h"

#include <algorithm>
#include <memory>
#include <string>

#include "session/AppContext.h"
#include "settings/PollingRateTable.h"
#include "skin/CBattery.h"
#include "skin/CCheckButton.h"
#include "skin/CColorSelectButton.h"
#include "skin/CColorSelectCheckButton.h"
#include "skin/CComboButton.h"
#include "skin/CDPIRadioButton.h"
#include "skin/CDlgBase.h"
#include "skin/CImageButton.h"
#include "skin/CLinkButton.h"
#include "skin/CPowerManageButton.h"
#include "skin/CRadioButton.h"
#include "skin/CSliderControl.h"
#include "skin/CStaticImage.h"
#include "skin/CStaticText.h"
#include "skin/CTabControl.h"
#include "skin/CVerticalSliderControl.h"
#include "skin/GuiState.h"
#include "skin/SkinScaling.h"

namespace corvane {

namespace {

// The picture radios of the four-rate group, 3030..3033.
const char16_t* const kPollingPictures[][2] = {
    {u"skins\\125hz_nr.png", u"skins\\125hz_dn.png"},
    {u"skins\\250hz_nr.png", u"skins\\250hz_dn.png"},
    {u"skins\\500hz_nr.png", u"skins\\500hz_dn.png"},
    {u"skins\\1000hz_nr.png", u"skins\\1000hz_dn.png"},
};

// The n-th radio button of a row takes the bit after the (n-1)-th.
RadioBit RadioOf(const ControlSpec& spec, int n) {
  // A negative first bit means the row has no radio bits, and every button of it gets an empty
  // RadioBit. Otherwise button n takes bit + n in the same group mask. For example, the second
  // polling row starts at bit 4, so its three buttons take bits 4, 5 and 6.
  return spec.radio.bit < 0 ? RadioBit{} : RadioBit{spec.radio.bit + n, spec.radio.groupMask};
}


// Serves both CRadioButton and CDPIRadioButton, which only need these three loaders. The
// image-radio row passes its normal picture as the hover picture as well.
template <class T>
void LoadRadioImages(T& r, const char16_t* nr, const char16_t* ov, const char16_t* dn) {
  r.LoadNormalImage(nr);
  r.LoadHoverImage(ov);
  r.LoadSelectedImage(dn);
}

}  // namespace

// Level 1 gives MinutesOfDialLevel 3, so "skins\power_manage_3min.png"; level 8 gives the
// 10-minute picture.
std::u16string PowerDialPicture(int level) {
  return u"skins\\power_manage_" + QString::number(MinutesOfDialLevel(level)).toStdU16String() + u"min.png";
}

void ControlFactory::Create(int group, const ControlSpec& spec, const CRect& design) const {
  const float s = gui_.SkinScale;
  // Looked up once per row, so every control of a row carries the same caption; text < 0 gives an
  // empty one.
  const std::u16string caption = spec.text >= 0 ? app_.Language.Text(spec.text) : std::u16string();
  for (int n = 0; n < spec.count; ++n) {
    const unsigned id = spec.id + static_cast<unsigned>(n);
    // Control n is moved n·dx, n·dy design pixels before scaling. For example, in a DPI row with
    // dx 52, control 3 starts 156 design pixels right of design.left.
    const CRect r = ScaledRect(s, client_, design.left + n * spec.dx, design.top + n * spec.dy,
                               design.right + n * spec.dx, design.bottom + n * spec.dy);
    std::unique_ptr<CControlBase> c;
    switch (spec.kind) {
      case ControlKind::Label:
        // Label keeps the spec's colour and format and only adds DT_SINGLELINE; Value below
        // ignores both and is always white and right-aligned.
        c = std::make_unique<CStaticText>(&dlg_, id, r, caption, spec.colour, spec.format | DT_SINGLELINE);
        break;
      case ControlKind::Value:
        c = std::make_unique<CStaticText>(&dlg_, id, r, caption, kTextWhite, DT_RIGHT | DT_SINGLELINE);
        break;
      case ControlKind::PollingLabel:
        // The n-th label names rate param + n, so the second polling row, with param 4, names
        // rates 4, 5 and 6.
        c = std::make_unique<CStaticText>(&dlg_, id, r, std::u16string(PollingRateOf(spec.param + n).ReportName),
                                          spec.colour, DT_LEFT | DT_SINGLELINE);
        break;
      case ControlKind::Picture:
      case ControlKind::Track: {
        auto p = std::make_unique<CStaticImage>(&dlg_, id, r, u"");
        // A Track ignores spec.nr and always shows the slider bar strip.
        p->LoadStripImage(spec.kind == ControlKind::Track ? u"skins\\Slider_bar.png" : spec.nr);
        c = std::move(p);
        break;
      }
      case ControlKind::Button: {
        auto b = std::make_unique<CImageButton>(&dlg_, id, r, caption, spec.format);
        b->LoadNormalImage(spec.nr);
        b->LoadHoverImage(spec.ov);
        // A nonzero margin also gives a fixed 24-design-pixel second margin; a zero margin leaves
        // both at zero.
        b->SetCaptionMargins(Scaled(s, spec.margin), Scaled(s, spec.margin ? 24 : 0));
        b->SetReportsHover(spec.reportsHover);
        c = std::move(b);
        break;
      }
      case ControlKind::Link:
        c = std::make_unique<CLinkButton>(&dlg_, id, r, caption, spec.format);
        break;
      case ControlKind::CheckBox: {
        auto b = std::make_unique<CCheckButton>(&dlg_, id, r, u"", DT_LEFT);
        b->LoadNormalImage(u"skins\\check_nr.png");
        b->LoadHoverImage(u"skins\\check_ov.png");
        b->LoadCheckedImage(u"skins\\check_dn.png");
        c = std::move(b);
        break;
      }
      case ControlKind::Header: {
        // Closed: the plain band with its chevron; open: the band with the accent edge.
        auto b = std::make_unique<CCheckButton>(&dlg_, id, r, caption, DT_LEFT);
        b->LoadNormalImage(u"skins\\header_nr.png");
        b->LoadHoverImage(u"skins\\header_ov.png");
        b->LoadCheckedImage(u"skins\\header2_ov.png");
        b->SetCaptionMargins(Scaled(s, 12), Scaled(s, 30));
        b->SetTextColors(kTextGrey, kTextWhite, kTextWhite);
        c = std::move(b);
        break;
      }
      case ControlKind::Radio: {
        auto b = std::make_unique<CRadioButton>(&dlg_, id, r, u"", RadioOf(spec, n));
        LoadRadioImages(*b, u"skins\\radio_nr.png", u"skins\\radio_ov.png", u"skins\\radio_dn.png");
        c = std::move(b);
        break;
      }
      case ControlKind::ImageRadio: {
        auto b = std::make_unique<CRadioButton>(&dlg_, id, r, u"", RadioOf(spec, n));
        // The clamp keeps the index inside the four-entry table: a fifth or later button reuses
        // the last entry's pictures. The hover picture is the normal one.
        const auto& pic = kPollingPictures[std::clamp(n, 0, 3)];
        LoadRadioImages(*b, pic[0], pic[0], pic[1]);
        c = std::move(b);
        break;
      }
      case ControlKind::DpiRadio: {
        auto b = std::make_unique<CDPIRadioButton>(&dlg_, id, r, u"");
        LoadRadioImages(*b, u"skins\\check_button_dpi_nr.png", u"skins\\check_button_dpi_ov.png",
                        u"skins\\check_button_dpi_dn.png");
        c = std::move(b);
        break;
      }
      case ControlKind::Combo: {
        // param is passed as the combo's notification message, e.g. kButtonComboMessage for the
        // mouse button combos.
        auto b = std::make_unique<CComboButton>(&dlg_, static_cast<unsigned>(spec.param), id, r, u"", DT_LEFT, u"");
        b->LoadNormalImage(u"skins\\combo2_nr.png");
        b->LoadHoverImage(u"skins\\combo2_ov.png");
        b->SetCaptionMargins(Scaled(s, 8), Scaled(s, 22));
        c = std::move(b);
        break;
      }
      case ControlKind::Slider: {
        // param is the slider's number of stops; both thumb insets are 8 design pixels, scaled.
        auto b = std::make_unique<CSliderControl>(&dlg_, id, r, u"", spec.param, Scaled(s, 8), Scaled(s, 8));
        b->LoadThumbImage(u"skins\\Slider_Circle.png");
        c = std::move(b);
        break;
      }
      case ControlKind::VSlider: {
        // std::max keeps at least one step even when the sensor reports DpiStepCount 0.
        auto b = std::make_unique<CVerticalSliderControl>(&dlg_, id, r, u"", std::max(1, app_.Dpi.DpiStepCount), 0, 0);
        b->LoadEmptyImage(u"skins\\mouse\\dpi_bar_1.png");
        b->LoadFillImage(u"skins\\mouse\\dpi_bar_2.png");
        c = std::move(b);
        break;
      }
      case ControlKind::Swatch:
        // A Swatch passes its own rectangle as the second rectangle; the SwatchCheck below passes
        // an empty one.
        c = std::make_unique<CColorSelectButton>(&dlg_, id, r, u"", r);
        break;
      case ControlKind::SwatchCheck: {
        auto b = std::make_unique<CColorSelectCheckButton>(&dlg_, id, r, u"", CRect{});
        b->LoadNormalImage(u"skins\\color_select_nr.png");
        b->LoadCheckedImage(u"skins\\color_select_check.png");
        c = std::move(b);
        break;
      }
      case ControlKind::Tab: {
        // Tab n takes profile slot n's name, so a Tab row's count must not exceed the number of
        // profiles (the layout's row has five).
        auto b = std::make_unique<CTabControl>(&dlg_, id, r, app_.Profiles[n].ProfileName(), DT_CENTER);
        b->LoadNormalImage(u"skins\\profile_slot_nr.png");
        b->LoadHoverImage(u"skins\\profile_slot_ov.png");
        b->LoadSelectedImage(u"skins\\profile_slot_nr2.png");
        b->LoadSelectedHoverImage(u"skins\\profile_slot_ov2.png");
        b->SetCaptionMargins(Scaled(s, 8), Scaled(s, 8));
        c = std::move(b);
        break;
      }
      case ControlKind::Battery: {
        auto b = std::make_unique<CBattery>(&dlg_, id, r, u"");
        b->LoadEmptyImage(u"skins\\battery_empty.png");
        b->LoadFillImage(u"skins\\battery_green.png");
        b->LoadChargingFillImage(u"skins\\battery_charging.png");
        b->LoadChargingSymbolImage(u"skins\\battery_lighting.png");
        b->SetMode(CBattery::kUnknown);  // until the mouse reports its level
        c = std::move(b);
        break;
      }
      case ControlKind::Power: {
        auto b = std::make_unique<CPowerManageButton>(&dlg_, id, r, u"", 0);
        // Loads one picture per level, 1 through kDialLevels, named by the level's minutes.
        for (int level = 1; level <= kDialLevels; ++level) b->LoadLevelImage(level, PowerDialPicture(level));
        c = std::move(b);
        break;
      }
    }
    // visible and shown are separate flags. ApplySectionStates later resets visible for section
    // controls to "section open and spec.visible", but leaves shown as set here.
    c->SetVisible(spec.visible);
    c->SetShow(spec.shown);
    c->SetRedrawsWindow(spec.redrawsWindow);
    // Linked ids advance with n like the control's own id. For example, polling radio 3034 + n is
    // labelled by caption 3630 + n.
    if (spec.label != 0) c->SetLabelledBy(spec.label + static_cast<unsigned>(n));
    if (spec.valueLabel != 0) c->SetValueShownBy(spec.valueLabel + static_cast<unsigned>(n));
    // "%1" becomes nameBase + n + 1. A DPI row gives 1..8, button combo nameBase 6 gives 7, and
    // the spare pair with nameBase 7 gives 8 and 9.
    if (spec.name >= 0)
      c->SetAccessibleName(QString::fromStdU16String(app_.Language.Text(spec.name))
                               .replace(QStringLiteral("%1"), QString::number(spec.nameBase + n + 1))
                               .toStdU16String());
    // A Track is decorative whatever the spec says.
    c->SetDecorative(spec.decorative || spec.kind == ControlKind::Track);
    // A section header opens and closes its section: a toggle button.
    if (spec.kind == ControlKind::Header) c->SetRole(ControlRole::ToggleButton);
    // Ownership moves to the dialog under group: 0 for fixed controls and headers, section index +
    // 1 for section controls.
    dlg_.AddControl(group, std::move(c));
  }
}

}  // namespace corvane
