#include "references/Netscape.h"

#include "app/Startform.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

Tfo5Netscape* fo5Netscape = nullptr;

Tfo5Netscape::Tfo5Netscape() : Form(QStringLiteral("Browsers colour palettes"), 624, 452) {
  bb5MainMenu = MakeButton(this, QStringLiteral("Main menu"), 20, 380, 75, 25, QStringLiteral("Return to main menu"));
  Button1 = MakeButton(this, QStringLiteral("Quit"), 110, 380, 75, 25);
  connect(bb5MainMenu, &QPushButton::clicked, this, &Tfo5Netscape::bb5MainMenuClick);
  connect(Button1, &QPushButton::clicked, this, &Tfo5Netscape::Button1Click);
}

Tfo5Netscape::~Tfo5Netscape() {
  if (fo5Netscape == this) fo5Netscape = nullptr;
}

void Tfo5Netscape::bb5MainMenuClick() { SwitchTo(fo1Start); }

void Tfo5Netscape::Button1Click() { Terminate(); }
