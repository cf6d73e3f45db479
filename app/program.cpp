#include "app/program.h"

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>

#include "app/windows.h"

namespace {

// Every size of the application icon compiled into the program.
QIcon ApplicationIcon() {
  QIcon icon;
  QDirIterator files(QStringLiteral(":/tessary/icons"));
  while (files.hasNext()) icon.addFile(files.next());
  return icon;
}

}  // namespace

Program::Program(QApplication& app) {
  // The desktop links the windows to the menu entry and its icon by this name; the windows
  // show the icon themselves too, for window managers and task bars that do not look it up.
  QGuiApplication::setDesktopFileName(QStringLiteral(TESSARY_APP_ID));
  app.setWindowIcon(ApplicationIcon());
  // Only "Quit" and the close boxes end the program; hiding the last window does not.
  app.setQuitOnLastWindowClosed(false);
  // Large pictures must load; one too large for memory is reported, not silently dropped.
  QImageReader::setAllocationLimit(2048);
  platform::InstallFontSubstitutions();
  platform::InstallServices({&dialogs_, &clipboard_, &screen_, &shell_, &clock_, &application_});
  CreateAllWindows();
}

Program::~Program() {
  DestroyAllWindows();
  platform::InstallServices({});
}
