#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

namespace {
struct ClassicFace {
  const char* classic;
  const char* installed;
  const char* fallback;
  int percent;
};
// The classic sans-serif window face is a small bitmap font: its nearest installed relative
// is drawn a size smaller, so that texts fit where they were laid out and neighbouring
// digits ("00") stay apart (Liberation Sans at that size runs them together).
// clang-format off
constexpr ClassicFace kClassicFaces[] = {
    {"MS Sans Serif",   "DejaVu Sans",      "Liberation Sans",  90},
    {"Arial",           "Liberation Sans",  "DejaVu Sans",      100},
    {"Times New Roman", "Liberation Serif", "DejaVu Serif",     100},
    {"Courier",         "Liberation Mono",  "DejaVu Sans Mono", 100},
    {"Courier New",     "Liberation Mono",  "DejaVu Sans Mono", 100},
    {"RossonSSK",       "DejaVu Serif",     "Liberation Serif", 100},  // the main menu's title
};
// clang-format on
}  // namespace

InstalledFace InstalledFaceFor(const QString& name) {
  for (const ClassicFace& face : kClassicFaces) {
    if (name.compare(QLatin1String(face.classic), Qt::CaseInsensitive) == 0)
      return {QString::fromLatin1(face.installed), face.percent};
  }
  return {name, 100};
}

void InstallFaceSubstitutions() {
  for (const ClassicFace& face : kClassicFaces)
    QFont::insertSubstitutions(
        QString::fromLatin1(face.classic),
        {QString::fromLatin1(face.installed), QString::fromLatin1(face.fallback)});
}

}  // namespace platform
