#pragma once
// The "Display JPEG and GIF images" window. Its tools are still to come; for now it offers the way
// back to the main menu and "Quit".
#include <QPushButton>

#include "platform/form.h"

class TfoCShowImages : public platform::Form {
  Q_OBJECT
 public:
  TfoCShowImages();
  ~TfoCShowImages() override;

  QPushButton* buCMainMEnu;
  QPushButton* buCQuit;

  void buCMainMEnuClick();
  void buCQuitClick();
};

extern TfoCShowImages* foCShowImages;
