// Tessary: a toolbox for authors of web pages, behind one main menu window.
#include <QApplication>

#include "app/Startform.h"
#include "app/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Program program(app);
  fo1Start->show();
  return app.exec();
}
