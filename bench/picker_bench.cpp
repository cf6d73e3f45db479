// One mouse move of the screen colour picker on a real X display (run under Xvfb):
// the 11 x 11 screen read beside a direct read through QScreen, and the whole move,
// read plus the redraw of both views and the swatch, flushed to the window.
//
//   DISPLAY=:81 build/bench/picker_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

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
