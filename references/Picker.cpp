#include "references/Picker.h"

#include "app/Startform.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

Tfo6Picker* fo6Picker = nullptr;

Tfo6Picker::Tfo6Picker() : Form(QStringLiteral("Screen colour picker"), 218, 173) {
  bu6Menu = MakeButton(this, QStringLiteral("Menu"), 39, 99, 75, 25, QStringLiteral("Return to main menu"));
  bu6quit = MakeButton(this, QStringLiteral("Quit"), 4, 99, 75, 25);
  connect(bu6Menu, &QPushButton::clicked, this, &Tfo6Picker::bu6MenuClick);
  connect(bu6quit, &QPushButton::clicked, this, &Tfo6Picker::bu6quitClick);
}

Tfo6Picker::~Tfo6Picker() {
  if (fo6Picker == this) fo6Picker = nullptr;
}

void Tfo6Picker::bu6MenuClick() { SwitchTo(fo1Start); }

void Tfo6Picker::bu6quitClick() { Terminate(); }
