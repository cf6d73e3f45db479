#pragma once
// The program around its application object: the application's settings, the real
// services and the fourteen windows. Ending it destroys the windows and takes the
// services away again.
#include <QApplication>

#include "platform/qt_services.h"

class Program {
 public:
  explicit Program(QApplication& app);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

 private:
  platform::QtDialogs dialogs_;
  platform::QtClipboard clipboard_;
  platform::QtScreen screen_;
  platform::QtShell shell_;
  platform::QtClock clock_;
  platform::QtApplication application_;
};
