/*
 * Builds the Chop image window's menu bar: a File menu with Main Menu and Exit, and a Help menu
 * with no items.
 */
#include "images/Chop.h"

#include "platform/services.h"

using namespace platform;

TfoFChop* foFChop = nullptr;

TfoFChop::TfoFChop() : Form(QStringLiteral("Chop image"), 486, 340) {
  RegisterWindow(WindowId::Chop, this);
  mmFMenueBar = new QMenuBar(this);
  mmFFile = mmFMenueBar->addMenu(QStringLiteral("&File"));
  mmFMenu = mmFFile->addAction(QStringLiteral("&Main Menu"));
  mmFFile->addSeparator();
  mmFExit = mmFFile->addAction(QStringLiteral("E&xit"));
  mmFMenueBar->addMenu(QStringLiteral("&Help"));
  mmFMenueBar->setGeometry(0, 0, ClientWidth(), mmFMenueBar->sizeHint().height());
  connect(mmFMenu, &QAction::triggered, this, &TfoFChop::mmFMenuClick);
  connect(mmFExit, &QAction::triggered, this, &TfoFChop::mmFExitClick);
}

TfoFChop::~TfoFChop() {
  // The global is cleared only when it points at this window, so destroying another instance
  // leaves it alone.
  if (foFChop == this) foFChop = nullptr;
}

void TfoFChop::mmFMenuClick() { SwitchTo(WindowId::Start); }

void TfoFChop::mmFExitClick() { Terminate(); }
