#pragma once
// The small message window that says what a long search is doing. It has no title-bar
// buttons and no way to close it by hand.
#include <QLabel>

#include "platform/form.h"

class TfoDMessage : public platform::Form {
  Q_OBJECT
 public:
  TfoDMessage();
  ~TfoDMessage() override;

  QLabel* laDMessage;
};

extern TfoDMessage* foDMessage;
