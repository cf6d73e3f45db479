#pragma once
// The small message window that says what a long search is doing. It has no title-bar
// buttons and no way to close it by hand.
#include "platform/form.h"

class TfoDMessage : public platform::Form {
  Q_OBJECT
 public:
  TfoDMessage();
  ~TfoDMessage() override;

  void FormCreate();
  // Shows the window over the owner with the one line of text, drawn at once: the work
  // that follows holds the event loop until it ends.
  void Say(const QString& text, QWidget* owner);
};

extern TfoDMessage* foDMessage;
