#include "images/ImageDisplay.h"

#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

TfoCShowImages* foCShowImages = nullptr;

TfoCShowImages::TfoCShowImages() : Form(QStringLiteral("Display JPEG and GIF images"), 284, 106) {
  RegisterWindow(WindowId::ShowImages, this);
  buCMainMEnu = MakeButton(this, QStringLiteral("Main menu"), 96, 32, 75, 25);
  buCQuit = MakeButton(this, QStringLiteral("Quit"), 184, 32);
  connect(buCMainMEnu, &QPushButton::clicked, this, &TfoCShowImages::buCMainMEnuClick);
  connect(buCQuit, &QPushButton::clicked, this, &TfoCShowImages::buCQuitClick);
}

TfoCShowImages::~TfoCShowImages() {
  if (foCShowImages == this) foCShowImages = nullptr;
}

void TfoCShowImages::buCMainMEnuClick() { SwitchTo(WindowId::Start); }

void TfoCShowImages::buCQuitClick() { Terminate(); }
