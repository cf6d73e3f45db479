#include "references/Special.h"

#include "app/Startform.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

Tfo7Special* fo7Special = nullptr;

Tfo7Special::Tfo7Special() : Form(QStringLiteral("Special characters map"), 300, 370) {
  bu724bit = MakeButton(this, QStringLiteral("Main menu"), 27, 256, 75, 25, QStringLiteral("Return to main menu"));
  bu7Quit = MakeButton(this, QStringLiteral("Quit"), 27, 304, 75, 25);
  connect(bu724bit, &QPushButton::clicked, this, &Tfo7Special::bu724bitClick);
  connect(bu7Quit, &QPushButton::clicked, this, &Tfo7Special::bu7QuitClick);
}

Tfo7Special::~Tfo7Special() {
  if (fo7Special == this) fo7Special = nullptr;
}

void Tfo7Special::bu724bitClick() { SwitchTo(fo1Start); }

void Tfo7Special::bu7QuitClick() { Terminate(); }
