// Windows at a scale factor. The test program runs these once as it is and again under
// QT_SCALE_FACTOR (see tests/CMakeLists.txt), where each client pixel is a block of device
// pixels.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "platform/form.h"
#include "platform/qt_services.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

// The scale the test program was started at.
qreal Scale() {
  return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
}

class AtScale : public ServicesTest {};
class WindowsAtScale : public WindowTest {};

TEST_F(AtScale, AWindowsSurfaceHoldsItsDevicePixelsAndItsCanvasWorksInClientPixels) {
  Form f(QStringLiteral("Probe"), 108, 127);  // 100 x 100 client pixels
  f.show();
  Pump();
  const qreal s = Scale();
  ASSERT_EQ(f.devicePixelRatioF(), s);
  EXPECT_EQ(f.Surface().devicePixelRatio(), s);
  EXPECT_EQ(f.Surface().size(), QSize(int(std::ceil(100 * s)), int(std::ceil(100 * s))));

  f.canvas().brush.color = kRed;
  f.canvas().FillRect(50, 50, 60, 60);
  EXPECT_EQ(f.canvas().Pixel(50, 50), kRed);
  EXPECT_EQ(f.canvas().Pixel(59, 59), kRed);
  EXPECT_EQ(f.canvas().Pixel(60, 59), kWindowColour);
  const int last = int(std::ceil(60 * s - 0.5)) - 1;  // the last device pixel of client 59
  EXPECT_EQ(FromQRgb(f.Surface().pixel(last, last)), kRed);
  EXPECT_EQ(FromQRgb(f.Surface().pixel(last + 1, last)), kWindowColour);
}

// The picker draws what it reads off the screen one image pixel a client pixel: an image
// that still carried the screen's ratio would shrink to a corner of its frame.
TEST_F(AtScale, TheScreenIsReadOneImagePixelAScreenPixel) {
  const QImage grabbed = QtScreen().Grab(QRect(20, 30, 11, 11));
  EXPECT_EQ(grabbed.size(), QSize(11, 11));
  EXPECT_EQ(grabbed.devicePixelRatio(), 1.0);
}

// A hint or note in a box of its own shows every line of its text, whatever the scale.
// A press reaches the window at the client pixel drawn under the pointer: painted grids are
// hit-tested on the position, so at a scale factor a device pixel of the window colour left
// of a cell must not pick the cell, nor the last device pixel of its pick area miss it.
TEST_F(AtScale, APressIsAtTheClientPixelDrawnUnderThePointer) {
  struct Recorder : Form {
    Recorder() : Form(QStringLiteral("Presses"), 60, 60) {}
    QPoint at{-1, -1};
    void FormMouseDown(MouseButton, int x, int y) override { at = {x, y}; }
  } window;
  window.show();
  Pump();
  // Each client column and row painted in a colour of its own.
  Canvas& cv = window.canvas();
  for (int v = 0; v < 20; ++v) {
    cv.brush = Brush{RGBValue(v, 0, 0), BrushStyle::Solid};
    cv.FillRect(v, 0, v + 1, 20);
  }
  const QImage& surface = window.Surface();
  const qreal s = surface.devicePixelRatio();
  for (int i = 0; i < int(19 * s); ++i) {
    const QPointF pos(i / s, 0);
    QMouseEvent press(QEvent::MouseButtonPress, pos, window.mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, window.mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &release);
    EXPECT_EQ(window.at.x(), qRed(surface.pixel(i, 0))) << "device pixel " << i << ", scale " << s;
  }
}

TEST_F(WindowsAtScale, EveryWrappedLabelShowsItsWholeText) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->wordWrap()) continue;
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << window->windowTitle().toStdString() << ": " << label->text().toStdString();
    }
  }
}

// A caption inside a panel ends within the panel's bevel.
TEST_F(WindowsAtScale, EveryCaptionInAPanelShowsWhole) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (const QFrame* panel : window->findChildren<QFrame*>()) {
      if (panel->frameShape() != QFrame::Panel) continue;
      for (const QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->wordWrap()) continue;
        EXPECT_LE(label->x() + label->sizeHint().width(), panel->contentsRect().right() + 1)
            << window->windowTitle().toStdString() << ": " << label->text().toStdString();
      }
    }
  }
}

}  // namespace
