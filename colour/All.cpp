#include "colour/All.h"

#include "app/Startform.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

Tfo2all* fo2all = nullptr;

Tfo2all::Tfo2all() : Form(QStringLiteral("24 bit Colours - 16,777,216 colours"), 624, 452) {
  bu2Special = MakeButton(this, QStringLiteral("Menu"), 260, 337, 50, 20, QStringLiteral("Return to main menu"));
  bu2Quit = MakeButton(this, QStringLiteral("Quit"), 260, 393, 50, 20);
  connect(bu2Special, &QPushButton::clicked, this, &Tfo2all::bu2SpecialClick);
  connect(bu2Quit, &QPushButton::clicked, this, &Tfo2all::bu2QuitClick);
}

Tfo2all::~Tfo2all() {
  if (fo2all == this) fo2all = nullptr;
}

void Tfo2all::bu2SpecialClick() { SwitchTo(fo1Start); }

void Tfo2all::bu2QuitClick() { Terminate(); }
