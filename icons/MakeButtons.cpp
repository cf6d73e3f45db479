#include "icons/MakeButtons.h"

#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

TfoEButtons* foEButtons = nullptr;

TfoEButtons::TfoEButtons() : Form(QStringLiteral("Create buttons"), 500, 400) {
  RegisterWindow(WindowId::Buttons, this);
  foEMenu = MakeButton(this, QStringLiteral("Main menu"), 380, 8, 75, 25);
  foEQuit = MakeButton(this, QStringLiteral("Quit"), 380, 36);
  connect(foEMenu, &QPushButton::clicked, this, &TfoEButtons::foEMenuClick);
  connect(foEQuit, &QPushButton::clicked, this, &TfoEButtons::foEQuitClick);
}

TfoEButtons::~TfoEButtons() {
  if (foEButtons == this) foEButtons = nullptr;
}

void TfoEButtons::foEMenuClick() { SwitchTo(WindowId::Start); }

void TfoEButtons::foEQuitClick() { Terminate(); }
