#include "images/ImageConvert.h"

#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

TfoBConvertImage* foBConvertImage = nullptr;

TfoBConvertImage::TfoBConvertImage() : Form(QStringLiteral("Image file converter"), 197, 228) {
  RegisterWindow(WindowId::ConvertImage, this);
  buBMenu = MakeButton(this, QStringLiteral("Menu"), 24, 126, 75, 25,
                       QStringLiteral("Return to main menu"));
  buBQuit = MakeButton(this, QStringLiteral("Quit"), 24, 164);
  connect(buBMenu, &QPushButton::clicked, this, &TfoBConvertImage::buBMenuClick);
  connect(buBQuit, &QPushButton::clicked, this, &TfoBConvertImage::buBQuitClick);
}

TfoBConvertImage::~TfoBConvertImage() {
  if (foBConvertImage == this) foBConvertImage = nullptr;
}

void TfoBConvertImage::buBMenuClick() { SwitchTo(WindowId::Start); }

void TfoBConvertImage::buBQuitClick() { Terminate(); }
