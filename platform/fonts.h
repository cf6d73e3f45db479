#pragma once
// The classic face names the windows are described with, and the installed fonts that
// stand in for them: the one place that maps them.
#include <QString>

namespace platform {

// How a face name is drawn: the installed family, and the size in percent of the size asked
// for.
struct InstalledFace {
  QString family;
  int percent = 100;
};

// The stand-in for a classic face name (any case); a name that is not classic is drawn as
// itself, at its own size.
InstalledFace InstalledFaceFor(const QString& name);

// Makes every QFont that names a classic face directly (a control's font, the main menu's
// title) find its stand-in, or the stand-in's fallback where that is not installed.
void InstallFaceSubstitutions();

}  // namespace platform
