#pragma once
// A radio button: its group's selection is one bit per button in the shared word
// RadioSelection, so the selection outlives the windows that show it. The owner gives each
// button its bit and its group's mask when it creates it.
#include <cstdint>

#include "skin/CRadioButtonBase.h"

namespace corvane {

struct RadioBit {
  int bit = -1;  // none: the button is never selected
  std::uint32_t groupMask = 0;
};

// RadioSelection after selecting the button of bit b: its group cleared, its own bit set.
std::uint32_t SelectRadio(std::uint32_t selection, RadioBit b);
// Whether the button of bit b is the chosen one of its group.
bool RadioOn(std::uint32_t selection, RadioBit b);

class CRadioButton : public CRadioButtonBase {
 public:
  CRadioButton(ControlHost* parent, unsigned id, CRect rect, std::u16string text, RadioBit bit, bool visible = true,
               bool shown = true, bool disabled = false);

  RadioBit Bit() const { return bit_; }
  bool Selected() const override;

 protected:
  void Select() override;

 private:
  RadioBit bit_;
};

}  // namespace corvane
