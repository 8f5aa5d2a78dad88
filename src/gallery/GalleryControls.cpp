// The control families of the gallery, each in its states.
#include <memory>

#include "gallery/Gallery.h"
#include "app/CCorvaneDlgControls.h"
#include "gallery/GalleryCanvas.h"
#include "lang/LanguageEntries.h"
#include "session/AppContext.h"
#include "settings/MacroItem.h"
#include "skin/CBattery.h"
#include "skin/CCheckButton.h"
#include "skin/CColorSelectButton.h"
#include "skin/CColorSelectCheckButton.h"
#include "skin/CComboButton.h"
#include "skin/CDPIRadioButton.h"
#include "skin/CImageButton.h"
#include "skin/CLinkButton.h"
#include "skin/CPowerManageButton.h"
#include "settings/PollingRateTable.h"
#include "skin/CRadioButton.h"
#include "skin/CSliderControl.h"
#include "skin/CStaticImage.h"
#include "skin/CStaticProgressBar.h"
#include "skin/CStaticText.h"
#include "skin/CTabControl.h"
#include "skin/CVScrollBar.h"
#include "skin/CVerticalSliderControl.h"
#include "skin/DrawTextW.h"
#include "skin/GuiState.h"
#include "skin/SkinScaling.h"
#include "widgets/CEditShowList.h"
#include "widgets/CImageShowList.h"

namespace corvane {

namespace {

// These names are indexed by the state passed to SetState (0 to 2) for the first three columns.
// The fourth column is labelled "disabled" while its state stays 0.
const char* const kStateNames[] = {"normal", "hover", "pressed", "disabled"};

// Four columns 100 design pixels apart (x = 15, 115, 215, 315). Each column holds an OK button, a
// wider Cancel button and a close icon in the same state.
void Buttons(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 110);
  for (int i = 0; i < 4; ++i) {
    const int x = 15 + i * 100;
    auto b = std::make_unique<CImageButton>(&c, 2010 + i, c.Design(x, 15, x + 69, 35), gui.Language.Text(kTextOk),
                                            DT_CENTER);
    b->LoadNormalImage(u"skins\\button2_nr.png");
    b->LoadHoverImage(u"skins\\button2_ov.png");
    b->SetState(i < 3 ? i : 0);
    // Only the OK button in the fourth column is marked disabled. The Cancel button and close icon
    // there just show state 0.
    b->SetDisabled(i == 3);
    c.AddControl(0, std::move(b));
    auto w = std::make_unique<CImageButton>(&c, 2100 + i, c.Design(x, 50, x + 90, 76),
                                            gui.Language.Text(kTextCancel), DT_CENTER);
    w->LoadNormalImage(u"skins\\button1_nr.png");
    w->LoadHoverImage(u"skins\\button1_ov.png");
    w->SetState(i < 3 ? i : 0);
    c.AddControl(0, std::move(w));
    // All four close icons share id 2004.
    auto x1 = std::make_unique<CImageButton>(&c, 2004, c.Design(x + 72, 17, x + 87, 32), u"", DT_CENTER);
    x1->LoadNormalImage(u"skins\\exit_nr.png");
    x1->LoadHoverImage(u"skins\\exit_ov.png");
    x1->SetState(i < 3 ? i : 0);
    c.AddControl(0, std::move(x1));
    c.AddLabel(x, 85, x + 90, 100, kStateNames[i]);
  }
  sink("buttons-CImageButton", c.Render());
}

// The fourth column uses state 0 with SetChecked, so "checked" shows the checked picture rather
// than a pressed one.
void Checks(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 100);
  const char* names[] = {"unchecked", "hover", "pressed", "checked"};
  for (int i = 0; i < 4; ++i) {
    const int x = 15 + i * 100;
    auto b = std::make_unique<CCheckButton>(&c, 3100 + i, c.Design(x, 15, x + 90, 41),
                                            gui.Language.Text(kTextLightOnMovement), DT_CENTER);
    b->LoadNormalImage(u"skins\\button1_nr.png");
    b->LoadHoverImage(u"skins\\button1_ov.png");
    b->LoadCheckedImage(u"skins\\button1_ov.png");
    b->SetState(i < 3 ? i : 0);
    b->SetChecked(i == 3);
    c.AddControl(0, std::move(b));
    // The 16 px box is centred in the 90 px column: (90 - 16) / 2 = 37, hence x + 37 to x + 53.
    auto box = std::make_unique<CCheckButton>(&c, 3200 + i, c.Design(x + 37, 50, x + 53, 66), u"", DT_CENTER);
    box->LoadNormalImage(u"skins\\check_nr.png");
    box->LoadHoverImage(u"skins\\check_ov.png");
    box->LoadCheckedImage(u"skins\\check_dn.png");
    box->SetState(i < 3 ? i : 0);
    box->SetChecked(i == 3);
    c.AddControl(0, std::move(box));
    c.AddLabel(x, 75, x + 90, 90, names[i]);
  }
  sink("check-CCheckButton", c.Render());
}

void Radios(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 110);
  // The radios draw from this shared selection word. The word is restored to the same value at the
  // end, so later pages see it unchanged.
  gui.RadioSelection = 0x002802A0;  // 3033 selected among the polling rates
  const char16_t* rates[] = {u"skins\\125hz", u"skins\\250hz", u"skins\\500hz", u"skins\\1000hz"};
  for (int i = 0; i < 4; ++i) {
    const int x = 15 + i * 100;
    auto r = std::make_unique<CRadioButton>(&c, 3030 + i, c.Design(x, 15, x + 64, 39), u"",
                                            RadioBit{16 + i, kPollingRadioMask4});
    const std::u16string base = rates[i];
    r->LoadNormalImage(base + u"_nr.png");
    r->LoadHoverImage(base + u"_nr.png");
    r->LoadSelectedImage(base + u"_dn.png");
    c.AddControl(0, std::move(r));
  }
  const char* names[] = {"normal", "hover", "pressed", "selected"};
  for (int i = 0; i < 4; ++i) {
    const int x = 15 + i * 100;
    // Three unselected radios in their states, and a selected one.
    const unsigned id = i < 3 ? 2031 + i : 3501;
    auto r = std::make_unique<CRadioButton>(&c, id, c.Design(x + 37, 55, x + 53, 71), u"",
                                            i < 3 ? RadioBit{13 + i, 0xE000} : RadioBit{9, 0x600});
    r->LoadNormalImage(u"skins\\radio_nr.png");
    r->LoadHoverImage(u"skins\\radio_ov.png");
    r->LoadSelectedImage(u"skins\\radio_dn.png");
    if (i < 3) r->SetState(i);
    c.AddControl(0, std::move(r));
    c.AddLabel(x, 80, x + 90, 95, names[i]);
  }
  // Clears bits 13 to 15 just before rendering, so the three radios on those bits draw unselected
  // whatever the preset held. Only the fourth radio on bit 9 can show as selected.
  gui.RadioSelection &= ~0x0000E000u;
  sink("radio-CRadioButton", c.Render());
  gui.RadioSelection = 0x002802A0;
}

void DpiRadios(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 520, 80);
  // Set before the buttons render. Afterwards it is set to 2, not back to its earlier value.
  gui.DpiRadioSelection = SelectDpiLevels(2, 3);
  const int dpi[] = {8, 16, 32, 48, 64, 80, 96, 128};
  for (int k = 0; k < 8; ++k) {
    // Buttons sit 63 design pixels apart: the last one spans x = 10 + 7 × 63 = 451 to 511, inside
    // the 520 px canvas.
    const int x = 10 + k * 63;
    auto r = std::make_unique<CDPIRadioButton>(&c, kDpiRadioFirstId + k, c.Design(x, 15, x + 60, 55), u"");
    r->LoadNormalImage(u"skins\\check_button_dpi_nr.png");
    r->LoadHoverImage(u"skins\\check_button_dpi_ov.png");
    r->LoadSelectedImage(u"skins\\check_button_dpi_dn.png");
    r->SetDpiValue(dpi[k]);
    // k == 5 is the sixth button, which matches the "level 6 hovered" label.
    if (k == 5) r->SetState(1);
    c.AddControl(0, std::move(r));
  }
  c.AddLabel(10, 60, 510, 75, "levels 1-4 selected, level 6 hovered");
  sink("dpiradio-CDPIRadioButton", c.Render());
  gui.DpiRadioSelection = 2;
}

void Links(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 60);
  // Three columns 130 apart with states 0 to 2, labelled from kStateNames. The disabled name is
  // not used here.
  for (int i = 0; i < 3; ++i) {
    const int x = 15 + i * 130;
    auto l = std::make_unique<CLinkButton>(&c, 0, c.Design(x, 10, x + 120, 30), gui.Language.Text(kTextMainTitle),
                                           DT_CENTER);
    l->SetState(i);
    c.AddControl(0, std::move(l));
    c.AddLabel(x, 35, x + 120, 50, kStateNames[i]);
  }
  sink("link-CLinkButton", c.Render());
}

void Combos(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 130);
  const char* names[] = {"normal", "hover", "popup open", "disabled caption"};
  for (int i = 0; i < 4; ++i) {
    // A 2 × 2 grid: for example i = 3 gives col 1 and row 1, so x = 220 and y = 65.
    const int col = i % 2, row = i / 2;
    const int x = 15 + col * 205, y = 10 + row * 55;
    auto b = std::make_unique<CComboButton>(&c, 1100, 2060 + i, c.Design(x, y, x + 189, y + 26), u"", DT_CENTER,
                                            gui.Language.Text(kTextLeftClick));
    b->LoadNormalImage(u"skins\\combo3_nr.png");
    b->LoadHoverImage(u"skins\\combo3_ov.png");
    // The margin of 16 is given in design pixels and scaled here, because CComboButton receives it
    // in device pixels.
    b->SetCaptionMargins(0, Scaled(gui.SkinScale, 16));
    if (i == 1) b->SetState(1);
    if (i == 2) b->SetPopupOpen(true);
    if (i == 3) b->SetDisabledCaption(true);
    c.AddControl(0, std::move(b));
    c.AddLabel(x, y + 30, x + 189, y + 45, names[i]);
  }
  sink("combo-CComboButton", c.Render());
}

void Colours(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 70);
  const COLORREF colours[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00DEA035};
  for (int i = 0; i < 4; ++i) {
    const int x = 20 + i * 100;
    auto s = std::make_unique<CColorSelectButton>(&c, 3300 + i, c.Design(x, 15, x + 30, 45), u"",
                                                  c.Design(x, 15, x + 30, 45));
    s->SetColor(colours[i]);
    c.AddControl(0, std::move(s));
    auto k = std::make_unique<CColorSelectCheckButton>(&c, 3310 + i, c.Design(x + 45, 15, x + 75, 45), u"", CRect{});
    k->LoadNormalImage(u"skins\\color_select_nr.png");
    k->LoadCheckedImage(u"skins\\color_select_check.png");
    k->SetColor(colours[i]);
    // Only the second colour's frame is checked, as the label says.
    k->SetChecked(i == 1 ? 1 : 0);
    c.AddControl(0, std::move(k));
  }
  c.AddLabel(10, 50, 410, 65, "swatch | frame (second checked)");
  sink("colour-CColorSelectButton", c.Render());
}

void PowerDials(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 600, 210);
  for (int level = 1; level <= 8; ++level) {
    // Two rows of four: for example level 5 gives col 0 and row 1, so the dial sits at x = 10, y =
    // 110.
    const int col = (level - 1) % 4, row = (level - 1) / 4;
    const int x = 10 + col * 148, y = 10 + row * 100;
    auto d = std::make_unique<CPowerManageButton>(&c, 0, c.Design(x, y, x + 137, y + 75), u"", 0);
    // Every dial loads all eight level pictures, and then SetLevel chooses which one is drawn.
    for (int l = 1; l <= 8; ++l)
      d->LoadLevelImage(l, PowerDialPicture(l));
    d->SetLevel(level);
    d->SetText(QString::number(MinutesOfDialLevel(level)).toStdU16String());
    c.AddControl(0, std::move(d));
    c.AddLabel(x, y + 78, x + 137, y + 93, QString("level %1").arg(level));
  }
  sink("power-CPowerManageButton", c.Render());
}

void Sliders(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 120);
  const int stops[] = {0, 2, 4};
  for (int i = 0; i < 3; ++i) {
    const int y = 10 + i * 35;
    c.AddBackdrop(c.Design(20, y + 5, 320, y + 11), u"skins\\Slider_bar.png");
    // The filled part of the bar ends at 20 + 300 × stop / 4: stop 0 gives 20 (no fill backdrop is
    // added), stop 2 gives 170 and stop 4 gives 320, the full bar.
    const int fill = 20 + 300 * stops[i] / 4;
    if (fill > 20) c.AddBackdrop(c.Design(20, y + 5, fill, y + 11), u"skins\\Slider_bar2.png");
    const float s = gui.SkinScale;
    auto sl = std::make_unique<CSliderControl>(&c, 3400 + i, c.Design(12, y, 328, y + 16), u"", 5, Scaled(s, 8),
                                               Scaled(s, 8));
    sl->LoadThumbImage(u"skins\\Slider_Circle.png");
    sl->SetCurrentStop(stops[i]);
    c.AddControl(0, std::move(sl));
    // Stops count from zero in code, and the label adds one, so stops 0, 2 and 4 read as 1, 3 and
    // 5 of 5.
    c.AddLabel(330, y, 410, y + 16, QString("stop %1 of 5").arg(stops[i] + 1));
  }
  sink("slider-CSliderControl", c.Render());
}

void VerticalBars(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 170);
  const int values[] = {0, 5, 15};
  for (int i = 0; i < 3; ++i) {
    const int x = 30 + i * 70;
    // Three 16-step bars at values 0, 5 and 15 sit 70 apart (x = 30, 100, 170).
    auto v = std::make_unique<CVerticalSliderControl>(&c, 3410 + i, c.Design(x, 10, x + 14, 130), u"", 16, 0, 0);
    v->LoadEmptyImage(u"skins\\mouse\\dpi_bar_1.png");
    v->LoadFillImage(u"skins\\mouse\\dpi_bar_2.png");
    v->SetValue(values[i]);
    c.AddControl(0, std::move(v));
    c.AddLabel(x - 25, 135, x + 40, 150, QString("value %1").arg(values[i]));
  }
  auto d = std::make_unique<CDPIValueShowControl>(&c, 3420, c.Design(280, 10, 294, 130), u"", 8, 0, 0);
  d->LoadEmptyImage(u"skins\\mouse\\dpi_bar_1.png");
  d->LoadFillImage(u"skins\\mouse\\dpi_bar_2.png");
  // The DPI column has 8 steps. Value 3 is labelled level 4, counting from one.
  d->SetValue(3);
  c.AddControl(0, std::move(d));
  c.AddLabel(240, 135, 340, 150, "DPI level 4 of 8");
  c.AddLabel(10, 152, 220, 167, "vertical slider, 16 steps");
  sink("vslider-CVerticalSliderControl", c.Render());
}

void ScrollBars(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 300, 170);
  const int pos[] = {0, 40, 80};
  for (int i = 0; i < 3; ++i) {
    const int x = 30 + i * 90;
    auto s = std::make_unique<CVScrollBar>(&c, 3430 + i, c.Design(x, 10, x + 14, 140), u"");
    // Every bar gets the same two last arguments, so only the position differs between the three.
    s->SetScrollState(pos[i], 20, 100);
    // Simulates a mouse move one pixel inside the middle bar's thumb, before it joins the canvas,
    // so that bar renders with a hot thumb. ThumbRect is read after SetScrollState, so it reflects
    // the new position.
    if (i == 1) s->OnMouseMove(0, s->ThumbRect().left + 1, s->ThumbRect().top + 1);
    c.AddControl(0, std::move(s));
    c.AddLabel(x - 30, 145, x + 44, 160, i == 1 ? "hot thumb" : QString("at %1%").arg(pos[i]));
  }
  sink("scrollbar-CVScrollBar", c.Render());
}

void Batteries(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 486, 100);
  struct Sample {
    int mode, level;
    const char16_t* fill;
    const char* label;
  };
  // Mode 0 samples differ only in level and fill picture. Modes 1 to 3 are labelled charging, full
  // and unknown.
  const Sample samples[] = {{0, 100, u"skins\\battery_green.png", "100%"}, {0, 50, u"skins\\battery_green.png", "50%"},
                            {0, 15, u"skins\\battery_orange.png", "15%"},  {0, 1, u"skins\\battery_red.png", "1%"},
                            {1, 60, u"skins\\battery_green.png", "charging"}, {2, 100, u"skins\\battery_full.png", "full"},
                            {3, 100, u"skins\\battery_green.png", "unknown"}};
  for (int i = 0; i < 7; ++i) {
    // Seven batteries 66 apart: the last spans x = 416 to 444, inside the 486 px canvas.
    const int x = 20 + i * 66;
    auto b = std::make_unique<CBattery>(&c, 0, c.Design(x, 8, x + 28, 72), u"");
    b->LoadEmptyImage(u"skins\\battery_empty.png");
    b->LoadFillImage(samples[i].fill);
    b->LoadChargingFillImage(u"skins\\battery_charging.png");
    b->LoadChargingSymbolImage(u"skins\\battery_lighting.png");
    b->SetMode(samples[i].mode);
    b->SetLevel(static_cast<std::uint8_t>(samples[i].level));
    // The charging level is set from the same value as the level.
    b->SetChargingLevel(static_cast<std::uint8_t>(samples[i].level));
    c.AddControl(0, std::move(b));
    c.AddLabel(x - 18, 78, x + 46, 93, samples[i].label);
  }
  sink("battery-CBattery", c.Render());
}

void ProgressBars(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 100);
  const int values[] = {10, 50, 100};
  for (int i = 0; i < 3; ++i) {
    // Three bars 30 apart, each 8 px high, with the caption just below at y + 9.
    const int y = 8 + i * 30;
    auto p = std::make_unique<CStaticProgressBar>(&c, 0, c.Design(20, y, 370, y + 8), u"");
    p->LoadBackgroundImage(u"skins\\progress_bar_nr.png");
    p->LoadFillImage(u"skins\\progress_bar_ov.png");
    p->SetValue(values[i]);
    c.AddControl(0, std::move(p));
    c.AddLabel(20, y + 9, 200, y + 24, QString("%1 of 100").arg(values[i]));
  }
  sink("progressbar-CStaticProgressBar", c.Render());
}

void Statics(GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 130);
  // A grey single-line caption aligned left, above a white text that is centred and word-wrapped.
  c.AddControl(0, std::make_unique<CStaticText>(&c, 3440, c.Design(10, 10, 410, 30), gui.Language.Text(kTextMainTitle),
                                                kTextGrey, DT_LEFT));
  c.AddControl(0, std::make_unique<CStaticText>(&c, 3441, c.Design(10, 32, 410, 70),
                                                gui.Language.Text(kTextResetConfirm), kTextWhite,
                                                DT_CENTER | DT_WORDBREAK));
  auto logo = std::make_unique<CStaticImage>(&c, 3442, c.Design(10, 80, 190, 120), u"");
  logo->LoadStripImage(u"skins\\Logo pic.png");
  c.AddControl(0, std::move(logo));
  const char16_t* icons[] = {u"skins\\Status_Wired.png", u"skins\\Status_Wireless.png", u"skins\\Status_BLE.png"};
  for (int i = 0; i < 3; ++i) {
    // Three status icons 40 apart, each 24 px square.
    auto icon = std::make_unique<CStaticImage>(&c, 3443 + i, c.Design(230 + i * 40, 88, 254 + i * 40, 112), u"");
    icon->LoadStripImage(icons[i]);
    c.AddControl(0, std::move(icon));
  }
  sink("static-CStaticText-CStaticImage", c.Render());
}

void Tabs(const ProfileTable& profiles, GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 215);
  // Set before the tabs render, so the second tab (y = 46) draws selected next to its "selected"
  // label. It is reset to 0 after rendering.
  gui.ProfileTabIndex = 1;
  for (int i = 0; i < 5; ++i) {
    const int y = 10 + i * 36;
    // Reads profiles[0] to profiles[4], so the table must hold at least five profiles.
    auto t = std::make_unique<CTabControl>(&c, 2049 + i, c.Design(20, y, 200, y + 30), profiles[i].ProfileName(),
                                           DT_CENTER);
    t->LoadNormalImage(u"skins\\profile_slot_nr.png");
    t->LoadHoverImage(u"skins\\profile_slot_ov.png");
    t->LoadSelectedImage(u"skins\\profile_slot_nr2.png");
    t->LoadSelectedHoverImage(u"skins\\profile_slot_ov2.png");
    // Row 3 (y = 10 + 3 × 36 = 118) is hovered, which matches the "hover" label.
    if (i == 3) t->SetState(1);
    c.AddControl(0, std::move(t));
  }
  c.AddLabel(210, 46, 410, 60, "selected");
  c.AddLabel(210, 118, 410, 132, "hover");
  gui.PageTabIndex = 0;
  auto page = std::make_unique<CTabControl>(&c, 3001, c.Design(220, 10, 400, 40), gui.Language.Text(kTextMainTitle),
                                            DT_CENTER);
  page->LoadNormalImage(u"skins\\header_nr.png");
  page->LoadHoverImage(u"skins\\header_ov.png");
  page->LoadSelectedImage(u"skins\\header_ov.png");
  c.AddControl(0, std::move(page));
  sink("tabs-CTabControl", c.Render());
  gui.ProfileTabIndex = 0;
}

void Lists(MacroLibrary& macros, GuiState& gui, const GallerySink& sink) {
  GalleryCanvas c(gui, 420, 150);
  // The tree shows the context's macro library. SyncSelection takes its current location as the
  // selected row.
  auto tree = std::make_unique<CEditShowList>(&c, macros, 0, c.Design(10, 10, 190, 140), u"");
  tree->LoadFolderOpenImage(u"skins\\foldr_open.png");
  tree->LoadFolderClosedImage(u"skins\\foldr_close.png");
  tree->SyncSelection();
  c.AddControl(0, std::move(tree));
  // Static, so it outlives the canvas that keeps a raw pointer to it. Because it persists across
  // calls, MacroActionNum is reset to 0 before the five inserts each time.
  static MacroItem sample(u"Sample");
  sample.MacroActionNum = 0;
  sample.InsertAction(0, MakeKeyStep(0x41, false));
  sample.InsertAction(1, MakeDelayStep(120));
  sample.InsertAction(2, MakeKeyStep(0x41, true));
  sample.InsertAction(3, MakeMotionStep(kMacroMoveX, 5));
  sample.InsertAction(4, MakeMotionStep(kMacroWheel, -2));
  auto steps = std::make_unique<CImageShowList>(&c, 0, c.Design(210, 10, 392, 140), u"");
  steps->LoadKeyDownImage(u"skins\\macro_down.png");
  steps->LoadKeyUpImage(u"skins\\macro_up.png");
  steps->LoadDelayImage(u"skins\\macro_time.png");
  steps->SetMacroItem(&sample);
  steps->SetSelectedRow(1);
  c.AddControl(0, std::move(steps));
  auto bar = std::make_unique<CVScrollBar>(&c, 3450, c.Design(394, 10, 408, 140), u"");
  // The scroll bar beside the step list gets an initial state before it is added.
  bar->SetScrollState(0, 6, 5);
  c.AddControl(0, std::move(bar));
  sink("lists-CEditShowList-CImageShowList", c.Render());
}

}  // namespace

// Each page builds and destroys its own canvas. The radio and tab pages change shared GuiState
// fields and set them back after rendering. The DPI page sets its field to 2.
void RenderControlPages(AppContext& ctx, GuiState& gui, const GallerySink& sink) {
  Buttons(gui, sink);
  Checks(gui, sink);
  Radios(gui, sink);
  DpiRadios(gui, sink);
  Links(gui, sink);
  Combos(gui, sink);
  Colours(gui, sink);
  PowerDials(gui, sink);
  Sliders(gui, sink);
  VerticalBars(gui, sink);
  ScrollBars(gui, sink);
  Batteries(gui, sink);
  ProgressBars(gui, sink);
  Statics(gui, sink);
  Tabs(ctx.Profiles, gui, sink);
  Lists(ctx.Macros, gui, sink);
}

}  // namespace corvane
