#pragma once
// A fresh set of the fourteen windows, with fake dialogs, clipboard, screen, shell, clock
// and application, and a temporary folder, for each test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/controls.h"
#include "platform/fake_services.h"
#include "platform/form.h"

// Runs the event loop until nothing more is pending (scheduled repaints included).
void Pump();

// Installs the fakes without creating any window (for tests of a single widget).
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::FakeDialogs dialogs;
  platform::FakeClipboard clipboard;
  platform::FakeScreen screen{QImage(1024, 768, QImage::Format_RGB32)};
  platform::FakeShell shell;
  platform::FakeClock clock;
  platform::FakeApplication application;
  QTemporaryDir tempDir;
};

class WindowTest : public ServicesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clicks a button as the user does (focus moves to it first) and pumps events.
  static void Click(QAbstractButton* button);
  // Gives the box the focus, replaces its text by typing, and leaves it with Tab, which
  // runs its exit handler. Returns after events are pumped.
  static void TypeInto(platform::Edit* box, const QString& text);
  // Types text into the focused widget without leaving it.
  static void TypeText(QWidget* widget, const QString& text);
  static void PressKey(QWidget* widget, int key);
  // Gives the widget the keyboard focus, as a click would.
  static void Focus(QWidget* widget);
  // The one visible window of the program, or nullptr when none or several are visible.
  static QWidget* OnlyVisibleWindow();
  // Pixel of a window's surface as a colour value (0x00BBGGRR).
  static platform::TColor PixelAt(platform::Form* form, int x, int y) {
    return form->canvas().Pixel(x, y);
  }
};
