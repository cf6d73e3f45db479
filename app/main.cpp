// Tessary: a toolbox for authors of web pages, behind one main menu window.
#include <QApplication>
#include <QImageReader>

#include "app/Startform.h"
#include "app/windows.h"
#include "platform/qt_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  // Large pictures must load; one too large for memory is reported, not silently dropped.
  QImageReader::setAllocationLimit(2048);
  platform::InstallFontSubstitutions();

  platform::QtDialogs dialogs;
  platform::QtClipboard clipboard;
  platform::QtScreen screen;
  platform::QtShell shell;
  platform::QtClock clock;
  platform::QtApplication application;
  platform::InstallServices({&dialogs, &clipboard, &screen, &shell, &clock, &application});

  CreateAllWindows();
  fo1Start->show();
  const int status = app.exec();
  DestroyAllWindows();
  platform::InstallServices({});
  return status;
}
