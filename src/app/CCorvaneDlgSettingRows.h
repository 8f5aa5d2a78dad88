#pragma once
// The settings controls of the main window that edit one field of the current profile each,
// as a table: a row per control (or per radio group) says how its value travels, the shared
// command it runs, the value it shows and its label. The window's click handler and
// ShowCurrentProfile are loops over this table; a new control of this kind is a row here
// (and, when the setting is new, its command in settings/SettingsCommands).
#include <span>
#include <string>

#include "settings/CommandEffect.h"
#include "settings/DeviceDirtyFlags.h"

namespace corvane {

class CWndPopup;
struct GuiState;
struct LanguageTable;
struct ProfileRecord;

enum class SettingKind {
  Check,   // the click carries the state it leaves (1 or 0)
  Choice,  // radio group: ids id, id + step ... (choices of them), the value is the index of the one clicked;
           // a value past the group's choices shows none of them chosen
  Slider,  // the stop travels in the drag and in the release
  Dial,    // the power dial: the click carries the level chosen, the value is in minutes
  Level,   // the DPI level radios: the value is the level clicked; levels up to the current one show selected
  List,    // a drop-down list: a click on the combo opens its popup, whose choice message carries the value
};

// Where a row's command keeps the whole table as the window shows it (KeepShownSettings),
// for the controls that always did so: before the command or after it.
enum class Collect { Never, Before, After };

// What a row's command is given: the value from the notification (a check's new state, a
// radio's index in its group, a slider's stop, the dial's minutes), the level of a
// per-level row, and whether a slider is still moving.
struct SettingInput {
  int level = 0;
  int value = 0;
  SliderCommit commit = SliderCommit::Release;
  const LanguageTable* language = nullptr;  // names a chosen lighting effect
};

// A drop-down list's popup and the messages it travels by.
struct SettingList {
  unsigned comboMessage;  // the combo reports its clicks with this message (its id in wParam)
  unsigned choice;        // the popup's choice, a PopupSelection in lParam
  unsigned gone;          // the popup closed without a choice
  CWndPopup* (*popup)(GuiState& gui);
  // What the combo shows of the profile.
  std::u16string (*text)(const LanguageTable& language, const ProfileRecord& p);
};

struct SettingRow {
  unsigned id;
  SettingKind kind;
  int choices = 1;
  CommandEffect (*run)(ProfileRecord& p, SettingInput in, DeviceDirtyFlags& dirty) = nullptr;
  int (*shown)(const ProfileRecord& p, int level) = nullptr;
  Collect collect = Collect::Never;
  unsigned label = 0;  // the text beside a slider, 0 for none
  std::u16string (*labelText)(const LanguageTable& language, int value) = nullptr;
  unsigned step = 1;  // Choice: from one radio button's id to the next
  // Whether KeepShownSettings sets this row's field (the polling rate keeps the name it
  // was stored with, the dial's minutes are the sleep slider's, the DPI levels are the
  // profile's own).
  bool kept = true;
  // A row of one control per DPI level: ids id .. id + levels - 1, the level given to
  // the command.
  int levels = 1;
  SettingList list{};  // List rows
};

std::span<const SettingRow> SettingRows();
// The row of a control id (any id of a radio group or per-level row, a list's messages);
// null for controls not in the table.
const SettingRow* SettingRowOf(unsigned id);

// Every row's field set to the value its control shows of it, through the row's own
// command: a slider's stop held to the slider's range, a check or choice read as the
// control reads it (a stored 7 for an on/off setting shows, and so becomes, off). The
// fields are the profile's; nothing is read back from a control, and the mouse is not
// told (the next upload of that group carries the value).
void KeepShownSettings(ProfileRecord& p);

}  // namespace corvane
