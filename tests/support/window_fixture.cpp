/*
 * Shared window-test support. ServicesTest puts the test doubles for dialogs, clipboard, screen,
 * shell, clock and application in place around each test, and WindowTest adds every window on top
 * of that, with only the main menu shown. Most input helpers end with Pump, so handlers and
 * repaints have finished before a test checks anything. PressAt, MoveTo and ReleaseAt do not pump,
 * so a test can build a drag one step at a time.
 */
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "app/Startform.h"
#include "app/windows.h"
#include "colour/All.h"
#include "colour/shared_colour_state.h"

// Five rounds rather than one, so that events posted while earlier ones are handled, such as a
// paint queued by a show, are also handled before the caller goes on.
void Pump() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents);
}

// The screen double starts all white, so any sample taken from it has known content.
void ServicesTest::SetUp() {
  screen.picture.fill(Qt::white);
  platform::InstallServices({&dialogs, &clipboard, &screen, &shell, &clock, &application});
  ASSERT_TRUE(tempDir.isValid());
}

// An empty list takes the doubles out again, so one test's doubles never serve the next.
void ServicesTest::TearDown() { platform::InstallServices({}); }

// The services go in first, because the windows are created after them and may use them.
void WindowTest::SetUp() {
  ServicesTest::SetUp();
  CreateAllWindows();
  // As at start-up: only the main menu is visible.
  fo1Start->show();
  Pump();
}

// This runs in the reverse order of SetUp: windows are destroyed and their pending events handled
// while the services are still in place.
void WindowTest::TearDown() {
  DestroyAllWindows();
  Pump();
  ServicesTest::TearDown();
}

void WindowTest::Focus(QWidget* widget) {
  QApplication::setActiveWindow(widget->window());
  widget->setFocus(Qt::MouseFocusReason);
  Pump();
}

void WindowTest::Click(QAbstractButton* button) {
  // Like a real mouse click, only a button that takes click focus gets the focus, so focus-out
  // handlers on the previous control run first.
  if (button->focusPolicy() & Qt::ClickFocus) Focus(button);
  button->click();
  Pump();
}

void WindowTest::TypeText(QWidget* widget, const QString& text) {
  QTest::keyClicks(widget, text);
  Pump();
}

// Selecting all makes the typed text replace the old contents, and an empty text becomes a Delete
// that clears the box.
void WindowTest::TypeInto(platform::Edit* box, const QString& text) {
  Focus(box);
  box->selectAll();
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    QTest::keyClicks(box, text);
  Pump();
  // Leaving the box with Tab moves the focus to the next control.
  QTest::keyClick(box, Qt::Key_Tab);
  Pump();
}

void WindowTest::PressKey(QWidget* widget, int key) {
  QTest::keyClick(widget, Qt::Key(key));
  Pump();
}

void WindowTest::ClickAt(QWidget* window, int x, int y, Qt::MouseButton button) {
  QTest::mouseClick(window, button, Qt::NoModifier, QPoint(x, y));
  Pump();
}

void WindowTest::PressAt(QWidget* window, int x, int y, Qt::MouseButton button) {
  QTest::mousePress(window, button, Qt::NoModifier, QPoint(x, y));
}

void WindowTest::MoveTo(QWidget* window, int x, int y) { QTest::mouseMove(window, QPoint(x, y)); }

void WindowTest::ReleaseAt(QWidget* window, int x, int y, Qt::MouseButton button) {
  QTest::mouseRelease(window, button, Qt::NoModifier, QPoint(x, y));
}

// The shared colour pair and both changed flags are checked before pumping, and again after the
// 24-bit window has painted and taken them.
void WindowTest::ExpectHandOver(QWidget* from, const QString& fore, const QString& back) {
  SCOPED_TRACE("hand-over from " + from->windowTitle().toStdString());
  EXPECT_EQ(SharedForeHex, fore);
  EXPECT_EQ(SharedBackHex, back);
  EXPECT_TRUE(ForeChanged);
  EXPECT_TRUE(BackChanged);
  EXPECT_TRUE(fo2all->isVisible());
  EXPECT_FALSE(from->isVisible());
  // The 24-bit window takes the pair when it paints, and clears the flags.
  Pump();
  EXPECT_FALSE(ForeChanged);
  EXPECT_FALSE(BackChanged);
  EXPECT_EQ(fo2all->ed2ForeHexValue->text(), fore);
  EXPECT_EQ(fo2all->ed2BackHexValue->text(), back);
}

// Returns null both when no top-level window is visible and when more than one is.
QWidget* WindowTest::OnlyVisibleWindow() {
  QWidget* only = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->isWindow()) continue;
    if (only) return nullptr;
    only = w;
  }
  return only;
}
