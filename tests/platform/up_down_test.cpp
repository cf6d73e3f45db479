// The up-down control steps its position by its increment, wrapping or stopping at the ends.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/up_down.h"

using platform::UpDown;

namespace {

// Max is 4 and each case puts the lower end at 0: with Wrap a step past one end lands on the
// other, without it the position stays put.
TEST(UpDown, StepsWrapOrStopAtTheEnds) {
  struct Case {
    int increment;
    bool wrap;
    int start;
    UpDown::Arrow arrow;
    // A negative increment turns the arrows around: with -1, Up from 2 gives 1 and Up from 0 wraps
    // to 4.
    int expected;
  } cases[] = {
      {1, false, 2, UpDown::Arrow::Up, 3},   {1, false, 4, UpDown::Arrow::Up, 4},
      {1, false, 0, UpDown::Arrow::Down, 0}, {1, true, 4, UpDown::Arrow::Up, 0},
      {1, true, 0, UpDown::Arrow::Down, 4},  {-1, true, 0, UpDown::Arrow::Up, 4},
      {-1, true, 4, UpDown::Arrow::Down, 0}, {-1, true, 2, UpDown::Arrow::Up, 1},
      {-1, false, 0, UpDown::Arrow::Up, 0},
  };
  QWidget parent;
  for (const Case& c : cases) {
    // A new control for each case, so no position or setting carries over from the last.
    UpDown upDown(&parent, 0, 0, 15, 22);
    upDown.Max = 4;
    upDown.Increment = c.increment;
    upDown.Wrap = c.wrap;
    upDown.SetPosition(c.start);
    int clicks = 0;
    upDown.OnClick = [&](UpDown::Arrow a) {
      ++clicks;
      EXPECT_EQ(a, c.arrow);
    };
    upDown.Step(c.arrow);
    EXPECT_EQ(upDown.Position(), c.expected) << c.increment << " " << c.wrap << " " << c.start;
    // OnClick is called once with the pressed arrow even when the step is held at an end.
    EXPECT_EQ(clicks, 1);
  }
}

TEST(UpDown, ArrowButtonsAndKeysStep) {
  QWidget parent;
  UpDown upDown(&parent, 0, 0, 15, 22, QStringLiteral("hint"));
  upDown.SetPosition(50);
  upDown.upArrow->click();
  EXPECT_EQ(upDown.Position(), 51);
  upDown.downArrow->click();
  upDown.downArrow->click();
  EXPECT_EQ(upDown.Position(), 49);
  // The Up and Down keys step like the arrow buttons.
  QTest::keyClick(&upDown, Qt::Key_Up);
  EXPECT_EQ(upDown.Position(), 50);
  QTest::keyClick(&upDown, Qt::Key_Down);
  EXPECT_EQ(upDown.Position(), 49);
  EXPECT_EQ(upDown.toolTip(), "hint");
  // With Max left as it is, SetPosition holds 500 to 100.
  upDown.SetPosition(500);
  EXPECT_EQ(upDown.Position(), 100);
}

}  // namespace
