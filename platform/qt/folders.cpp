/*
 * Finds the program folder from the executable's folder and creates the per-user data folder. It
 * also holds both folders in one file-level value, which is "./" for each until setfolders
 * replaces it.
 */
#include "platform/qt/folders.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

QString withslash(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

Folders current{QStringLiteral("./"), QStringLiteral("./")};

}  // namespace

QString findprogramfolder(const QString& executablefolder) {
  const QDir here(executablefolder);
  // For an executable in /opt/x/bin this gives /opt/x/data/ when that is a folder, otherwise
  // /opt/x/share/brovan/.
  const QString build = QDir::cleanPath(here.absoluteFilePath(QStringLiteral("../data")));
  if (QFileInfo(build).isDir()) return withslash(build);
  return withslash(QDir::cleanPath(here.absoluteFilePath(QStringLiteral("../share/brovan"))));
}

QString makedatafolder(const QString& localdata) {
  if (localdata.isEmpty()) return {};
  const QString folder = QDir::cleanPath(localdata + QStringLiteral("/Ardenwick/Brovan 12"));
  if (!QDir().mkpath(folder)) return {};
  return withslash(folder);
}

const Folders& folders() { return current; }

void setfolders(const Folders& value) { current = value; }

}  // namespace platform
