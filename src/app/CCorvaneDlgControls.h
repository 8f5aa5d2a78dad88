#pragma once
// One row of the main window's layout tables and the factory that turns it into a skinned
// control with its pictures: what kind of control, where (design pixels), how many in a
// row, which caption and which skin files.
#include <string>

#include "skin/CRadioButton.h"
#include "skin/DrawTextW.h"
#include "skin/SkinTypes.h"

namespace corvane {

class CDlgBase;
struct AppContext;
struct GuiState;

enum class ControlKind {
  Label,         // CStaticText, grey, one line
  Value,         // CStaticText, white, right-aligned, set from the profile
  PollingLabel,  // CStaticText naming polling rate param + n
  Picture,       // CStaticImage
  Track,         // CStaticImage of a slider's bar, under its slider
  Button,        // CImageButton
  Link,          // CLinkButton
  CheckBox,      // CCheckButton drawn as a small box
  Header,        // CCheckButton drawn as a section header
  Radio,         // CRadioButton
  ImageRadio,    // CRadioButton with a polling-rate picture
  DpiRadio,      // CDPIRadioButton
  Combo,         // CComboButton, notifying message param
  Slider,        // CSliderControl with param stops
  VSlider,       // CVerticalSliderControl over the sensor's DPI steps
  Swatch,        // CColorSelectButton
  SwatchCheck,   // CColorSelectCheckButton
  Tab,           // CTabControl of profile slot n
  Battery,       // CBattery
  Power,         // CPowerManageButton
};

struct ControlSpec {
  unsigned id;
  ControlKind kind;
  CRect rect;
  // count controls with ids id, id + 1 ..., each dx, dy design pixels after the previous.
  int count = 1;
  int dx = 0;
  int dy = 0;
  int text = -1;  // language entry of the caption
  const char16_t* nr = nullptr;
  const char16_t* ov = nullptr;
  unsigned format = DT_LEFT;
  int margin = 0;  // caption margin, design pixels
  int param = 0;
  COLORREF colour = kTextGrey;
  bool visible = true;
  bool shown = true;
  // Radio buttons: the first one's bit in RadioSelection and its group; the next ones of
  // the row take the next bits.
  RadioBit radio{};
  // A button whose mouse moves are reported (kNotifyHoverReport).
  bool reportsHover = false;
  // A click redraws the whole window (the profile tabs, the upper section headers).
  bool redrawsWindow = false;
  // What a screen reader calls it when it shows no caption of its own: the control whose
  // caption names it (the n-th of a row takes the n-th label), or a language entry whose
  // "%1" is its number (nameBase + n + 1).
  unsigned label = 0;
  unsigned valueLabel = 0;  // the control whose caption tells the value with its unit (n-th for the n-th)
  int name = -1;
  int nameBase = 0;
  // A picture that only decorates; screen readers skip it.
  bool decorative = false;
};

// The power dial's eight levels stand for 3 to 10 minutes of sleep time; a time outside
// them shows the nearest level. Its pictures are named after the minutes.
constexpr int kDialLevels = 8;
constexpr int kDialFirstMinutes = 3;
constexpr int MinutesOfDialLevel(int level) { return level + kDialFirstMinutes - 1; }
constexpr int DialLevelOfMinutes(int minutes) {
  const int level = minutes - kDialFirstMinutes + 1;
  return level < 1 ? 1 : level > kDialLevels ? kDialLevels : level;
}
std::u16string PowerDialPicture(int level);

class ControlFactory {
 public:
  ControlFactory(CDlgBase& dlg, AppContext& app, GuiState& gui, const CRect& client)
      : dlg_(dlg), app_(app), gui_(gui), client_(client) {}
  // Creates the row's controls into group, the first one at rect (design pixels).
  void Create(int group, const ControlSpec& spec, const CRect& rect) const;

 private:
  CDlgBase& dlg_;
  AppContext& app_;
  GuiState& gui_;
  CRect client_;
};

}  // namespace corvane
