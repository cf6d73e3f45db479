/*
 * Lists the folder's regular files, sorted by name without regard to case, and keeps those whose
 * last three characters match an icon ending. Each kept file is counted with CountFileIcons, and a
 * file that counts none is dropped.
 */
#include "icons/icon_search.h"

#include <QDir>

#include "icons/icon_reader.h"

namespace icons {

bool HasIconFileEnding(const QString& name) {
  // For a name shorter than three characters, right(3) gives the whole name, which matches no
  // ending.
  const QString ending = name.right(3).toLower();
  for (const char* e : {"dll", "exe", "icl", "ico", "cpl"})
    if (ending == QLatin1String(e)) return true;
  return false;
}

std::vector<FoundIconFile> FindIconFiles(const QString& folder) {
  std::vector<FoundIconFile> found;
  // Without QDir::Hidden and QDir::System: no hidden files, and nothing but regular files.
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    if (!HasIconFileEnding(name)) continue;
    if (const int count = CountFileIcons(dir.filePath(name)); count > 0)
      found.push_back({name, count});
  }
  return found;
}

QString FoundFileEntry(const FoundIconFile& file) {
  return QStringLiteral("%1  %2").arg(file.count, 4).arg(file.name);
}

}  // namespace icons
