#include "platform/PrivateRuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <QDir>

namespace corvane {

bool IsPrivateFolderOf(const QString& path, unsigned uid) {
  struct stat st {};
  const QByteArray local = path.toLocal8Bit();
  if (local.isEmpty() || lstat(local.constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString OwnRuntimeFolder() {
  return QDir(QDir::tempPath()).filePath(QStringLiteral("corvane-%1").arg(static_cast<unsigned>(getuid())));
}

QString PrivateRuntimeFolder() {
  const unsigned uid = getuid();
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    const QString folder = QString::fromLocal8Bit(runtime);
    if (IsPrivateFolderOf(folder, uid)) return folder;
  }
  const QString own = OwnRuntimeFolder();
  // mkdir fails on any existing name, a link included; what is there is then judged as is.
  mkdir(own.toLocal8Bit().constData(), S_IRWXU);
  return IsPrivateFolderOf(own, uid) ? own : QString();
}

}  // namespace corvane
