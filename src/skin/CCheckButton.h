/*
 * Holds three pictures, a checked flag, two optional captions and three text colours. Draw picks
 * one of each from the flag and the base's mouse state. Clicks arrive through the base's button
 * handlers.
 */
#pragma once
// A two-state button: each click toggles its checked flag; a checked button shows its
// checked picture, caption and colour.
#include "skin/CControlBase.h"
#include "skin/SkinImage.h"

namespace corvane {

class CCheckButton : public CControlBase {
 public:
  CCheckButton(ControlHost* parent, unsigned id, CRect rect, std::u16string text, unsigned textFormat,
               bool visible = true, bool shown = true, bool disabled = false);

  bool LoadNormalImage(std::u16string_view skinName);
  bool LoadHoverImage(std::u16string_view skinName);
  bool LoadCheckedImage(std::u16string_view skinName);
  // Narrows the caption area from the left and right edges of the rectangle.
  void SetCaptionMargins(int left, int right) { marginLeft_ = left, marginRight_ = right; }
  void SetChecked(bool c) { checked_ = c; }
  bool Checked() const { return checked_; }
  // An empty string leaves that frame showing the control's text.
  void SetCaptions(std::u16string unchecked, std::u16string checked);
  void SetTextColors(COLORREF normal, COLORREF hover, COLORREF checked);

  void Draw(QPainter& dc, CRect clip) override;
  // Screen readers read the flag directly, so it needs no numeric value.
  std::optional<bool> CheckedState() const override { return checked_; }
 protected:
  ControlRole DefaultRole() const override { return ControlRole::CheckBox; }
 public:
  bool OnMouseMove(unsigned flags, int x, int y) override;
  bool OnLButtonDown(unsigned flags, int x, int y) override;
  bool OnLButtonUp(unsigned flags, int x, int y) override;
  void ReleaseImages() override;

 private:
  // Passed to DrawCaption with each draw; its fit-width bit may shrink the font.
  unsigned format_;
  SkinImage normal_, hover_, checkedImage_;
  bool checked_ = false;
  std::u16string uncheckedCaption_, checkedCaption_;
  // Unchecked, hovered and checked-or-pressed text colours, in that order.
  COLORREF colourNormal_ = kTextGrey, colourHover_ = kTextWhite, colourChecked_ = kTextYellow;
  int marginLeft_ = 0, marginRight_ = 0;
};

}  // namespace corvane
