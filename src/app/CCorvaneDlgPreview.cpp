/*
 * Builds the main window's controls on a fixed-size skinned window, sized from the design canvas
 * and the skin scale. InitUI creates the controls and fills them from the current profile.
 * DrawDialog paints the background colour, then the background image when it loaded, then the
 * controls. Clicks go to the section headers.
 */
#include "app/CCorvaneDlgPreview.h"

#include <QPainter>

#include "app/CCorvaneDlgLayout.h"
#include "session/AppContext.h"
#include "skin/GuiState.h"
#include "skin/SkinFiles.h"
#include "skin/SkinScaling.h"

namespace corvane {

CCorvaneDlgPreview::CCorvaneDlgPreview(AppContext& app, GuiState& gui)
    : CDlgBase(gui, nullptr, Scaled(gui.SkinScale, kMainDesignWidth), Scaled(gui.SkinScale, kMainDesignHeight)),
      app_(app),
      background_(ResourceImagePath(364)) {
  setFixedSize(Scaled(gui.SkinScale, kMainDesignWidth), Scaled(gui.SkinScale, kMainDesignHeight));
}

void CCorvaneDlgPreview::InitUI(const CRect& client) {
  CreateMainWindowControls(*this, app_, Gui(), client);
  ShowCurrentProfile(*this, app_, Gui());
}

void CCorvaneDlgPreview::DrawDialog(QPainter& dc, const CRect& client) {
  dc.fillRect(client.ToQRect(), ColorOf(BackgroundColor()));
  dc.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!background_.isNull()) dc.drawImage(client.ToQRectF(), background_);
  DrawControls(dc, client);
}

LRESULT CCorvaneDlgPreview::OnMessage(unsigned msg, WPARAM, LPARAM lParam) {
  // Every click is passed to OnSectionHeader, which ignores ids that are not section headers;
  // every message returns 0.
  if (lParam == kNotifyClick) OnSectionHeader(*this, app_, Gui(), msg);
  return 0;
}

}  // namespace corvane
