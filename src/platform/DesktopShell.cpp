#include "platform/DesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace corvane {

namespace {
constexpr int kOpenerStartMs = 2000;
constexpr int kOpenerAnswerMs = 1500;
}  // namespace

const MouseSettingsTool kMouseSettingsTools[3] = {
    {"gnome-control-center", "mouse"},
    {"systemsettings", "kcm_mouse"},
    {"xfce4-mouse-settings", nullptr},
};

bool DesktopShell::OpenUrl(const QString& address) {
  // Qt hands the address to xdg-open and calls it a success once xdg-open has started,
  // even when xdg-open then finds no browser and gives up. xdg-open is run here instead,
  // and given a moment: a quick non-zero exit means nothing opened the page. Still
  // running after the moment means a browser was started from it; it is left to run.
  const QString opener = FindProgram(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl(address));
  auto* process = new QProcess;
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  process->start(opener, {address});
  if (!process->waitForStarted(kOpenerStartMs)) {
    delete process;
    return false;
  }
  if (!process->waitForFinished(kOpenerAnswerMs)) return true;
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

QString DesktopShell::FindProgram(const QString& name) const { return QStandardPaths::findExecutable(name); }

bool DesktopShell::StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

bool OpenDesktopMouseSettings(DesktopShell& shell) {
  for (const MouseSettingsTool& tool : kMouseSettingsTools) {
    const QString program = shell.FindProgram(QString::fromLatin1(tool.Program));
    if (program.isEmpty()) continue;
    QStringList arguments;
    if (tool.Argument) arguments << QString::fromLatin1(tool.Argument);
    return shell.StartDetached(program, arguments);
  }
  return false;
}

}  // namespace corvane
