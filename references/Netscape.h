#pragma once
// The "Browsers colour palettes" window (being built).
#include <QPushButton>

#include "platform/form.h"

class Tfo5Netscape : public platform::Form {
  Q_OBJECT
 public:
  Tfo5Netscape();
  ~Tfo5Netscape() override;

  QPushButton* bb5MainMenu;
  QPushButton* Button1;

  void bb5MainMenuClick();
  void Button1Click();
};

extern Tfo5Netscape* fo5Netscape;
