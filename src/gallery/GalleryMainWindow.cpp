// The main window's pages of the gallery and the control lists beside them.
#include "gallery/GalleryMainWindow.h"
#include "app/CCorvaneDlgLayout.h"
#include "app/CCorvaneDlgPreview.h"
#include "session/AppContext.h"

namespace corvane {

// Each picture comes from a window built and initialised afresh in its own block, so a section
// opened for one picture never carries into the next.
void RenderMainWindowPages(AppContext& app, GuiState& gui, const GallerySink& sink) {
  auto shoot = [&](CCorvaneDlgPreview& window, const QString& name) { sink.Window(name, window); };
  {
    CCorvaneDlgPreview window(app, gui);
    window.EnsureInitialized();
    shoot(window, "mainwindow-start");
  }
  for (int i = 0; i < kSectionCount; ++i) {
    CCorvaneDlgPreview window(app, gui);
    window.EnsureInitialized();
    // Value-initialised, so every section starts closed and only section i opens; there is one
    // picture per section, each named after its header.
    SectionStates open{};
    open[static_cast<std::size_t>(i)] = true;
    ApplySectionStates(window, open);
    ShowCurrentProfile(window, app, gui);
    shoot(window, QString("mainwindow-section-%1").arg(kSectionHeaders[static_cast<std::size_t>(i)]));
  }
  {
    // Lighting in the breathing effect, whose colour slots the window shows.
    ProfileRecord& p = app.Profiles[app.Config.CurrentProfileSlot()];
    // The current profile is changed in place, so its mode and name are kept here and put back
    // after the picture, leaving later pages the profile as it was.
    const auto savedMode = p.Lighting1ModeValue;
    const std::u16string savedName = p.Lighting1Name;
    p.Lighting1ModeValue[0] = 3;
    p.Lighting1Name.clear();
    CCorvaneDlgPreview window(app, gui);
    window.EnsureInitialized();
    SectionStates open{};
    open[static_cast<std::size_t>(*SectionOfHeader(kSectionHeaders[1]))] = true;
    ApplySectionStates(window, open);
    ShowCurrentProfile(window, app, gui);
    shoot(window, "mainwindow-section-3002-slots");
    p.Lighting1ModeValue = savedMode;
    p.Lighting1Name = savedName;
  }
}

}  // namespace corvane
