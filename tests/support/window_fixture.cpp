#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "app/Startform.h"
#include "app/windows.h"

void Pump() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents);
}

void ServicesTest::SetUp() {
  screen.picture.fill(Qt::white);
  platform::InstallServices({&dialogs, &clipboard, &screen, &shell, &clock, &application});
  ASSERT_TRUE(tempDir.isValid());
}

void ServicesTest::TearDown() { platform::InstallServices({}); }

void WindowTest::SetUp() {
  ServicesTest::SetUp();
  CreateAllWindows();
  // As at start-up: only the main menu is visible.
  fo1Start->show();
  Pump();
}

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
  if (button->focusPolicy() & Qt::ClickFocus) Focus(button);
  button->click();
  Pump();
}

void WindowTest::TypeText(QWidget* widget, const QString& text) {
  QTest::keyClicks(widget, text);
  Pump();
}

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

QWidget* WindowTest::OnlyVisibleWindow() {
  QWidget* only = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->isWindow()) continue;
    if (only) return nullptr;
    only = w;
  }
  return only;
}
