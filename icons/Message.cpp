#include "icons/Message.h"

#include "platform/controls.h"

using namespace platform;

TfoDMessage* foDMessage = nullptr;

// Client area 143 x 58 inside a dialog frame.
TfoDMessage::TfoDMessage() : Form(QString(), 143 + 8, 58 + 27) {
  RegisterWindow(WindowId::Message, this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetCloseEndsProgram(false);
  laDMessage = MakeLabel(this, QString(), 8, 18);
  QFont f = laDMessage->font();
  f.setPixelSize(16);
  laDMessage->setFont(f);
}

TfoDMessage::~TfoDMessage() {
  if (foDMessage == this) foDMessage = nullptr;
}
