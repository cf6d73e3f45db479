// One mouse move of the screen colour picker on a real X display (run under Xvfb):
// the 11 x 11 screen read beside a direct read through QScreen, and the whole move,
// read plus the redraw of both views and the swatch, flushed to the window. Beside it, a
// move over a still 1920 x 1080 picture of the screen, as on Wayland: the sample cut from
// the picture, the redraw, and the copy of the picker on the picture drawn afresh and
// flushed.
//
//   DISPLAY=:81 build/bench/picker_bench
//   (on a Wayland desktop: build/bench/picker_bench --benchmark_filter=Frozen)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "platform/qt_services.h"
#include "references/Picker.h"
#include "references/screen_sample.h"

namespace {

platform::QtScreen qtScreen;
platform::QtClipboard qtClipboard;
platform::QtDialogs qtDialogs;
platform::QtShell qtShell;
platform::QtClock qtClock;
platform::QtApplication qtApplication;

// The sample rectangle walks over the screen so no read can come from a cache.
QRect NextSampleRect(int& step) {
  step = (step + 7) % 500;
  return SampleRect(100 + step, 100 + step / 2, qtScreen.Size().width(), qtScreen.Size().height())
      .ToQRect();
}

void BM_ScreenRead(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    QImage sample = qtScreen.Grab(NextSampleRect(step));
    benchmark::DoNotOptimize(sample.constBits());
  }
}
BENCHMARK(BM_ScreenRead)->Unit(benchmark::kMicrosecond);

// The peer: the same read straight through Qt, with nothing of ours around it.
void BM_ScreenReadQtDirect(benchmark::State& state) {
  QScreen* screen = QGuiApplication::primaryScreen();
  int step = 0;
  for (auto _ : state) {
    const QRect r = NextSampleRect(step);
    QImage sample = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    benchmark::DoNotOptimize(sample.constBits());
  }
}
BENCHMARK(BM_ScreenReadQtDirect)->Unit(benchmark::kMicrosecond);

// Only the redraw: magnify a sample and draw both views on the window's surface.
void BM_RedrawViews(benchmark::State& state) {
  Tfo6Picker picker;
  picker.show();
  QApplication::processEvents();
  QImage sample(kSampleSize, kSampleSize, QImage::Format_RGB32);
  int shade = 0;
  for (auto _ : state) {
    sample.fill(qRgb(shade & 0xFF, 0x40, 0x80));
    ++shade;
    MagnifySample(sample, picker.ZoomImage);
    picker.canvas().Draw(Tfo6Picker::kSampleAt.x(), Tfo6Picker::kSampleAt.y(), sample);
    picker.canvas().Draw(Tfo6Picker::kZoomAt.x(), Tfo6Picker::kZoomAt.y(), picker.ZoomImage);
    QApplication::processEvents();  // the flush to the X server
  }
}
BENCHMARK(BM_RedrawViews)->Unit(benchmark::kMicrosecond);

// A whole move of a drag, as the window handles it, and the flush of what it drew.
void BM_PickerMove(benchmark::State& state) {
  Tfo6Picker picker;
  picker.show();
  QApplication::processEvents();
  picker.FormMouseDown(platform::MouseButton::Left, 20, 20);
  int step = 0;
  for (auto _ : state) {
    step = (step + 7) % 500;
    picker.FormMouseMove(step, step / 2);
    QApplication::processEvents();
  }
  picker.FormMouseUp(platform::MouseButton::Left, 0, 0);
}
BENCHMARK(BM_PickerMove)->Unit(benchmark::kMicrosecond);

// The screen as a Wayland desktop gives it: one still picture, here a made-up one.
class PictureScreen : public platform::QtScreen {
 public:
  platform::ScreenReading Reading() const override { return platform::ScreenReading::Snapshot; }
  Picture Snapshot() const override {
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, x ^ y));
    return {image, {}};
  }
};

// A whole move over the still picture, as the picture's window gets it, and the flush.
void BM_PickerMoveFrozen(benchmark::State& state) {
  PictureScreen pictureScreen;
  platform::InstallServices(
      {&qtDialogs, &qtClipboard, &pictureScreen, &qtShell, &qtClock, &qtApplication});
  {
    Tfo6Picker picker;
    picker.show();
    QApplication::processEvents();
    picker.FormMouseDown(platform::MouseButton::Left, 20, 20);
    QWindow* window = picker.Frozen()->Windows().front();
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
      step = (step + 7) % 500;
      const QPointF at(300 + step, 300 + step / 2);
      QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(window, &move);
      QApplication::processEvents();
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QApplication::sendEvent(window, &release);
    QApplication::processEvents();
  }
  platform::InstallServices(
      {&qtDialogs, &qtClipboard, &qtScreen, &qtShell, &qtClock, &qtApplication});
}
BENCHMARK(BM_PickerMoveFrozen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallServices(
      {&qtDialogs, &qtClipboard, &qtScreen, &qtShell, &qtClock, &qtApplication});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
