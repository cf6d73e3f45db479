// The window base: when it repaints, what a repaint erases, and how the mouse reaches it.
#include <QExposeEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/controls.h"
#include "platform/form.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

class ProbeForm : public Form {
 public:
  ProbeForm() : Form(QStringLiteral("Probe"), 108, 127) {}
  void FormPaint() override {
    ++paints;
    seenFlag = flag;
    canvas().brush.color = kBlue;
    canvas().FillRect(0, 0, 10, 10);
  }
  void FormMouseDown(MouseButton b, int x, int y) override {
    log << QString("down %1 %2,%3").arg(int(b)).arg(x).arg(y);
  }
  void FormMouseMove(int x, int y) override { log << QString("move %1,%2").arg(x).arg(y); }
  void FormMouseUp(MouseButton b, int x, int y) override {
    log << QString("up %1 %2,%3").arg(int(b)).arg(x).arg(y);
  }

  int paints = 0;
  bool flag = false;
  bool seenFlag = false;
  QStringList log;
};

class FormTest : public ServicesTest {};

TEST_F(FormTest, ClientAreaIsTheOuterSizeLessTheFrame) {
  ProbeForm f;
  EXPECT_EQ(f.ClientWidth(), 100);
  EXPECT_EQ(f.ClientHeight(), 100);
  EXPECT_EQ(f.Color(), kWindowColour);
}

// A window that shows another and then sets state (as a colour request does) must have
// that state seen by the other window's paint.
TEST_F(FormTest, ShowingPaintsAfterTheCurrentHandlerHasFinished) {
  ProbeForm f;
  f.show();
  f.flag = true;
  EXPECT_EQ(f.paints, 0);
  Pump();
  EXPECT_EQ(f.paints, 1);
  EXPECT_TRUE(f.seenFlag);
  Pump();
  EXPECT_EQ(f.paints, 1);  // nothing repaints without a cause
}

TEST_F(FormTest, RepaintErasesWhatHandlersDrewAndRunsThePaintAgain) {
  ProbeForm f;
  f.show();
  Pump();
  f.canvas().brush.color = kRed;
  f.canvas().FillRect(50, 50, 60, 60);  // drawn by a handler: lasts until the next repaint
  EXPECT_EQ(f.canvas().Pixel(55, 55), kRed);
  EXPECT_EQ(f.canvas().Pixel(5, 5), kBlue);
  f.Refresh();
  EXPECT_EQ(f.paints, 2);
  EXPECT_EQ(f.canvas().Pixel(55, 55), kWindowColour);
  EXPECT_EQ(f.canvas().Pixel(5, 5), kBlue);
  f.hide();
  f.show();
  Pump();
  EXPECT_EQ(f.paints, 3);  // shown again: repainted
}

// Whatever covered part of the window (a hint, a menu, another program) goes away, the
// window only shows its surface again: what handlers drew stays and nothing is repainted.
TEST_F(FormTest, AnExposureShowsTheSurfaceWithoutRepainting) {
  ProbeForm f;
  f.show();
  Pump();
  f.canvas().brush.color = kRed;
  f.canvas().FillRect(50, 50, 60, 60);
  QExposeEvent expose(QRegion(40, 40, 30, 30));
  QCoreApplication::sendEvent(f.windowHandle(), &expose);
  Pump();
  EXPECT_EQ(f.paints, 1);
  EXPECT_EQ(f.canvas().Pixel(55, 55), kRed);
}

TEST_F(FormTest, SwitchToShowsTheTargetAndHidesTheCurrentWindow) {
  ProbeForm a, b;
  RegisterWindow(WindowId::Chop, &b);
  a.show();
  Pump();
  a.SwitchTo(WindowId::Chop);
  Pump();
  EXPECT_FALSE(a.isVisible());
  EXPECT_TRUE(b.isVisible());
  EXPECT_EQ(b.paints, 1);
}

// A window leaves the registry when it is destroyed, so a switch never reaches a dead
// window; a switch to a window that is not there leaves the user where they are.
TEST_F(FormTest, DestroyedWindowLeavesTheRegistryAndASwitchToNoWindowStays) {
  ProbeForm a;
  {
    ProbeForm b;
    RegisterWindow(WindowId::Chop, &b);
    RegisterWindow(WindowId::Message, &b);
    EXPECT_EQ(WindowOf(WindowId::Chop), &b);
  }
  EXPECT_EQ(WindowOf(WindowId::Chop), nullptr);
  EXPECT_EQ(WindowOf(WindowId::Message), nullptr);
  a.show();
  a.SwitchTo(WindowId::Chop);
  EXPECT_TRUE(a.isVisible());
  ShowWindow(WindowId::Chop);  // nothing to show, nothing happens
}

TEST_F(FormTest, MouseEventsReachTheFormInClientPixelsWithTheirButton) {
  ProbeForm f;
  f.show();
  Pump();
  QTest::mousePress(&f, Qt::RightButton, {}, QPoint(20, 30));
  QTest::mouseMove(&f, QPoint(25, 35));
  QTest::mouseRelease(&f, Qt::RightButton, {}, QPoint(25, 35));
  QTest::mouseClick(&f, Qt::MiddleButton, {}, QPoint(1, 2));
  QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(3, 4));
  const QStringList expected{"down 1 20,30", "move 25,35", "up 1 25,35", "down 2 1,2",
                             "up 2 1,2",     "down 0 3,4", "up 0 3,4"};
  QStringList presses;
  for (const QString& e : f.log)
    if (!e.startsWith("move") || e == "move 25,35") presses << e;
  EXPECT_EQ(presses, expected);
}

// A window opens where the one it replaces was, moved just enough to stay on the screen;
// a window with a place of its own keeps it.
TEST_F(FormTest, ASwitchedToWindowOpensWhereTheCurrentOneWas) {
  ProbeForm a, b;
  RegisterWindow(WindowId::Chop, &b);
  RegisterWindow(WindowId::Buttons, &a);
  a.move(130, 90);
  a.show();
  Pump();
  a.SwitchTo(WindowId::Chop);
  Pump();
  EXPECT_EQ(b.pos(), QPoint(130, 90));

  const QRect area = b.screen()->availableGeometry();
  b.move(area.right() - 20, area.bottom() - 10);
  b.SwitchTo(WindowId::Buttons);
  Pump();
  EXPECT_TRUE(area.contains(a.frameGeometry()))
      << a.frameGeometry().x() << "," << a.frameGeometry().y();

  b.SetOwnPlace(40, 50);
  a.move(300, 300);
  a.SwitchTo(WindowId::Chop);
  Pump();
  EXPECT_EQ(b.pos(), QPoint(40, 50));
}

// Tab's order is the reading order, whatever the order the controls were made in: rows
// from the top (a control a little lower still counts to the row it starts in), each from
// the left, a panel's controls where the panel stands; hidden controls and those that take
// no focus are passed by.
TEST_F(FormTest, TabGoesThroughTheControlsInReadingOrder) {
  ProbeForm f;
  auto* below = MakeButton(&f, QStringLiteral("below"), 10, 70, 40, 20);
  auto* panel = MakePanel(&f, 50, 5, 45, 60);
  auto* inPanel2 = MakeEdit(panel, 5, 35, 30);
  auto* inPanel1 = MakeEdit(panel, 5, 5, 30);
  auto* right = MakeButton(&f, QStringLiteral("right"), 30, 8, 15, 20);
  auto* left = MakeButton(&f, QStringLiteral("left"), 5, 5, 20, 20);
  auto* hidden = MakeButton(&f, QStringLiteral("hidden"), 5, 30, 20, 20);
  hidden->hide();
  MakeLabel(&f, QStringLiteral("label"), 5, 50);
  f.show();
  Pump();
  const std::vector<QWidget*> expected = {left, right, inPanel1, inPanel2, below};
  EXPECT_EQ(TabOrder(&f), expected);

  QApplication::setActiveWindow(&f);
  below->setFocus();
  std::vector<QWidget*> visited;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(FormTest, CloseBoxEndsTheProgramUnlessTheWindowHasNone) {
  ProbeForm f;
  f.show();
  f.close();
  EXPECT_EQ(application.terminations, 1);
  ProbeForm g;
  g.SetCloseEndsProgram(false);
  g.show();
  g.close();
  EXPECT_EQ(application.terminations, 1);
  EXPECT_TRUE(g.isVisible());
}

}  // namespace
