/*
 * A text control drawn in colour_ with format_ that does not take focus. Its colour can be changed
 * after it is created.
 */
#pragma once
// A caption that never reacts to the mouse.
#include "skin/CControlBase.h"

namespace corvane {

class CStaticText : public CControlBase {
 public:
  CStaticText(ControlHost* parent, unsigned id, CRect rect, std::u16string text, COLORREF colour,
              unsigned textFormat, bool visible = true, bool shown = true);

  // Changes only the stored colour.
  void SetColor(COLORREF c) { colour_ = c; }
  COLORREF Color() const { return colour_; }

  void Draw(QPainter& dc, CRect clip) override;
  bool TakesFocus() const override { return false; }
 protected:
  ControlRole DefaultRole() const override { return ControlRole::StaticText; }
 public:

 private:
  COLORREF colour_;
  unsigned format_;
};

}  // namespace corvane
