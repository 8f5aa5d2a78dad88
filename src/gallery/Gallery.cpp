/*
 * Renders the whole gallery into dir. For each of the two languages and the three scales, a fresh
 * context is built over one temporary data directory, and every render family runs with a sink.
 * The sink saves each picture as PNG and, for windows, its control list as JSON. A write failure
 * is reported on stderr and turns the result into -1, but rendering goes on.
 */
#include "gallery/Gallery.h"

#include <cstdio>
#include <system_error>

#include <QFile>
#include <QTemporaryDir>

#include "gallery/GalleryContext.h"
#include "gallery/GalleryMainWindow.h"
#include "skin/SkinFonts.h"

namespace corvane {

int RenderGallery(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The creation error is ignored: only whether dir is a directory afterwards counts, which also
  // covers a dir that already existed.
  if (!std::filesystem::is_directory(dir)) return -1;
  QTemporaryDir data;
  if (!data.isValid()) return -1;
  InstallFontSubstitutes();
  int written = 0;
  bool failed = false;
  struct Scale {
    float value;
    const char* text;
  };
  for (const char* language : {"en", "zh"}) {
    // The text form goes into file names, so 1.5 gives "scale1.5".
    for (const Scale scale : {Scale{1.0f, "1"}, Scale{1.5f, "1.5"}, Scale{2.0f, "2"}}) {
      auto ctx = MakeGalleryContext(data.path().toStdString(), language, scale.value);
      GallerySink sink{[&](const QString& name, const QImage& image, const QByteArray& controls) {
        // For example, name "popup-CComboPopup" at scale 1.5 in "en" becomes
        // popup-CComboPopup-scale1.5-en.png.
        const QString base = QString("%1-scale%2-%3").arg(name, scale.text, language);
        const auto path = dir / (base + ".png").toStdString();
        if (image.isNull() || !image.save(QString::fromStdString(path.string()))) {
          std::fprintf(stderr, "corvane: cannot write %s\n", path.c_str());
          failed = true;
          return;
        }
        ++written;
        // JSON is written only after the PNG was saved, and only for windows with a control list.
        if (controls.isEmpty()) return;
        QFile json(QString::fromStdString((dir / (base + ".json").toStdString()).string()));
        if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate) || json.write(controls) != controls.size()) {
          std::fprintf(stderr, "corvane: cannot write %s\n", json.fileName().toLocal8Bit().constData());
          failed = true;
        }
      }};
      // Focus pictures are made at scale 1 only.
      sink.focusShots = scale.value == 1.0f;
      RenderControlPages(ctx->App, ctx->Gui, sink);
      RenderPopups(ctx->App, ctx->Gui, sink);
      RenderDialogs(ctx->App, ctx->Gui, sink);
      RenderTrayIcons(ctx->App, ctx->Gui, sink);
      RenderAutoSwitchDialogs(ctx->App, ctx->Gui, sink);
      RenderMainWindowPages(ctx->App, ctx->Gui, sink);
    }
  }
  // written counts PNG files only; JSON files are not included.
  return failed ? -1 : written;
}

}  // namespace corvane
