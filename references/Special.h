#pragma once
// The "Special characters map" window (being built).
#include <QPushButton>

#include "platform/form.h"

class Tfo7Special : public platform::Form {
  Q_OBJECT
 public:
  Tfo7Special();
  ~Tfo7Special() override;

  QPushButton* bu724bit;
  QPushButton* bu7Quit;

  void bu724bitClick();
  void bu7QuitClick();
};

extern Tfo7Special* fo7Special;
