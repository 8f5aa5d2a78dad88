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

struct LanguageTable;
struct ProfileRecord;

enum class SettingKind {
  Check,   // the click carries the state it leaves (1 or 0)
  Choice,  // radio group: ids id, id + step ... (choices of them), the value is the index of the one clicked
  Slider,  // the stop travels in the drag and in the release
};

// Where the window's collection of all its controls into the profile runs, for the
// controls whose handlers always did so (it writes the same values the command sets).
enum class Collect { Never, Before, After };

struct SettingRow {
  unsigned id;
  SettingKind kind;
  int choices;
  CommandEffect (*run)(ProfileRecord& p, int value, SliderCommit commit, DeviceDirtyFlags& dirty);
  int (*shown)(const ProfileRecord& p);
  Collect collect = Collect::Never;
  unsigned label = 0;  // the text beside a slider, 0 for none
  std::u16string (*labelText)(const LanguageTable& language, int value) = nullptr;
  unsigned step = 1;  // Choice: from one radio button's id to the next
};

std::span<const SettingRow> SettingRows();
// The row of a control id (any id of a radio group); null for controls not in the table.
const SettingRow* SettingRowOf(unsigned id);

}  // namespace corvane
