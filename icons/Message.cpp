#include "icons/Message.h"

#include <QApplication>

using namespace platform;

TfoDMessage* foDMessage = nullptr;

// Client area 143 x 58 inside a dialog frame.
TfoDMessage::TfoDMessage() : Form(QString(), 143 + 8, 58 + 27) {
  RegisterWindow(WindowId::Message, this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetCloseEndsProgram(false);
  FormCreate();
}

void TfoDMessage::FormCreate() {
  SetColor(kWindowColour);
  setWindowTitle(QString());
}

void TfoDMessage::Say(const QString& text, QWidget* owner) {
  if (owner) move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
  show();
  PaintIfPending();
  Canvas& c = canvas();
  c.font.height = 16;
  c.TextOut(5, 20, text);
  repaint();
  // Let the window system map and draw it; the user's input waits for the work to end.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TfoDMessage::~TfoDMessage() {
  if (foDMessage == this) foDMessage = nullptr;
}
