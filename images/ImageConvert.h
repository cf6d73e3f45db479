#pragma once
// The "Image file converter" window. Its tools are still to come; for now it offers the way back to
// the main menu and "Quit".
#include <QPushButton>

#include "platform/form.h"

class TfoBConvertImage : public platform::Form {
  Q_OBJECT
 public:
  TfoBConvertImage();
  ~TfoBConvertImage() override;

  QPushButton* buBMenu;
  QPushButton* buBQuit;

  void buBMenuClick();
  void buBQuitClick();
};

extern TfoBConvertImage* foBConvertImage;
