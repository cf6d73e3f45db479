#include "images/ScreenGrab.h"

#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

Tfo9ScreenCopy* fo9ScreenCopy = nullptr;

Tfo9ScreenCopy::Tfo9ScreenCopy() : Form(QStringLiteral("Copy Screen"), 217, 191) {
  RegisterWindow(WindowId::ScreenCopy, this);
  bu9MainMenu = MakeButton(this, QStringLiteral("Main menu"), 11, 130, 75, 25);
  bu9Quit = MakeButton(this, QStringLiteral("Quit"), 93, 130);
  connect(bu9MainMenu, &QPushButton::clicked, this, &Tfo9ScreenCopy::bu9MainMenuClick);
  connect(bu9Quit, &QPushButton::clicked, this, &Tfo9ScreenCopy::bu9QuitClick);
}

Tfo9ScreenCopy::~Tfo9ScreenCopy() {
  if (fo9ScreenCopy == this) fo9ScreenCopy = nullptr;
}

void Tfo9ScreenCopy::bu9MainMenuClick() { SwitchTo(WindowId::Start); }

void Tfo9ScreenCopy::bu9QuitClick() { Terminate(); }
