// Counting the icons of every program file and library in Wine's library folder with the
// icon reader, beside icoutils' `wrestool -l --type=14` over the same files in one
// invocation; and the icon file search over that folder, with the memory it takes.
// Needs Wine's libraries (Debian's wine64) and, for the peer, icoutils; skips without them.
// Run: build/bench/icon_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "icons/icon_reader.h"
#include "icons/icon_search.h"

#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace {

QString WineFolder() {
  for (const char* folder :
       {"/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine/x86_64-windows",
        "/usr/lib/i386-linux-gnu/wine/i386-windows"})
    if (QFileInfo(folder).isDir()) return folder;
  return {};
}

QStringList WineModules() {
  const QString folder = WineFolder();
  QStringList files;
  if (folder.isEmpty()) return files;
  for (const QString& name : QDir(folder).entryList({"*.dll", "*.exe"}, QDir::Files, QDir::Name))
    files << folder + "/" + name;
  return files;
}

void BM_CountIcons_Reader(benchmark::State& state) {
  const QStringList files = WineModules();
  if (files.isEmpty()) return state.SkipWithError("Wine's libraries are not installed");
  long groups = 0;
  for (auto _ : state) {
    groups = 0;
    for (const QString& f : files) groups += CountFileIcons(f);
    benchmark::DoNotOptimize(groups);
  }
  state.counters["files"] = double(files.size());
  state.counters["groups"] = double(groups);
}
BENCHMARK(BM_CountIcons_Reader)->Unit(benchmark::kMillisecond);

void BM_CountIcons_Wrestool(benchmark::State& state) {
  const QStringList files = WineModules();
  if (files.isEmpty() || QStandardPaths::findExecutable("wrestool").isEmpty())
    return state.SkipWithError("Wine's libraries or icoutils are not installed");
  long groups = 0;
  for (auto _ : state) {
    QProcess wrestool;
    wrestool.start("wrestool", QStringList{"-l", "--type=14"} + files);
    wrestool.waitForFinished(-1);
    // One line for each language of a group; Wine's groups have one language each.
    groups = wrestool.readAllStandardOutput().count("--type=14 ");
  }
  state.counters["files"] = double(files.size());
  state.counters["groups"] = double(groups);
}
BENCHMARK(BM_CountIcons_Wrestool)->Unit(benchmark::kMillisecond);

long PeakResidentKb() {
#if defined(__unix__)
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
#else
  return 0;
#endif
}

void BM_SearchFolder(benchmark::State& state) {
  const QString folder = WineFolder();
  if (folder.isEmpty()) return state.SkipWithError("Wine's libraries are not installed");
  qint64 bytes = 0;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) bytes += f.size();
  const long before = PeakResidentKb();
  std::size_t found = 0;
  for (auto _ : state) found = icons::FindIconFiles(folder).size();
  state.counters["found"] = double(found);
  state.counters["folder_MB"] = double(bytes) / 1e6;
  state.counters["peak_growth_kB"] = double(PeakResidentKb() - before);
}
BENCHMARK(BM_SearchFolder)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
