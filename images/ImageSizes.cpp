#include "images/ImageSizes.h"

#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

TfoAImageSize* foAImageSize = nullptr;

TfoAImageSize::TfoAImageSize() : Form(QStringLiteral("Find image size"), 212, 160) {
  RegisterWindow(WindowId::ImageSize, this);
  buAMenu = MakeButton(this, QStringLiteral("Main menu"), 10, 95, 75, 25,
                       QStringLiteral("Return to main menu"));
  Button1 = MakeButton(this, QStringLiteral("Quit"), 110, 95);
  connect(buAMenu, &QPushButton::clicked, this, &TfoAImageSize::buAMenuClick);
  connect(Button1, &QPushButton::clicked, this, &TfoAImageSize::Button1Click);
}

TfoAImageSize::~TfoAImageSize() {
  if (foAImageSize == this) foAImageSize = nullptr;
}

void TfoAImageSize::buAMenuClick() { SwitchTo(WindowId::Start); }

void TfoAImageSize::Button1Click() { Terminate(); }
