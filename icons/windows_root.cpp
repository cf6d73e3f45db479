/*
 * Maps Windows paths onto this file tree. FindWindowsRoot picks a Wine prefix's drive_c folder, or
 * else the root folder. ResolveUnderRoot walks the path one name at a time, matching each name
 * without regard to case inside the folder found so far.
 */
#include "icons/windows_root.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace icons {
namespace {

QString WithSeparator(QString folder) {
  // Callers join names to the result by plain concatenation, so it must end in a separator.
  if (!folder.endsWith('/')) folder += '/';
  return QDir::toNativeSeparators(folder);
}

// The entry of the folder with that name in any case, the exact name first.
std::optional<QString> FindInFolder(const QString& folder, const QString& name) {
  if (QFileInfo::exists(folder + name)) return folder + name;
  // An exact name costs one lookup. Only a miss lists the folder, hidden and system entries
  // included, and the first entry in listing order that equals the name without regard to case is
  // taken.
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + entry;
  return std::nullopt;
}

std::optional<QString> FindPath(const QString& root, const QStringList& parts) {
  QString path = QDir::fromNativeSeparators(root);
  if (!path.endsWith('/')) path += '/';
  for (int i = 0; i < parts.size(); ++i) {
    const auto next = FindInFolder(path, parts[i]);
    if (!next) return std::nullopt;
    // Every part but the last gets a '/' so the next lookup can append to it. For example, the
    // parts Windows and System under "/r/" give "/r/windows/" and then "/r/windows/system".
    path = *next + (i + 1 < parts.size() ? "/" : "");
  }
  return QDir::toNativeSeparators(path);
}

}  // namespace

QString FindWindowsRoot() {
  QString prefix = qEnvironmentVariable("WINEPREFIX");
  if (prefix.isEmpty()) prefix = QDir::homePath() + "/.wine";
  const QString driveC = QDir::fromNativeSeparators(prefix) + "/drive_c";
  return WithSeparator(QFileInfo(driveC).isDir() ? driveC : QDir::rootPath());
}

QString ResolveUnderRoot(const QString& root, const QString& windowsPath) {
  // Turning '\' into '/' and dropping empty parts makes "\Windows\\System\" the two parts Windows
  // and System.
  QStringList parts = QString(windowsPath).replace('\\', '/').split('/', Qt::SkipEmptyParts);
  if (const auto found = FindPath(root, parts)) return *found;
  if (parts.size() > 2 && parts[0].compare("Windows", Qt::CaseInsensitive) == 0 &&
      parts[1].compare("System", Qt::CaseInsensitive) == 0) {
    // Only a path that names something below Windows\System tries system32. The part is put back
    // afterwards so that the last resort keeps the path as it was given.
    parts[1] = QStringLiteral("system32");
    if (const auto found = FindPath(root, parts)) return *found;
    parts[1] = QStringLiteral("System");
  }
  // When nothing matched, the parts are joined to the root unchanged, giving a path that does not
  // exist rather than an empty one.
  return WithSeparator(QDir::fromNativeSeparators(root)) +
         QDir::toNativeSeparators(parts.join('/'));
}

}  // namespace icons
