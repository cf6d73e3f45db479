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
  // Real mouse events at client coordinates of a window, as the window system delivers
  // them: to the control under the point, else to the window's free surface. ClickAt
  // pumps events afterwards; a drag is PressAt, MoveTo..., ReleaseAt, and a move keeps
  // reaching the window that took the press, wherever the point is.
  static void ClickAt(QWidget* window, int x, int y, Qt::MouseButton button = Qt::LeftButton);
  static void PressAt(QWidget* window, int x, int y, Qt::MouseButton button = Qt::LeftButton);
  static void MoveTo(QWidget* window, int x, int y);
  static void ReleaseAt(QWidget* window, int x, int y, Qt::MouseButton button = Qt::LeftButton);
  // Right after a window's button handed a colour pair over to the 24-bit colour window
  // (before any repaint): the shared texts hold the pair, both flags are up, the colour
  // window shows in place of `from`; once it has painted, it shows the pair and the flags
  // are down.
  static void ExpectHandOver(QWidget* from, const QString& fore, const QString& back);
  // The one visible window of the program, or nullptr when none or several are visible.
  static QWidget* OnlyVisibleWindow();
  // Pixel of a window's surface as a colour value (0x00BBGGRR).
  static platform::TColor PixelAt(platform::Form* form, int x, int y) {
    return form->canvas().Pixel(x, y);
  }
};
