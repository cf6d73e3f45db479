#pragma once
// The "Create buttons" window. Its tools are still to come; for now it offers the way back to
// the main menu and "Quit".
#include <QPushButton>

#include "platform/form.h"

class TfoEButtons : public platform::Form {
  Q_OBJECT
 public:
  TfoEButtons();
  ~TfoEButtons() override;

  QPushButton* foEMenu;
  QPushButton* foEQuit;

  void foEMenuClick();
  void foEQuitClick();
};

extern TfoEButtons* foEButtons;
