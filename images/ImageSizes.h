#pragma once
// The "Find image size" window. Its tools are still to come; for now it offers the way back to
// the main menu and "Quit".
#include <QPushButton>

#include "platform/form.h"

class TfoAImageSize : public platform::Form {
  Q_OBJECT
 public:
  TfoAImageSize();
  ~TfoAImageSize() override;

  QPushButton* buAMenu;
  QPushButton* Button1;

  void buAMenuClick();
  void Button1Click();
};

extern TfoAImageSize* foAImageSize;
