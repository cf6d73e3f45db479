#include "app/program.h"

#include <QImageReader>

#include "app/windows.h"

Program::Program(QApplication& app) {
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
