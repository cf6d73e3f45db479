#pragma once
// The "HTML colour names" window (being built).
#include <QPushButton>

#include "platform/form.h"

class Tfo3Names : public platform::Form {
  Q_OBJECT
 public:
  Tfo3Names();
  ~Tfo3Names() override;

  QPushButton* bb3MainMenu;
  QPushButton* bu3Quit;

  void bb3MainMenuClick();
  void bu3QuitClick();
};

extern Tfo3Names* fo3Names;
