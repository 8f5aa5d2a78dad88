/*
 * Builds the main window from constant tables and lays out its collapsible page. The fixed
 * controls sit at window design coordinates. Nine sections stack down a right-hand column, each a
 * header CCheckButton followed by its controls. CreateMainWindowControls creates everything once
 * through ControlFactory, then calls ApplySectionStates, which walks down from kPageTop placing
 * each header and the content below it, hiding closed sections' controls and advancing only past
 * open content. The headers' checked states are the only record of which sections are open:
 * SectionOpenStates reads them back, and OnSectionHeader feeds them through ApplySectionHeaderRule
 * before laying out again.
 */
#include "app/CCorvaneDlgLayout.h"

#include <span>

#include "app/CCorvaneDlgControls.h"
#include "app/CCorvaneDlgIds.h"
#include "lang/LanguageEntries.h"
#include "settings/PollingRateTable.h"
#include "skin/CCheckButton.h"
#include "skin/CDlgBase.h"
#include "skin/DrawTextW.h"
#include "skin/GuiState.h"
#include "skin/SkinScaling.h"

namespace corvane {

using namespace mainwnd;

namespace {

// Design pixels of the page that holds the sections: headers down the right-hand column,
// each open section's controls right below its header.
constexpr int kPageLeft = 688;
// The page is 1111 − 688 = 423 design pixels wide; section rectangles end at x 423 or less, so
// they stay inside it.
constexpr int kPageRight = 1111;
constexpr int kPageTop = 60;
// Each header takes 26 + kHeaderGap 4 = 30 design pixels of the column, open or closed.
constexpr int kHeaderHeight = 26;
constexpr int kHeaderGap = 4;    // header to its controls
// The first four headers get redrawsWindow when created.
constexpr int kUpperHeaders = 4;  // DPI, lighting, pointer, polling
// ApplySectionStates adds this only after an open section's content, not after a closed header.
constexpr int kSectionGap = 4;   // below each header or open section
// Indices into kSections and SectionStates: 0 is DPI, 1 is lighting.
constexpr int kInitiallyOpen[] = {0, 1};  // DPI levels and lighting

// Controls of each section, with rectangles relative to the page's left edge and the top
// of the section's content.
constexpr ControlSpec kDpiSection[] = {
    {.id = kDpiEnableFirst, .kind = ControlKind::CheckBox, .rect = {20, 2, 36, 18}, .count = 8, .dx = 52,
     .name = kTextNameDpiEnable},
    {.id = kDpiRadioFirst, .kind = ControlKind::DpiRadio, .rect = {4, 22, 52, 54}, .count = 8, .dx = 52,
     .name = kTextNameDpiLevel},
    {.id = kDpiSliderFirst, .kind = ControlKind::VSlider, .rect = {21, 58, 35, 178}, .count = 8, .dx = 52,
     .valueLabel = kDpiValueFirst, .name = kTextNameDpiBar},
    {.id = kDpiValueFirst, .kind = ControlKind::Button, .rect = {4, 182, 52, 202}, .count = 8, .dx = 52,
     .nr = u"skins\\dpi_value.png", .ov = u"skins\\dpi_value.png", .format = DT_CENTER | kFitWidth,
     .name = kTextNameDpiValue},
    {.id = kDpiColourFirst, .kind = ControlKind::Swatch, .rect = {10, 208, 46, 216}, .count = 8, .dx = 52,
     .name = kTextNameDpiColour},
};

// Forward and reverse take bits 11 and 12 under mask 0x1800, which holds exactly those two bits,
// so they form one group. Each radio's label is the caption to its right. The colour-slot row at y
// 120..148 is the section's optional 30-pixel last row.
constexpr ControlSpec kLightingSection[] = {
    {.id = 3610, .kind = ControlKind::Label, .rect = {12, 2, 104, 26}, .text = 260},
    {.id = kLightingMode, .kind = ControlKind::Combo, .rect = {110, 2, 290, 26}, .param = kLightingModeMessage,
     .label = 3610},
    {.id = 3611, .kind = ControlKind::Label, .rect = {12, 32, 104, 56}, .text = 261},
    {.id = 3612, .kind = ControlKind::Track, .rect = {118, 41, 360, 47}},
    {.id = kLightingSpeed, .kind = ControlKind::Slider, .rect = {110, 36, 368, 52}, .param = 5, .label = 3611, .valueLabel = kLightingSpeedLabel},
    {.id = kLightingSpeedLabel, .kind = ControlKind::Value, .rect = {374, 32, 423, 56}},
    {.id = 3613, .kind = ControlKind::Label, .rect = {12, 62, 104, 86}, .text = 262},
    {.id = 3614, .kind = ControlKind::Track, .rect = {118, 71, 360, 77}},
    {.id = kLightingBrightness, .kind = ControlKind::Slider, .rect = {110, 66, 368, 82}, .param = 4, .label = 3613, .valueLabel = kLightingBrightnessLabel},
    {.id = kLightingBrightnessLabel, .kind = ControlKind::Value, .rect = {374, 62, 423, 86}},
    {.id = 3615, .kind = ControlKind::Label, .rect = {12, 92, 104, 116}, .text = 263},
    {.id = kLightingForward, .kind = ControlKind::Radio, .rect = {110, 96, 126, 112}, .radio = {11, 0x1800},
     .label = 3616},
    {.id = 3616, .kind = ControlKind::Label, .rect = {132, 92, 250, 116}, .text = 264},
    {.id = kLightingReverse, .kind = ControlKind::Radio, .rect = {256, 96, 272, 112}, .radio = {12, 0x1800},
     .label = 3617},
    {.id = 3617, .kind = ControlKind::Label, .rect = {278, 92, 419, 116}, .text = 265},
    {.id = kLightingSlotsCaption, .kind = ControlKind::Label, .rect = {12, 122, 104, 146}, .text = 268},
    {.id = kLightingSlotFirst, .kind = ControlKind::SwatchCheck, .rect = {110, 120, 138, 148}, .count = 8, .dx = 32,
     .name = kTextNameLightingColour},
};

// Slider stop counts come from param: 20 for pointer speed, 11 for double-click, 10 each for
// scroll and tilt. The scroll radios use bits 7 and 8 of mask 0x180.
constexpr ControlSpec kPointerSection[] = {
    {.id = 3620, .kind = ControlKind::Label, .rect = {12, 2, 150, 26}, .text = 270},
    {.id = 3621, .kind = ControlKind::Track, .rect = {164, 11, 360, 17}},
    {.id = kPointerSpeed, .kind = ControlKind::Slider, .rect = {156, 6, 368, 22}, .param = 20, .label = 3620, .valueLabel = kPointerSpeedLabel},
    {.id = kPointerSpeedLabel, .kind = ControlKind::Value, .rect = {374, 2, 423, 26}},
    {.id = 3622, .kind = ControlKind::Label, .rect = {12, 32, 150, 56}, .text = 271},
    {.id = 3623, .kind = ControlKind::Track, .rect = {164, 41, 360, 47}},
    {.id = kDoubleClickSpeed, .kind = ControlKind::Slider, .rect = {156, 36, 368, 52}, .param = 11, .label = 3622, .valueLabel = kDoubleClickLabel},
    {.id = kDoubleClickLabel, .kind = ControlKind::Value, .rect = {374, 32, 423, 56}},
    {.id = 3624, .kind = ControlKind::Label, .rect = {12, 62, 150, 86}, .text = 272},
    {.id = 3625, .kind = ControlKind::Track, .rect = {164, 71, 360, 77}},
    {.id = kScrollSpeed, .kind = ControlKind::Slider, .rect = {156, 66, 368, 82}, .param = 10, .label = 3624, .valueLabel = kScrollSpeedLabel},
    {.id = kScrollSpeedLabel, .kind = ControlKind::Value, .rect = {374, 62, 423, 86}},
    {.id = 3629, .kind = ControlKind::Label, .rect = {12, 92, 150, 116}, .text = 320},
    {.id = 3647, .kind = ControlKind::Track, .rect = {164, 101, 360, 107}},
    {.id = kTiltSpeed, .kind = ControlKind::Slider, .rect = {156, 96, 368, 112}, .param = 10, .label = 3629, .valueLabel = kTiltSpeedLabel},
    {.id = kTiltSpeedLabel, .kind = ControlKind::Value, .rect = {374, 92, 423, 116}},
    {.id = kScrollLines, .kind = ControlKind::Radio, .rect = {12, 126, 28, 142}, .radio = {7, 0x180}, .label = 3626},
    {.id = 3626, .kind = ControlKind::Label, .rect = {34, 122, 206, 146}, .text = 275},
    {.id = kScrollPage, .kind = ControlKind::Radio, .rect = {212, 126, 228, 142}, .radio = {8, 0x180}, .label = 3627},
    {.id = 3627, .kind = ControlKind::Label, .rect = {234, 122, 419, 146}, .text = 276},
    {.id = kAcceleration, .kind = ControlKind::CheckBox, .rect = {12, 156, 28, 172}, .label = 3628},
    {.id = 3628, .kind = ControlKind::Label, .rect = {34, 152, 419, 176}, .text = 274},
};

// The seven plain rates in two rows; the picture group and the drop-down of the
// four-rate mice are kept but not shown in this layout.
constexpr ControlSpec kPollingSection[] = {
    {.id = kPollingRadioFirst, .kind = ControlKind::Radio, .rect = {12, 6, 28, 22}, .count = 4, .dx = 104,
     .radio = {0, kPollingRadioMask7}, .label = 3630},
    {.id = 3630, .kind = ControlKind::PollingLabel, .rect = {34, 2, 104, 26}, .count = 4, .dx = 104},
    {.id = kPollingRadioFirst + 4, .kind = ControlKind::Radio, .rect = {12, 34, 28, 50}, .count = 3, .dx = 104,
     .radio = {4, kPollingRadioMask7}, .label = 3634},
    {.id = 3634, .kind = ControlKind::PollingLabel, .rect = {34, 30, 104, 54}, .count = 3, .dx = 104, .param = 4},
    {.id = kPollingImageFirst, .kind = ControlKind::ImageRadio, .rect = {12, 60, 76, 84}, .count = 4, .dx = 70,
     .shown = false, .radio = {16, kPollingRadioMask4}, .label = 3630},
    {.id = kPollingCombo, .kind = ControlKind::Combo, .rect = {290, 60, 419, 84}, .param = kPollingComboMessage,
     .shown = false, .name = kTextNamePollingList},
};

// The two lift-off heights are bits 20 and 21 of mask 0x300000, one group.
constexpr ControlSpec kLiftOffSection[] = {
    {.id = kLiftLow, .kind = ControlKind::Radio, .rect = {12, 6, 28, 22}, .radio = {20, 0x300000}, .label = 3640},
    {.id = 3640, .kind = ControlKind::Label, .rect = {34, 2, 206, 26}, .text = 284},
    {.id = kLiftHigh, .kind = ControlKind::Radio, .rect = {212, 6, 228, 22}, .radio = {21, 0x300000}, .label = 3641},
    {.id = 3641, .kind = ControlKind::Label, .rect = {234, 2, 419, 26}, .text = 285},
};

// The debounce slider has 31 stops, and its value is shown in kDebounceLabel.
constexpr ControlSpec kDebounceSection[] = {
    {.id = 3642, .kind = ControlKind::Label, .rect = {12, 2, 150, 26}, .text = 131},
    {.id = 3643, .kind = ControlKind::Track, .rect = {164, 11, 360, 17}},
    {.id = kDebounceSlider, .kind = ControlKind::Slider, .rect = {156, 6, 368, 22}, .param = 31, .label = 3642, .valueLabel = kDebounceLabel},
    {.id = kDebounceLabel, .kind = ControlKind::Value, .rect = {374, 2, 423, 26}},
};

// Three checkboxes share one row, each named by the caption right after it.
constexpr ControlSpec kSensorSection[] = {
    {.id = kAngleSnap, .kind = ControlKind::CheckBox, .rect = {12, 6, 28, 22}, .label = 3644},
    {.id = 3644, .kind = ControlKind::Label, .rect = {34, 2, 152, 26}, .text = 286},
    {.id = kMotionSync, .kind = ControlKind::CheckBox, .rect = {156, 6, 172, 22}, .label = 3645},
    {.id = 3645, .kind = ControlKind::Label, .rect = {178, 2, 290, 26}, .text = 287},
    {.id = kRippleControl, .kind = ControlKind::CheckBox, .rect = {296, 6, 312, 22}, .label = 3646},
    {.id = 3646, .kind = ControlKind::Label, .rect = {318, 2, 423, 26}, .text = 288},
};

// A single full-width button; the section's content height is 30.
constexpr ControlSpec kPairingSection[] = {
    {.id = kPairing, .kind = ControlKind::Button, .rect = {12, 2, 192, 28}, .text = 12, .nr = u"skins\\button1_nr.png",
     .ov = u"skins\\button1_ov.png", .format = DT_CENTER},
};

// Same shape as the pairing section: one button in 30 pixels of content.
constexpr ControlSpec kFirmwareSection[] = {
    {.id = kFirmware, .kind = ControlKind::Button, .rect = {12, 2, 192, 28}, .text = 13,
     .nr = u"skins\\button1_nr.png", .ov = u"skins\\button1_ov.png", .format = DT_CENTER},
};

// One collapsible section: its header caption, the height its open content takes, and its control
// rows placed relative to the content's top.
struct SectionSpec {
  // Used as the header's text when CreateMainWindowControls builds it.
  int title;  // language entry of the header caption
  // Added to the running y, together with kSectionGap, only while the section is open.
  int height;  // of the open section's content
  std::span<const ControlSpec> controls;
  // A last row that the section leaves out (with its height) while this control is not
  // shown: the lighting effects without colour slots.
  unsigned optionalRowId = 0;
  // With the lighting section, a hidden kLightingSlotsCaption turns 150 into 120.
  int optionalRowHeight = 0;
};

// In the order of kSectionHeaders.
const SectionSpec kSections[kSectionCount] = {
    {120, 218, kDpiSection},     {121, 150, kLightingSection, kLightingSlotsCaption, 30}, {122, 178, kPointerSection},
    {123, 56, kPollingSection},  {130, 28, kLiftOffSection},   {131, 28, kDebounceSection},
    {132, 28, kSensorSection},   {133, 30, kPairingSection},   {134, 30, kFirmwareSection},
};

// The controls that are always there, at window design coordinates.
constexpr ControlSpec kFixedControls[] = {
    // Header strip.
    {.id = 3600, .kind = ControlKind::Picture, .rect = {16, 4, 196, 44}, .nr = u"skins\\Logo pic.png",
     .decorative = true},
    {.id = 3601, .kind = ControlKind::Label, .rect = {212, 12, 452, 36}, .text = 3, .colour = kTextWhite},
    {.id = kLinkWarning, .kind = ControlKind::Label, .rect = {460, 12, 772, 36}, .text = 290,
     .colour = 0x002896F0, .shown = false},
    {.id = kLogo, .kind = ControlKind::Link, .rect = {898, 12, 1032, 36}, .text = 19, .format = DT_RIGHT},
    {.id = kAutoSwitch, .kind = ControlKind::Button, .rect = {780, 14, 890, 34}, .text = 490,
     .nr = u"skins\\button2_nr.png", .ov = u"skins\\button2_ov.png", .format = DT_CENTER},
    {.id = kHide, .kind = ControlKind::Button, .rect = {1048, 16, 1064, 32}, .nr = u"skins\\down_nr.png",
     .ov = u"skins\\down_ov.png", .name = kTextNameHide},
    {.id = kMinimise, .kind = ControlKind::Button, .rect = {1072, 17, 1087, 32}, .nr = u"skins\\min_nr.png",
     .ov = u"skins\\min_ov.png", .name = kTextNameMinimise},
    {.id = kClose, .kind = ControlKind::Button, .rect = {1096, 17, 1111, 32}, .nr = u"skins\\exit_nr.png",
     .ov = u"skins\\exit_ov.png", .name = kTextNameClose},

    // Profiles.
    {.id = kProfileList, .kind = ControlKind::Button, .rect = {16, 60, 196, 86}, .text = 10,
     .nr = u"skins\\combo2_nr.png", .ov = u"skins\\combo2_ov.png", .format = DT_LEFT, .margin = 10,
     .reportsHover = true},
    {.id = kProfileTabFirst, .kind = ControlKind::Tab, .rect = {16, 96, 196, 126}, .count = 5, .dy = 36,
     .redrawsWindow = true},
    {.id = kProfileRename, .kind = ControlKind::Button, .rect = {16, 282, 102, 306}, .text = 15,
     .nr = u"skins\\button2_nr.png", .ov = u"skins\\button2_ov.png", .format = DT_CENTER},
    {.id = kProfileImport, .kind = ControlKind::Button, .rect = {110, 282, 196, 306}, .text = 16,
     .nr = u"skins\\button2_nr.png", .ov = u"skins\\button2_ov.png", .format = DT_CENTER},
    {.id = kProfileExport, .kind = ControlKind::Button, .rect = {16, 312, 102, 336}, .text = 17,
     .nr = u"skins\\button2_nr.png", .ov = u"skins\\button2_ov.png", .format = DT_CENTER},
    {.id = kProfileAdd, .kind = ControlKind::Button, .rect = {110, 312, 196, 336}, .text = 14,
     .nr = u"skins\\button2_nr.png", .ov = u"skins\\button2_ov.png", .format = DT_CENTER},

    // Tools.
    {.id = kMacros, .kind = ControlKind::Button, .rect = {16, 592, 196, 618}, .text = 9,
     .nr = u"skins\\button1_nr.png", .ov = u"skins\\button1_ov.png", .format = DT_CENTER},
    {.id = kSystemMouseSettings, .kind = ControlKind::Button, .rect = {16, 626, 196, 652}, .text = 18,
     .nr = u"skins\\button1_nr.png", .ov = u"skins\\button1_ov.png", .format = DT_CENTER},
    {.id = kFactoryReset, .kind = ControlKind::Button, .rect = {16, 660, 196, 686}, .text = 11,
     .nr = u"skins\\button1_nr.png", .ov = u"skins\\button1_ov.png", .format = DT_CENTER},
    {.id = kApply, .kind = ControlKind::Button, .rect = {16, 696, 196, 726}, .text = 8,
     .nr = u"skins\\button4_nr.png", .ov = u"skins\\button1_ov.png", .format = DT_CENTER},

    // The mouse and its seven buttons, each combo level with the button it sets.
    {.id = 3602, .kind = ControlKind::Picture, .rect = {362, 112, 522, 352}, .nr = u"skins\\mouse\\mouse_nr.png",
     .decorative = true},
    {.id = kButtonComboFirst + 0, .kind = ControlKind::Combo, .rect = {212, 140, 356, 164}, .param = kButtonComboMessage,
     .name = kTextNameMouseButton, .nameBase = 0},
    {.id = kButtonComboFirst + 1, .kind = ControlKind::Combo, .rect = {528, 140, 672, 164}, .param = kButtonComboMessage,
     .name = kTextNameMouseButton, .nameBase = 1},
    {.id = kButtonComboFirst + 2, .kind = ControlKind::Combo, .rect = {528, 174, 672, 198}, .param = kButtonComboMessage,
     .name = kTextNameMouseButton, .nameBase = 2},
    {.id = kButtonComboFirst + 3, .kind = ControlKind::Combo, .rect = {212, 226, 356, 250}, .param = kButtonComboMessage,
     .name = kTextNameMouseButton, .nameBase = 3},
    {.id = kButtonComboFirst + 4, .kind = ControlKind::Combo, .rect = {212, 260, 356, 284}, .param = kButtonComboMessage,
     .name = kTextNameMouseButton, .nameBase = 4},
    {.id = kButtonComboFirst + 5, .kind = ControlKind::Combo, .rect = {528, 260, 672, 284}, .param = kButtonComboMessage,
     .name = kTextNameMouseButton, .nameBase = 5},
    {.id = kButtonComboFirst + 6, .kind = ControlKind::Combo, .rect = {528, 208, 672, 232}, .param = kButtonComboMessage,
     .name = kTextNameMouseButton, .nameBase = 6},
    {.id = kSpareComboFirst, .kind = ControlKind::Combo, .rect = {212, 310, 356, 334}, .count = 2, .dx = 316,
     .param = kButtonComboMessage, .visible = false, .name = kTextNameMouseButton, .nameBase = 7},
    {.id = kBattery, .kind = ControlKind::Battery, .rect = {644, 60, 672, 124}, .name = kTextNameBattery},
    {.id = kBatteryText, .kind = ControlKind::Value, .rect = {580, 80, 638, 104}, .shown = false},

    // Power saving, under the mouse.
    {.id = 3603, .kind = ControlKind::Label, .rect = {212, 392, 672, 416}, .text = 135, .colour = kTextWhite},
    {.id = 3604, .kind = ControlKind::Picture, .rect = {212, 418, 672, 419}, .nr = u"skins\\Slider_bar.png",
     .decorative = true},
    {.id = kPowerDial, .kind = ControlKind::Power, .rect = {212, 430, 349, 505}, .valueLabel = kSleepLabel,
     .name = kTextNameSleepDial},
    {.id = kSleepLabel, .kind = ControlKind::Label, .rect = {368, 428, 672, 452}},
    {.id = 3605, .kind = ControlKind::Track, .rect = {368, 461, 664, 467}},
    {.id = kSleepSlider, .kind = ControlKind::Slider, .rect = {360, 456, 672, 472}, .param = 30,
     .label = kSleepLabel, .valueLabel = kSleepLabel},
    {.id = kLightsOffLabel, .kind = ControlKind::Label, .rect = {368, 478, 672, 502}},
    {.id = 3606, .kind = ControlKind::Track, .rect = {368, 511, 664, 517}},
    {.id = kLightsOffSlider, .kind = ControlKind::Slider, .rect = {360, 506, 672, 522}, .param = 30,
     .label = kLightsOffLabel, .valueLabel = kLightsOffLabel},
    {.id = kMoveLighting, .kind = ControlKind::CheckBox, .rect = {212, 540, 228, 556}, .label = 3607},
    {.id = 3607, .kind = ControlKind::Label, .rect = {234, 536, 440, 560}, .text = 6},
    {.id = kMotionWakeup, .kind = ControlKind::CheckBox, .rect = {448, 540, 464, 556}, .label = 3608},
    {.id = 3608, .kind = ControlKind::Label, .rect = {470, 536, 672, 560}, .text = 7},
};

// Moves a section-relative rectangle onto the page. With the initial states, the DPI header sits
// at 60, its content at 90 and the lighting header at 90 + 218 + 4 = 312. The lighting content
// then starts at 342, so caption {12,2,104,26} lands at {700,344,792,368}.
CRect PageRect(const CRect& r, int dx, int y) {
  return {kPageLeft + r.left + dx, y + r.top, kPageLeft + r.right + dx, y + r.bottom};
}

// Scales a design rectangle by the skin scale with a zero offset; the const_cast is only there to
// reach Gui().
CRect Scale(const CDlgBase& dlg, const CRect& design) {
  return ScaledRect(const_cast<CDlgBase&>(dlg).Gui().SkinScale, 0, 0, design.left, design.top, design.right,
                    design.bottom);
}

}  // namespace

// A header that is missing or is not a CCheckButton leaves its section recorded as closed.
SectionStates SectionOpenStates(const CDlgBase& dlg) {
  SectionStates open{};
  for (int i = 0; i < kSectionCount; ++i)
    if (auto* h = dynamic_cast<CCheckButton*>(dlg.FindControl(kSectionHeaders[static_cast<std::size_t>(i)])))
      open[static_cast<std::size_t>(i)] = h->Checked();
  return open;
}

// Places the whole page for the given states. Closed sections' controls are still moved to where
// their content would start, so they are already in place when shown. Controls are found by id, so
// this must run after they exist.
void ApplySectionStates(CDlgBase& dlg, const SectionStates& open) {
  int y = kPageTop;
  for (int i = 0; i < kSectionCount; ++i) {
    const bool isOpen = open[static_cast<std::size_t>(i)];
    if (auto* h = dynamic_cast<CCheckButton*>(dlg.FindControl(kSectionHeaders[static_cast<std::size_t>(i)]))) {
      h->SetChecked(isOpen);
      // The header gets its design rectangle at the running y, scaled, whether or not it was
      // found.
      const CRect r = Scale(dlg, {kPageLeft, y, kPageRight, y + kHeaderHeight});
      h->SetRect(r.left, r.top, r.right, r.bottom);
    }
    // The header's 30 pixels are added whether the section is open or closed.
    y += kHeaderHeight + kHeaderGap;
    const SectionSpec& section = kSections[i];
    for (const ControlSpec& spec : section.controls) {
      for (int n = 0; n < spec.count; ++n) {
        // Missing controls are skipped; the rest of the row is still placed.
        CControlBase* c = dlg.FindControl(spec.id + static_cast<unsigned>(n));
        if (!c) continue;
        // Uses the same per-n offsets as ControlFactory::Create, so rows land where they were
        // created.
        const CRect r = Scale(dlg, PageRect(spec.rect, n * spec.dx, y + n * spec.dy));
        c->SetRect(r.left, r.top, r.right, r.bottom);
        // Only visible changes; a spec with shown false, like the picture group and the polling
        // drop-down, stays not shown when its section opens.
        c->SetVisible(isOpen && spec.visible);
      }
    }
    // The optional row counts only while its control is shown, so the height is checked on every
    // call.
    int height = section.height;
    if (section.optionalRowId != 0)
      if (const CControlBase* row = dlg.FindControl(section.optionalRowId); row && !row->Shown())
        height -= section.optionalRowHeight;
    // A closed section takes no room: with all nine closed, the headers sit at 60, 90, …, 300.
    if (isOpen) y += height + kSectionGap;
  }
}

// The running y below never adds section heights, so controls are first created as if every
// earlier section were closed. The ApplySectionStates call at the end moves them to their real
// places.
void CreateMainWindowControls(CDlgBase& dlg, AppContext& app, GuiState& gui, const CRect& client) {
  const ControlFactory factory{dlg, app, gui, client};
  // Fixed controls go into group 0 at their own design rectangles.
  for (const ControlSpec& spec : kFixedControls) factory.Create(0, spec, spec.rect);
  int y = kPageTop;
  for (int i = 0; i < kSectionCount; ++i) {
    // The four upper headers redraw the whole page when clicked.
    const ControlSpec header{.id = kSectionHeaders[static_cast<std::size_t>(i)], .kind = ControlKind::Header,
                             .rect = {kPageLeft, y, kPageRight, y + kHeaderHeight}, .text = kSections[i].title,
                             .redrawsWindow = i < kUpperHeaders};
    factory.Create(0, header, header.rect);
    y += kHeaderHeight + kHeaderGap;
    // Section i's controls go into group i + 1, so each section's controls share one group.
    for (const ControlSpec& spec : kSections[i].controls) factory.Create(i + 1, spec, PageRect(spec.rect, 0, y));
  }
  SectionStates open{};
  // Every other section starts closed.
  for (int i : kInitiallyOpen) open[static_cast<std::size_t>(i)] = true;
  // Must come after every Create, since it finds the controls by id and sets the headers' checked
  // states.
  ApplySectionStates(dlg, open);
}

// Returns param of the first Slider spec whose own id equals id, searching the fixed controls
// first and then each section. A slider row's later ids (id + n) are not matched. Because 0 means
// "keep looking", a slider with param 0 could not be found, and an unknown id returns 0. Example:
// kSleepSlider gives 30, kPointerSpeed gives 20.
int LayoutSliderStops(unsigned id) {
  const auto stopsIn = [id](std::span<const ControlSpec> specs) {
    for (const ControlSpec& spec : specs)
      if (spec.kind == ControlKind::Slider && spec.id == id) return spec.param;
    return 0;
  };
  if (const int n = stopsIn(kFixedControls)) return n;
  for (const SectionSpec& section : kSections)
    if (const int n = stopsIn(section.controls)) return n;
  return 0;
}

// Ids that are not section headers return false and change nothing.
bool OnSectionHeader(CDlgBase& dlg, GuiState&, unsigned id) {
  if (!SectionOfHeader(id)) return false;
  // The current states are read from the headers, passed through the header rule for the clicked
  // id, and written back with the new layout.
  ApplySectionStates(dlg, ApplySectionHeaderRule(SectionOpenStates(dlg), id));
  // Closes any open popup whose control has just been hidden, e.g. a combo list in a section that
  // was just closed.
  dlg.ClosePopupsOfHiddenControls();
  // Repaints after the layout has moved the controls.
  dlg.update();
  return true;
}

// Same as the three-argument form, then refreshes the controls from the current profile, including
// those just shown.
bool OnSectionHeader(CDlgBase& dlg, AppContext& app, GuiState& gui, unsigned id) {
  if (!OnSectionHeader(dlg, gui, id)) return false;
  ShowCurrentProfile(dlg, app, gui);
  return true;
}

}  // namespace corvane
