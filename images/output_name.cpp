/*
 * Splits a path at its last '/' or '\\' and applies each save rule to the name after it only;
 * PathWithoutExtension adds the name's dot position back to that start to cut the full path.
 */
#include "images/output_name.h"

namespace {

// lastIndexOf gives -1 when there is no separator, so the + 1 makes the whole path the name;
// "a/b\\c.txt" starts at 4.
qsizetype NameStart(const QString& path) {
  return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

}  // namespace

QString FileNameOf(const QString& path) { return path.mid(NameStart(path)); }

QString LowerExtension(const QString& path, bool* hasDot) {
  const QString name = FileNameOf(path);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (hasDot) *hasDot = dot >= 0;
  return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString PathWithoutExtension(const QString& path) {
  const qsizetype dot = FileNameOf(path).lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? path : path.left(NameStart(path) + dot);
}

// Takes the first dot, not the last: "a.tar.gz" has six characters after it and is refused, while
// "a." has none and is accepted.
bool ExtensionRuleAccepts(const QString& path) {
  const QString name = FileNameOf(path);
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  return dot >= 0 && name.size() - dot - 1 <= 4;
}

bool HasAtMostOneDot(const QString& path) { return FileNameOf(path).count(QLatin1Char('.')) <= 1; }
