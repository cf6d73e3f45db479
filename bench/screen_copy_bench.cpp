// A copy of the whole screen into a BMP file, as "Whole screen" and the file button make it
// (the screen read and the one image writer), beside ImageMagick's import -window root
// shot.bmp, a process timed from start to end. Needs a display; under Xvfb with a
// 1920 x 1080 screen:
//   Xvfb :81 -screen 0 1920x1080x24 & DISPLAY=:81 build/bench/screen_copy_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "images/image_writer.h"
#include "platform/qt_services.h"

extern char** environ;

namespace {

QString folder;

void Ours(benchmark::State& state) {
  platform::QtScreen screen;
  const QString path = folder + QStringLiteral("/ours.bmp");
  for (auto _ : state)
    if (!WriteImageFile(screen.Grab(screen.Geometry()), path))
      state.SkipWithError("the write failed");
  state.counters["pixels"] = double(screen.Geometry().width()) * screen.Geometry().height();
}

void Import(benchmark::State& state) {
  const std::string path = (folder + QStringLiteral("/import.bmp")).toStdString();
  std::vector<char*> args{const_cast<char*>("/usr/bin/import"), const_cast<char*>("-window"),
                          const_cast<char*>("root"), const_cast<char*>(path.c_str()), nullptr};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0 ||
        waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("import failed or is missing");
      return;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  folder = dir.path();
  benchmark::RegisterBenchmark("WholeScreenToBmp/ours", Ours)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("WholeScreenToBmp/import", Import)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
