#pragma once
// The "Chop image" window. Its tools are still to come; for now its File menu offers the
// way back to the main menu and "Exit".
#include <QAction>
#include <QMenuBar>

#include "platform/form.h"

class TfoFChop : public platform::Form {
  Q_OBJECT
 public:
  TfoFChop();
  ~TfoFChop() override;

  QMenuBar* mmFMenueBar;
  QMenu* mmFFile;
  QAction* mmFMenu;
  QAction* mmFExit;

  void mmFMenuClick();
  void mmFExitClick();
};

extern TfoFChop* foFChop;
