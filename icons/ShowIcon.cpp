#include "icons/ShowIcon.h"

#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

Tfo8Icons* fo8Icons = nullptr;

Tfo8Icons::Tfo8Icons() : Form(QStringLiteral("32 pixel Icon extraction"), 430, 330) {
  RegisterWindow(WindowId::Icons, this);
  bu8MainMenu = MakeButton(this, QStringLiteral("Main menu"), 24, 250, 75, 25,
                           QStringLiteral("Return to main menu"));
  bu8quit = MakeButton(this, QStringLiteral("Quit"), 112, 250);
  connect(bu8MainMenu, &QPushButton::clicked, this, &Tfo8Icons::bu8MainMenuClick);
  connect(bu8quit, &QPushButton::clicked, this, &Tfo8Icons::bu8quitClick);
}

Tfo8Icons::~Tfo8Icons() {
  if (fo8Icons == this) fo8Icons = nullptr;
}

void Tfo8Icons::bu8MainMenuClick() { SwitchTo(WindowId::Start); }

void Tfo8Icons::bu8quitClick() { Terminate(); }
