// Start-up time of the program, from creating the application object to the first paint of
// the main menu with all fourteen windows created, beside the same for a bare Qt program
// that shows one window of the main menu's size with one label in it: the fair floor, since
// any window with text pays for loading the font database. The figure that matters is the
// ratio of the two, printed at the end with the peak memory of each.
//
// A QApplication can be created only once in a process, so every measurement runs in a
// child process: the benchmark starts itself again with --startup-child=tessary or =bare.
// The child times itself, reports the time and its peak memory on standard output and ends.
// Children run on the offscreen platform unless QT_QPA_PLATFORM says otherwise (QT_QPA_PLATFORM=xcb
// with a DISPLAY measures a real X server).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include "app/Startform.h"
#include "app/program.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kChildFlag = "--startup-child=";
// The main menu's client area: its outer 522 x 425 less the frame.
constexpr int kMenuWidth = 514;
constexpr int kMenuHeight = 398;

// ---------------------------------------------------------------------------------------
// The child: one start-up, timed from inside.

long PeakMemoryKiB() {
#if defined(__APPLE__)
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;  // bytes here
#elif defined(__unix__)
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // KiB here
#else
  return 0;
#endif
}

// Notes the moment the watched window's first paint has been handled and flushed (a queued
// call runs only after the paint and the flush that follows it) and ends the event loop.
class FirstPaintWatcher : public QObject {
 public:
  Clock::time_point painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            painted = Clock::now();
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

// The moments of one start-up: the application object exists, the windows are created,
// the first paint is done.
struct Moments {
  Clock::time_point start, application, windows, painted;
};

long long Nanoseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count();
}

// One line: total time, peak memory, time in the application object's creation, time from
// then until the windows are created (the rest of the set-up included).
void Report(const Moments& m) {
  std::printf("%lld %ld %lld %lld\n", Nanoseconds(m.start, m.painted), PeakMemoryKiB(),
              Nanoseconds(m.start, m.application), Nanoseconds(m.application, m.windows));
  std::fflush(stdout);
}

// The program's own start-up, as its entry does it.
int RunTessary(int argc, char** argv) {
  Moments moments;
  moments.start = Clock::now();
  QApplication app(argc, argv);
  moments.application = Clock::now();
  Program program(app);
  moments.windows = Clock::now();
  FirstPaintWatcher watcher;
  fo1Start->installEventFilter(&watcher);
  fo1Start->show();
  const int status = app.exec();
  moments.painted = watcher.painted;
  Report(moments);

  fo1Start->removeEventFilter(&watcher);
  return status;
}

// The peer: the least a Qt program does to show one window of the same size with a text in
// it, so that it too loads the font database.
int RunBare(int argc, char** argv) {
  Moments moments;
  moments.start = Clock::now();
  QApplication app(argc, argv);
  moments.application = Clock::now();
  QWidget window;
  window.setWindowTitle("Tessary");
  window.setFixedSize(kMenuWidth, kMenuHeight);
  auto* label = new QLabel("Tessary", &window);
  label->move(16, 16);
  moments.windows = Clock::now();
  FirstPaintWatcher watcher;
  window.installEventFilter(&watcher);
  window.show();
  const int status = app.exec();
  moments.painted = watcher.painted;
  Report(moments);
  return status;
}

// ---------------------------------------------------------------------------------------
// The parent: runs children and collects their figures.

std::string g_self;

struct Sample {
  double seconds = 0;
  long peakKiB = 0;
  double applicationSeconds = 0;
  double windowsSeconds = 0;
};

struct Figures {
  std::vector<double> seconds, applicationSeconds, windowsSeconds;
  long peakKiB = 0;
};
std::map<std::string, Figures> g_figures;

bool RunChild(const std::string& mode, Sample& sample, std::string& error) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!environment.contains("QT_QPA_PLATFORM")) environment.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(environment);
  child.start(QString::fromStdString(g_self),
              {QString::fromStdString(std::string(kChildFlag) + mode)});
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    error = "the " + mode + " child did not finish";
    return false;
  }
  const QByteArray output = child.readAllStandardOutput();
  long long ns = 0, applicationNs = 0, windowsNs = 0;
  long peak = 0;
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
      std::sscanf(output.constData(), "%lld %ld %lld %lld", &ns, &peak, &applicationNs,
                  &windowsNs) != 4) {
    error = "the " + mode + " child failed: " + child.readAllStandardError().toStdString();
    return false;
  }
  sample.seconds = static_cast<double>(ns) * 1e-9;
  sample.peakKiB = peak;
  sample.applicationSeconds = static_cast<double>(applicationNs) * 1e-9;
  sample.windowsSeconds = static_cast<double>(windowsNs) * 1e-9;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Startup(benchmark::State& state, const std::string& mode) {
  Sample sample;
  std::string error;
  // One start-up first, untimed, so that every timed one finds the libraries in the cache.
  if (!RunChild(mode, sample, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Figures& figures = g_figures[mode];
  for (auto _ : state) {
    if (!RunChild(mode, sample, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(sample.seconds);
    figures.seconds.push_back(sample.seconds);
    figures.applicationSeconds.push_back(sample.applicationSeconds);
    figures.windowsSeconds.push_back(sample.windowsSeconds);
    figures.peakKiB = std::max(figures.peakKiB, sample.peakKiB);
  }
  // Where the time goes: creating the application object, then the window(s); the rest up
  // to the first paint is showing, laying out and painting.
  state.counters["application_ms"] = Median(figures.applicationSeconds) * 1e3;
  state.counters["windows_ms"] = Median(figures.windowsSeconds) * 1e3;
  state.counters["peak_MiB"] = static_cast<double>(figures.peakKiB) / 1024.0;
}

BENCHMARK_CAPTURE(Startup, tessary_fourteen_windows, std::string("tessary"))
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, bare_qt_window_with_label, std::string("bare"))
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

void PrintSummary() {
  const Figures* tessary = nullptr;
  const Figures* bare = nullptr;
  for (const auto& [mode, figures] : g_figures) {
    if (figures.seconds.empty()) continue;
    if (mode == "tessary") tessary = &figures;
    if (mode == "bare") bare = &figures;
  }
  if (!tessary) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("\nStart-up to the first paint, median of %zu runs each, platform %s:\n",
              tessary->seconds.size(), platform ? platform : "offscreen");
  const auto line = [](const char* name, const Figures& f) {
    std::printf("  %-32s %8.1f ms, peak memory %6.1f MiB\n", name, Median(f.seconds) * 1e3,
                static_cast<double>(f.peakKiB) / 1024.0);
  };
  line("Tessary, fourteen windows", *tessary);
  if (bare) {
    line("bare Qt, one window with a label", *bare);
    std::printf("  ratio of the medians: %.2f, of the peak memory: %.2f\n",
                Median(tessary->seconds) / Median(bare->seconds),
                static_cast<double>(tessary->peakKiB) / static_cast<double>(bare->peakKiB));
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kChildFlag, std::strlen(kChildFlag)) == 0) {
      const std::string mode = argv[i] + std::strlen(kChildFlag);
      if (mode == "tessary") return RunTessary(argc, argv);
      if (mode == "bare") return RunBare(argc, argv);
      std::fprintf(stderr, "unknown start-up mode %s\n", mode.c_str());
      return 2;
    }
  }
  g_self = argv[0];
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
