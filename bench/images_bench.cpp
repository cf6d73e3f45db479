// The image tools beside their peers, in one run:
//  - the size of one file by each header reader beside QImageReader::size() on the same
//    file (time in this process), and the peak memory of a process that reads the size of
//    a 30000 x 30000 JPEG beside one that reads a 64 x 48 JPEG;
//  - converting a 4000 x 3000 photograph each way beside the JPEG library's own cjpeg and
//    djpeg and ImageMagick's convert. Every converter runs as a process of its own, timed
//    from start to end, with its peak memory (maxrss_MiB); ours is this program started
//    again with --probe=to-jpeg or --probe=to-bmp. cpu_ms is the process's user and system
//    time, steadier than wall time when other programs share the processors.
// The test pictures are made at the start in a temporary folder (a photograph-like picture,
// not a flat colour). Run from a Release build: build/bench/images_bench.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "images/image_conversion.h"
#include "images/image_headers.h"
#include "images/output_name.h"
#include "tests/support/photo_picture.h"

namespace {

using bench::Spawn;
using bench::TimeProcess;

std::string self;
QString folder;

QString In(const char* name) { return folder + QLatin1Char('/') + QString::fromUtf8(name); }
std::string Path(const char* name) { return In(name).toStdString(); }

// ---- the pictures, made by a child process: a process's peak memory includes that of the
// process it was started from, so this one stays small.

bool MakePictures() {
  const QImage photo = PhotoLikePicture(4000, 3000);
  if (!WriteImageFile(photo, In("photo.bmp")) || !WriteImageFile(photo, In("photo.jpg")) ||
      !WriteImageFile(photo, In("photo.png")))
    return false;
  // A GIF and an icon, by ImageMagick (Qt writes neither).
  const QImage small = photo.scaled(640, 480);
  (void)WriteImageFile(small, In("small.png"));
  Spawn({"convert", Path("small.png"), Path("photo.gif")});
  Spawn({"convert", Path("small.png"), "-resize", "32x32", Path("icon.ico")});
  // A JPEG whose header claims 30000 x 30000 pixels, and a small one.
  (void)WriteImageFile(PhotoLikePicture(64, 48), In("tiny.jpg"));
  QFile t(In("tiny.jpg"));
  t.open(QIODevice::ReadOnly);
  QByteArray huge = t.readAll();
  const qsizetype sof = huge.indexOf("\xFF\xC0");
  qToBigEndian<uint16_t>(30000, huge.data() + sof + 5);
  qToBigEndian<uint16_t>(30000, huge.data() + sof + 7);
  QFile h(In("huge.jpg"));
  return h.open(QIODevice::WriteOnly) && h.write(huge) == huge.size();
}

// ---- the size of one file

void HeaderOurs(benchmark::State& state, const char* name) {
  const QString path = In(name);
  const SizeReader reader = SizeReaderForExtension(LowerExtension(path));
  for (auto _ : state) benchmark::DoNotOptimize(reader(path));
}

void HeaderQt(benchmark::State& state, const char* name) {
  const QString path = In(name);
  for (auto _ : state) {
    QImageReader reader(path);
    benchmark::DoNotOptimize(reader.size());
  }
}

void HeaderMemory(benchmark::State& state, const char* name) {
  TimeProcess(state, {self, "--probe=size", Path(name)});
}

// ---- conversions

void ToJpegOurs(benchmark::State& s) {
  TimeProcess(s, {self, "--probe=to-jpeg", Path("photo.bmp"), Path("out1.jpg")});
}
void ToJpegCjpeg(benchmark::State& s) {
  TimeProcess(s, {"cjpeg", "-quality", "90", "-outfile", Path("out2.jpg"), Path("photo.bmp")});
}
void ToJpegConvert(benchmark::State& s) {
  TimeProcess(s, {"/usr/bin/convert", Path("photo.bmp"), "-quality", "90", Path("out3.jpg")});
}
void ToBmpOurs(benchmark::State& s) {
  TimeProcess(s, {self, "--probe=to-bmp", Path("photo.jpg"), Path("out1.bmp")});
}
void ToBmpDjpeg(benchmark::State& s) {
  TimeProcess(s, {"djpeg", "-bmp", "-outfile", Path("out2.bmp"), Path("photo.jpg")});
}
void ToBmpConvert(benchmark::State& s) {
  TimeProcess(s, {"/usr/bin/convert", Path("photo.jpg"), Path("out3.bmp")});
}

// The conversions in this process, without a process start.
void ToJpegInProcess(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(ConvertBmpToJpeg(In("photo.bmp"), In("out4.jpg")));
}
void ToBmpInProcess(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(ConvertJpegToBmp(In("photo.jpg"), In("out4.bmp")));
}

// What this program does when started again as a probe; its exit status.
int Probe(const std::string& what, char** args) {
  try {
    if (what == "make-pictures") {
      folder = QString::fromLocal8Bit(args[0]);
      return MakePictures() ? 0 : 1;
    }
    if (what == "size") {
      const QString path = QString::fromLocal8Bit(args[0]);
      return SizeReaderForExtension(LowerExtension(path))(path).Found() ? 0 : 1;
    }
    if (what == "to-jpeg")
      return ConvertBmpToJpeg(QString::fromLocal8Bit(args[0]), QString::fromLocal8Bit(args[1]))
                     .written
                 ? 0
                 : 1;
    if (what == "to-bmp")
      return ConvertJpegToBmp(QString::fromLocal8Bit(args[0]), QString::fromLocal8Bit(args[1]))
                     .written
                 ? 0
                 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strncmp(argv[1], "--probe=", 8) == 0) return Probe(argv[1] + 8, argv + 2);
  QCoreApplication app(argc, argv);
  self = QCoreApplication::applicationFilePath().toStdString();
  QTemporaryDir dir;
  folder = dir.path();
  if (!Spawn({self, "--probe=make-pictures", folder.toStdString()}).ok) {
    std::fprintf(stderr, "cannot make the test pictures\n");
    return 1;
  }

  for (const char* name : {"photo.jpg", "photo.png", "photo.gif", "photo.bmp", "icon.ico"}) {
    benchmark::RegisterBenchmark((std::string("Size/ours/") + name).c_str(), HeaderOurs, name);
    benchmark::RegisterBenchmark((std::string("Size/QImageReader/") + name).c_str(), HeaderQt,
                                 name);
  }
  for (const char* name : {"tiny.jpg", "huge.jpg"})
    benchmark::RegisterBenchmark((std::string("SizeProcess/") + name).c_str(), HeaderMemory, name)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  const struct {
    const char* name;
    void (*run)(benchmark::State&);
  } conversions[] = {
      {"BmpToJpeg/ours", ToJpegOurs},       {"BmpToJpeg/cjpeg", ToJpegCjpeg},
      {"BmpToJpeg/convert", ToJpegConvert}, {"JpegToBmp/ours", ToBmpOurs},
      {"JpegToBmp/djpeg", ToBmpDjpeg},      {"JpegToBmp/convert", ToBmpConvert},
  };
  for (const auto& c : conversions)
    benchmark::RegisterBenchmark(c.name, c.run)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BmpToJpeg/ours_in_process", ToJpegInProcess)
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("JpegToBmp/ours_in_process", ToBmpInProcess)
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
