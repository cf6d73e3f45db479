#pragma once
// The "Copy Screen" window. Its tools are still to come; for now it offers the way back to
// the main menu and "Quit".
#include <QPushButton>

#include "platform/form.h"

class Tfo9ScreenCopy : public platform::Form {
  Q_OBJECT
 public:
  Tfo9ScreenCopy();
  ~Tfo9ScreenCopy() override;

  QPushButton* bu9MainMenu;
  QPushButton* bu9Quit;

  void bu9MainMenuClick();
  void bu9QuitClick();
};

extern Tfo9ScreenCopy* fo9ScreenCopy;
