#pragma once
// The "Screen colour picker" window (being built).
#include <QPushButton>

#include "platform/form.h"

class Tfo6Picker : public platform::Form {
  Q_OBJECT
 public:
  Tfo6Picker();
  ~Tfo6Picker() override;

  QPushButton* bu6Menu;
  QPushButton* bu6quit;

  void bu6MenuClick();
  void bu6quitClick();
};

extern Tfo6Picker* fo6Picker;
