/*
 * Keeps each radio button's selection as one bit of the shared word Gui().RadioSelection. Selected
 * reads that bit, and Select rewrites the word so that the button's group has just this bit set.
 */
#include "skin/CRadioButton.h"

#include <QPainter>

#include "skin/GuiState.h"
#include "skin/SkinFiles.h"

namespace corvane {

// Example: groupMask 0b0110, bit 2 and selection 0b0011 give (0b0011 & ~0b0110) | 0b0100 = 0b0101.
// The rest of the word is kept. A bit of -1 returns the word unchanged.
std::uint32_t SelectRadio(std::uint32_t selection, RadioBit b) {
  if (b.bit < 0) return selection;
  return (selection & ~b.groupMask) | (std::uint32_t{1} << b.bit);
}

bool RadioOn(std::uint32_t selection, RadioBit b) { return b.bit >= 0 && ((selection >> b.bit) & 1u) != 0; }

CRadioButton::CRadioButton(ControlHost* parent, unsigned id, CRect rect, std::u16string text, RadioBit bit,
                           bool visible, bool shown, bool disabled)
    : CRadioButtonBase(parent, id, rect, std::move(text), visible, shown, disabled), bit_(bit) {}

bool CRadioButton::Selected() const { return RadioOn(Gui().RadioSelection, bit_); }

void CRadioButton::Select() { Gui().RadioSelection = SelectRadio(Gui().RadioSelection, bit_); }

}  // namespace corvane
