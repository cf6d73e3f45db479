#pragma once
// The "24 bit Colours - 16,777,216 colours" window (being built).
#include <QPushButton>

#include "platform/form.h"

class Tfo2all : public platform::Form {
  Q_OBJECT
 public:
  Tfo2all();
  ~Tfo2all() override;

  QPushButton* bu2Special;
  QPushButton* bu2Quit;

  void bu2SpecialClick();
  void bu2QuitClick();
};

extern Tfo2all* fo2all;
