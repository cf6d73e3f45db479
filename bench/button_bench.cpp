// The button maker's drawing: one step of the rubber band on a 1000 x 700 window (erase the
// old outline, draw the new one, flush the window), beside the same step drawn with a plain
// QPainter; and the painting of a 300 x 100 button with its text.
//
//   build/bench/button_bench            (offscreen; DISPLAY=:N for a real X server)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "icons/button_painting.h"
#include "platform/form.h"

namespace {

constexpr int kWidth = 1000, kHeight = 700;

// A window whose client area is 1000 x 700 pixels, shown, with its surface made.
struct BenchWindow {
  platform::Form form{QStringLiteral("Bench"), kWidth + 8, kHeight + 27};
  BenchWindow() {
    form.show();
    form.Refresh();
    QApplication::processEvents();
  }
  void Flush() { form.repaint(); }
};

// The corner walks to and fro over most of the window so each step draws a new outline.
QPoint NextCorner(int& step) {
  step = (step + 13) % 1200;
  const int t = step < 600 ? step : 1200 - step;
  return QPoint(100 + t * 3 / 2, 80 + t);
}

void BM_RubberBandStep(benchmark::State& state) {
  BenchWindow window;
  ButtonState button;
  button.ButtonShape = int(state.range(0));
  button.ButtonX1 = button.ButtonX2 = 50;
  button.ButtonY1 = button.ButtonY2 = 30;
  platform::Canvas& canvas = window.form.canvas();
  DrawRubberBand(canvas, button);
  int step = 0;
  for (auto _ : state) {
    const QPoint p = NextCorner(step);
    DrawRubberBand(canvas, button);
    MoveDragCorner(button, p.x(), p.y());
    DrawRubberBand(canvas, button);
    window.Flush();
  }
  state.SetLabel(ShapeNames[button.ButtonShape]);
}
BENCHMARK(BM_RubberBandStep)
    ->Arg(kShapeEllipse)
    ->Arg(kShapeRectangle)
    ->Arg(kShapeRounded)
    ->Unit(benchmark::kMicrosecond);

// The peer: the same outlines drawn with an inverting QPainter straight on the surface.
void BM_RubberBandStepQPainter(benchmark::State& state) {
  BenchWindow window;
  const int shape = int(state.range(0));
  QImage& surface = const_cast<QImage&>(window.form.Surface());
  QRect box(QPoint(50, 30), QPoint(50, 30));
  auto draw = [&](const QRect& r) {
    QPainter p(&surface);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    const QRect n = r.normalized();
    switch (FamilyOf(shape)) {
      case ShapeFamily::Ellipse: p.drawEllipse(n); break;
      case ShapeFamily::Rectangle: p.drawRect(n); break;
      case ShapeFamily::Rounded: p.drawRoundedRect(n, n.width() / 4.0, n.height() / 4.0); break;
    }
  };
  draw(box);
  int step = 0;
  for (auto _ : state) {
    const QPoint p = NextCorner(step);
    draw(box);
    box.setBottomRight(p);
    draw(box);
    window.form.update();
    window.Flush();
  }
  state.SetLabel(ShapeNames[shape]);
}
BENCHMARK(BM_RubberBandStepQPainter)
    ->Arg(kShapeEllipse)
    ->Arg(kShapeRectangle)
    ->Arg(kShapeRounded)
    ->Unit(benchmark::kMicrosecond);

// PaintButton for a 300 x 100 button with text, at the widest bevel.
void BM_PaintButton(benchmark::State& state) {
  QImage surface(400, 200, QImage::Format_RGB32);
  surface.fill(platform::ToQRgb(platform::kWindowColour));
  platform::Canvas canvas(&surface);
  ButtonState button;
  button.ButtonShape = int(state.range(0));
  button.ButtonBevel = kMaxBevel;
  const QString text = QStringLiteral("Order now");
  for (auto _ : state) {
    button.ButtonX1 = 50;
    button.ButtonY1 = 50;
    button.ButtonX2 = 350;
    button.ButtonY2 = 150;
    PaintButton(canvas, button, text);
    benchmark::DoNotOptimize(surface.constBits());
  }
  state.SetLabel(ShapeNames[button.ButtonShape]);
}
BENCHMARK(BM_PaintButton)
    ->Arg(kShapeEllipse)
    ->Arg(kShapeRectangle)
    ->Arg(kShapeRounded)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
