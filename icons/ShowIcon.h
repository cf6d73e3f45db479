#pragma once
// The "32 pixel Icon extraction" window. Its tools are still to come; for now it offers the way
// back to the main menu and "Quit".
#include <QPushButton>

#include "platform/form.h"

class Tfo8Icons : public platform::Form {
  Q_OBJECT
 public:
  Tfo8Icons();
  ~Tfo8Icons() override;

  QPushButton* bu8MainMenu;
  QPushButton* bu8quit;

  void bu8MainMenuClick();
  void bu8quitClick();
};

extern Tfo8Icons* fo8Icons;
