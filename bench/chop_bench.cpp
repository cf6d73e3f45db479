// The image chopper beside its peers, on a 4000 x 3000 photograph, in one run:
//  - saving it as 625 JPEG segments (24 x 24 cuts) beside one encode of the whole picture by
//    libjpeg-turbo at quality 90 (its own API, to a file) and beside ImageMagick's
//    convert photo.bmp -crop 25x25@ +repage -quality 90 tile.jpg (a process, timed from
//    start to end);
//  - saving it as 625 BMP segments beside writing the whole picture as one BMP file (with
//    the sync of every single save, and without it, as the segments are written);
//  - the segments replace those of the run before, as the peers replace their files;
//    "new-files" saves into a folder without them (a picture's first save);
//  - loading the JPEG into the chopper beside djpeg decoding it (a process);
//  - one step of the horizontal scroll bar and one cut placed by the mouse on the loaded
//    picture: the redraw of the view (the window system's own painting is not timed).
// The pictures are made at the start in a temporary folder. Run from a Release build:
// build/bench/chop_bench.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "images/Chop.h"
#include "images/chop_files.h"
#include "images/image_writer.h"
#include "images/jpeg_codec.h"
#include "platform/fake_services.h"
#include "tests/support/photo_picture.h"

namespace {

using bench::TimeProcess;

QString folder;
QImage photo;  // the picture as the chopper holds it (one extra column and row)
QImage plain;  // the picture itself

QString In(const char* name) { return folder + QLatin1Char('/') + QString::fromUtf8(name); }
std::string Path(const char* name) { return In(name).toStdString(); }

// 24 evenly spaced cuts each way.
void Cuts(CutList& columns, CutList& rows) {
  columns.Reset(plain.width());
  rows.Reset(plain.height());
  for (int i = 1; i < 25; ++i) {
    columns.Toggle(plain.width() * i / 25);
    rows.Toggle(plain.height() * i / 25);
  }
}

void Segments(benchmark::State& state, const char* chosen) {
  CutList columns, rows;
  Cuts(columns, rows);
  const ChopNames names = *ChopNamesFor(In(chosen));
  for (auto _ : state)
    if (!SaveChop(photo, columns, rows, names)) state.SkipWithError("the save failed");
}

// The same into a folder without the files of an earlier save (the first save of a
// picture); the files are removed between the timed saves.
void SegmentsAnew(benchmark::State& state, const char* chosen) {
  CutList columns, rows;
  Cuts(columns, rows);
  const ChopNames names = *ChopNamesFor(In(chosen));
  for (auto _ : state) {
    state.PauseTiming();
    for (int r = 1; r <= rows.Count(); ++r)
      for (int c = 1; c <= columns.Count(); ++c) QFile::remove(names.SegmentPath(r, c));
    QFile::remove(names.htmlPath);
    state.ResumeTiming();
    if (!SaveChop(photo, columns, rows, names)) state.SkipWithError("the save failed");
  }
}

// Where the time of the segments goes: the same 625 encodes into memory, no file.
void SegmentEncodesOnly(benchmark::State& state) {
  CutList columns, rows;
  Cuts(columns, rows);
  for (auto _ : state) {
    for (int r = 0; r < rows.Count(); ++r)
      for (int c = 0; c < columns.Count(); ++c) {
        const QRect s = SegmentRect(columns, rows, r, c);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        EncodeJpegRows({s.width(), s.height(), JpegRows::Bgr,
                        [&](int y) { return photo.constScanLine(s.top() + y) + s.left() * 3; }},
                       out);
      }
  }
}

// The peer: one encode of the whole picture with libjpeg-turbo's own API, to a file.
void WholeJpegLibjpeg(benchmark::State& state) {
  const std::string path = Path("whole.jpg");
  for (auto _ : state) {
    FILE* out = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, out);
    c.image_width = JDIMENSION(plain.width());
    c.image_height = JDIMENSION(plain.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
      JSAMPROW row = const_cast<uchar*>(plain.constScanLine(int(c.next_scanline)));
      jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(out);
  }
}

void WholeBmp(benchmark::State& state) {
  for (auto _ : state)
    if (!WriteImageFile(plain, In("whole.bmp"))) state.SkipWithError("the write failed");
}

// The same whole BMP as a batch of one file, as the segments are written: no sync of the
// disk, so the comparison with the segments is like for like.
void WholeBmpUnsynced(benchmark::State& state) {
  for (auto _ : state) {
    FileBatch batch;
    const bool written =
        batch.Add(
            1, [](int) { return In("whole-batch.bmp"); },
            [](int, QIODevice& out) { EncodeImage(plain, ImageFileFormat::Bmp, out); }) &&
        batch.Commit();
    if (!written) state.SkipWithError("the write failed");
  }
}

void ConvertCrop(benchmark::State& state) {
  // The real program, not a wrapper that may stand in front of it on the PATH.
  const char* convert = QFile::exists("/usr/bin/convert") ? "/usr/bin/convert" : "convert";
  TimeProcess(state, {convert, Path("photo.bmp"), "-crop", "25x25@", "+repage", "-quality", "90",
                      Path("tile.jpg")});
}

void LoadOurs(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadChopPicture(In("photo.jpg")).constBits());
}

void LoadDjpeg(benchmark::State& state) {
  TimeProcess(state, {"/usr/bin/djpeg", "-outfile", "/dev/null", Path("photo.jpg")});
}

// The chopper window with the photograph loaded.
struct Window {
  platform::FakeDialogs dialogs;
  platform::FakeClipboard clipboard;
  platform::FakeScreen screen;
  platform::FakeShell shell;
  platform::FakeClock clock;
  platform::FakeApplication application;
  TfoFChop* chop = nullptr;
  Window() {
    platform::InstallServices({&dialogs, &clipboard, &screen, &shell, &clock, &application});
    chop = new TfoFChop;
    dialogs.QueueOpen({In("photo.jpg")});
    chop->mmFOpenClick();
    for (int i = 1; i < 25; ++i) {  // cut lines across the view
      chop->ColumnEdges.Toggle(i * 16);
      chop->RowEdges.Toggle(i * 8);
    }
  }
  ~Window() {
    delete chop;
    platform::InstallServices({});
  }
};

void ScrollStep(benchmark::State& state) {
  Window w;
  int value = 0;
  for (auto _ : state) {
    value = (value + 37) % w.chop->sbFHorizontal->maximum();
    w.chop->sbFHorizontal->setValue(value);
  }
}

void CutRedraw(benchmark::State& state) {
  Window w;
  for (auto _ : state) {  // a cut placed, then taken away again by the next click
    w.chop->FormMouseDown(platform::MouseButton::Left, 230, 100);
    w.chop->FormMouseUp(platform::MouseButton::Left, 230, 100);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  folder = dir.path();
  plain = PhotoLikePicture(4000, 3000);
  if (!WriteImageFile(plain, In("photo.bmp")) || !WriteImageFile(plain, In("photo.jpg"))) return 1;
  photo = LoadChopPicture(In("photo.bmp"));
  QDir().mkdir(In("segments"));

  auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); };
  // The segments are written on several threads: wall time decides, and the CPU time is
  // that of every thread of the process.
  auto wall = [&](benchmark::internal::Benchmark* b) {
    ms(b);
    b->UseRealTime()->MeasureProcessCPUTime();
  };
  wall(benchmark::RegisterBenchmark("JpegSegments625/ours", Segments, "segments/cut.jpg"));
  wall(benchmark::RegisterBenchmark("JpegSegments625/ours-new-files", SegmentsAnew,
                                    "segments/new.jpg"));
  wall(benchmark::RegisterBenchmark("JpegSegments625/encodes-only", SegmentEncodesOnly));
  wall(benchmark::RegisterBenchmark("JpegWhole/libjpeg-turbo", WholeJpegLibjpeg));
  ms(benchmark::RegisterBenchmark("JpegSegments625/convert-crop", ConvertCrop)
         ->UseManualTime()
         ->Iterations(3));
  wall(benchmark::RegisterBenchmark("BmpSegments625/ours", Segments, "segments/cut.bmp"));
  wall(benchmark::RegisterBenchmark("BmpSegments625/ours-new-files", SegmentsAnew,
                                    "segments/new.bmp"));
  wall(benchmark::RegisterBenchmark("BmpWhole/ours", WholeBmp));
  wall(benchmark::RegisterBenchmark("BmpWhole/ours-unsynced", WholeBmpUnsynced));
  ms(benchmark::RegisterBenchmark("Load/ours", LoadOurs));
  ms(benchmark::RegisterBenchmark("Load/djpeg", LoadDjpeg)->UseManualTime());
  benchmark::RegisterBenchmark("ScrollStep/ours", ScrollStep)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("CutRedraw/ours", CutRedraw)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
