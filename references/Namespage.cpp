#include "references/Namespage.h"

#include "app/Startform.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

Tfo3Names* fo3Names = nullptr;

Tfo3Names::Tfo3Names() : Form(QStringLiteral("HTML colour names"), 624, 452) {
  bb3MainMenu = MakeButton(this, QStringLiteral("Menu"), 160, 300, 75, 25, QStringLiteral("Return to main menu"));
  bu3Quit = MakeButton(this, QStringLiteral("Quit"), 160, 330, 75, 25);
  connect(bb3MainMenu, &QPushButton::clicked, this, &Tfo3Names::bb3MainMenuClick);
  connect(bu3Quit, &QPushButton::clicked, this, &Tfo3Names::bu3QuitClick);
}

Tfo3Names::~Tfo3Names() {
  if (fo3Names == this) fo3Names = nullptr;
}

void Tfo3Names::bb3MainMenuClick() { SwitchTo(fo1Start); }

void Tfo3Names::bu3QuitClick() { Terminate(); }
