// The icon reader: counts and 32 x 32 images of program files, icon libraries and icon
// files, checked against icoutils where it is installed, and its safety on damaged input.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "icon_test_tools.h"
#include "icons/icon_image.h"
#include "icons/icon_reader.h"
#include "icons/icon_resources.h"

using namespace icon_test;

namespace {

icons::Bytes AsBytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// icotool's picture of one image of an icon file (index counted from 1). All images are
// extracted into a folder of their own, since icotool mixes up PNG entries when asked for
// one by index.
QImage IcotoolImage(const QString& icoFile, int index, const QString& folder) {
  const QString out = folder + "/" + QFileInfo(icoFile).fileName();
  if (!QFileInfo(out).isDir() &&
      (!QDir().mkpath(out) || !RunTool("icotool", {"-x", "-o", out, icoFile})))
    return {};
  const QStringList found = QDir(out).entryList(
      {QStringLiteral("%1_%2_*.png").arg(QFileInfo(icoFile).completeBaseName()).arg(index)});
  return found.size() == 1 ? QImage(out + "/" + found.first()) : QImage();
}

TEST(IconReader, CountsWhatTheShellReports) {
  QTemporaryDir dir;
  QFile text(dir.filePath("notes.dll"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("This is not a program, whatever its name says.\n");
  text.close();
  QFile(dir.filePath("empty.exe")).open(QIODevice::WriteOnly);
  QDir(dir.path()).mkdir("folder.dll");

  const std::pair<QString, int> cases[] = {
      {DataFile("modules32.exe"), 7},  // PE32: one named group and six numbered ones
      {DataFile("modules64.dll"), 7},  // PE32+
      {DataFile("library.icl"), 5},    // NE icon library
      {DataFile("alpha.ico"), 1},      // an icon file is one icon however many images it has
      {DataFile("make_icons.py"), 0},   {dir.filePath("notes.dll"), 0},
      {dir.filePath("empty.exe"), 0},   {dir.filePath("folder.dll"), 0},
      {dir.filePath("missing.dll"), 0},
  };
  for (const auto& [path, count] : cases)
    EXPECT_EQ(CountFileIcons(path), count) << path.toStdString();
}

// Which image of which source icon file each index of a fixture shows: the exact size
// first, then the deepest colour; no 32 x 32 image means the nearest size, scaled.
struct Shown {
  const char* file;
  int index;
  const char* source;
  int sourceIndex;  // of the image in the source icon file, from 1
};

const Shown kShown[] = {
    {"modules32.exe", 0, "alpha.ico", 2},         // the named group comes first
    {"modules32.exe", 1, "exact_depths.ico", 4},  // 8 bits beats 4 and 1 at 32 x 32
    {"modules32.exe", 2, "true_colour.ico", 2},   // 32 x 32 at 24 bits beats 48 x 48 at 32
    {"modules32.exe", 3, "png_only.ico", 2},
    {"modules32.exe", 5, "scaled.ico", 2},  // 24 x 24 is nearer than 48 x 48
    {"modules32.exe", 6, "mono.ico", 1},
    {"modules64.dll", 0, "alpha.ico", 2},
    {"modules64.dll", 2, "true_colour.ico", 2},
    {"modules64.dll", 5, "scaled.ico", 2},
    {"modules64.dll", 6, "mono.ico", 1},
    {"library.icl", 0, "exact_depths.ico", 4},
    {"library.icl", 2, "alpha.ico", 2},
    {"library.icl", 3, "png_only.ico", 2},
    {"library.icl", 4, "mono.ico", 1},
    {"alpha.ico", 0, "alpha.ico", 2},
    {"mono.ico", 0, "mono.ico", 1},
};

TEST(IconReader, ShowsTheImageTheShellChoosesAsIcotoolExtractsIt) {
  if (!HaveTool("icotool")) GTEST_SKIP() << "icoutils is not installed";
  QTemporaryDir dir;
  for (const Shown& s : kShown) {
    SCOPED_TRACE(QStringLiteral("%1 icon %2").arg(s.file).arg(s.index).toStdString());
    QImage expected = IcotoolImage(DataFile(s.source), s.sourceIndex, dir.path());
    ASSERT_FALSE(expected.isNull());
    if (expected.size() != QSize(32, 32))
      expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage icon = ExtractFileIcon(s.index, DataFile(s.file));
    EXPECT_EQ(Difference(icon, expected), QString());
  }
}

TEST(IconReader, ADamagedIconIsSkippedAndTheOthersStillCome) {
  // Group 4 of the modules holds a 32 x 32 entry that claims to be a PNG and is not.
  for (const char* file : {"modules32.exe", "modules64.dll"}) {
    EXPECT_THROW(ExtractFileIcon(4, DataFile(file)), IconExtractionError) << file;
    EXPECT_EQ(ExtractFileIcon(5, DataFile(file)).size(), QSize(32, 32)) << file;
  }
  EXPECT_THROW(ExtractFileIcon(0, DataFile("broken_png.ico")), IconExtractionError);
  EXPECT_THROW(ExtractFileIcon(7, DataFile("modules32.exe")), IconExtractionError);
  EXPECT_THROW(ExtractFileIcon(-1, DataFile("modules32.exe")), IconExtractionError);
  EXPECT_THROW(ExtractFileIcon(1, DataFile("alpha.ico")), IconExtractionError);
  EXPECT_THROW(ExtractFileIcon(0, DataFile("make_icons.py")), IconExtractionError);
}

// Every image of every fixture icon file, whatever its depth or kind, decodes to the
// pixels icotool gives: palettes, bottom-up rows, AND masks, alpha (also half alpha and
// the all-zero alpha of old writers), PNG.
TEST(IconImage, EveryDepthDecodesAsIcotoolDoes) {
  if (!HaveTool("icotool")) GTEST_SKIP() << "icoutils is not installed";
  QTemporaryDir dir;
  for (const char* name : {"exact_depths.ico", "true_colour.ico", "alpha.ico", "png_only.ico",
                           "scaled.ico", "mono.ico"}) {
    const QByteArray file = ReadAll(DataFile(name));
    const auto container = icons::OpenIconFile(AsBytes(file));
    ASSERT_TRUE(container) << name;
    const auto entries = container->Group(0);
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(QStringLiteral("%1 image %2").arg(name).arg(i + 1).toStdString());
      const auto image = icons::DecodeIconImage(entries[i].data);
      ASSERT_TRUE(image);
      if (QByteArray(name) == "mono.ico" && i == 1) continue;  // below: icotool differs on purpose
      EXPECT_EQ(Difference(*image, IcotoolImage(DataFile(name), int(i + 1), dir.path())),
                QString());
    }
  }
}

// A 32-bit image whose alpha bytes are all zero comes from a writer that knew no alpha: its
// mask says what is transparent (icotool shows it all transparent instead).
TEST(IconImage, AllZeroAlphaTakesTheMask) {
  const QByteArray file = ReadAll(DataFile("mono.ico"));
  const auto container = icons::OpenIconFile(AsBytes(file));
  ASSERT_TRUE(container);
  const auto entries = container->Group(0);
  ASSERT_EQ(entries.size(), 2u);
  const auto image = icons::DecodeIconImage(entries[1].data);
  ASSERT_TRUE(image);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)  // the fixtures' transparent triangle at the top right
      EXPECT_EQ(qAlpha(image->pixel(x, y)), x > y + 8 ? 0 : 255) << x << "," << y;
}

TEST(IconImage, ChoosesTheExactSizeThenTheNearestThenTheDeepest) {
  struct Case {
    std::vector<std::tuple<int, int, int>> entries;  // width, height, depth
    std::size_t chosen;
  };
  const Case cases[] = {
      {{{16, 16, 32}, {32, 32, 4}, {48, 48, 32}}, 1},  // exact size before depth
      {{{32, 32, 4}, {32, 32, 32}, {32, 32, 8}}, 1},   // deepest of the exact size
      {{{32, 32, 8}, {32, 32, 8}}, 0},                 // the first of equals
      {{{16, 16, 32}, {24, 24, 4}, {64, 64, 32}}, 1},  // nearest, whatever its depth
      {{{24, 24, 32}, {40, 40, 32}}, 1},               // equally near: the larger
      {{{256, 256, 32}, {16, 16, 8}}, 1},              // 256 is far from 32
      {{{20, 40, 8}, {16, 16, 8}}, 0},                 // odd shapes are measured both ways
  };
  for (const Case& c : cases) {
    std::vector<icons::IconEntry> entries;
    for (const auto& [w, h, depth] : c.entries) entries.push_back({w, h, depth, {}});
    EXPECT_EQ(icons::ChooseIconEntry(entries), c.chosen);
  }
  EXPECT_FALSE(icons::ChooseIconEntry({}));
}

// Damaged input: every truncation of every fixture, and patched headers, give a smaller
// count or a skipped icon, never a crash or a read past the end (the sanitizer build
// catches those).
TEST(IconReader, TruncatedFilesCountAndExtractSafely) {
  for (const char* name : {"modules32.exe", "modules64.dll", "library.icl", "alpha.ico"}) {
    const QByteArray whole = ReadAll(DataFile(name));
    const auto full = icons::OpenIconContainer(AsBytes(whole));
    ASSERT_TRUE(full) << name;
    const int fullCount = full->GroupCount();
    for (qsizetype length = 0; length < whole.size(); length += length < 1024 ? 7 : 331) {
      // A copy of exactly that length, so that a read past its end is a read past a buffer.
      const QByteArray part(whole.constData(), length);
      const auto container = icons::OpenIconContainer(AsBytes(part));
      if (!container) continue;
      ASSERT_LE(container->GroupCount(), fullCount) << name << " cut at " << length;
      for (int i = 0; i < container->GroupCount(); ++i) (void)icons::IconAt32(container->Group(i));
    }
  }
}

// Overwrites bytes of a copy at an offset.
QByteArray Patched(QByteArray bytes, qsizetype at, const QByteArray& with) {
  bytes.replace(at, with.size(), with);
  return bytes;
}

QByteArray Le16Bytes(unsigned v) {
  return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8 & 0xFF));
}
QByteArray Le32Bytes(std::uint32_t v) { return Le16Bytes(v & 0xFFFF) + Le16Bytes(v >> 16); }

int Count(const QByteArray& bytes) {
  const auto c = icons::OpenIconContainer(AsBytes(bytes));
  return c ? c->GroupCount() : 0;
}

TEST(IconReader, LyingHeadersGiveNoIcons) {
  const QByteArray pe = ReadAll(DataFile("modules64.dll"));
  const int peAt = int(icons::Le32(AsBytes(pe), 0x3C));
  const int resourceRva = peAt + 24 + 112 + 2 * 8;  // PE32+ data directory 2
  EXPECT_EQ(Count(pe), 7);
  EXPECT_EQ(Count(Patched(pe, resourceRva, Le32Bytes(0x7FFFFF00))), 0);  // resources nowhere
  EXPECT_EQ(Count(Patched(pe, 0x3C, Le32Bytes(0xFFFFFFF0))), 0);         // header past the end
  EXPECT_EQ(Count(Patched(pe, peAt + 6, Le16Bytes(0xFFFF))), 0);         // 65535 sections

  const QByteArray ico = ReadAll(DataFile("alpha.ico"));
  EXPECT_EQ(Count(Patched(ico, 4, Le16Bytes(0xFFFF))), 0);  // 65535 images in a small file
  // An image offset past the end and a size of 4 GB: that image is left out, the others stay.
  const QByteArray lying = Patched(Patched(ico, 6 + 16 + 8, Le32Bytes(0xFFFFFFFF)), 6 + 16 * 2 + 12,
                                   Le32Bytes(0xFFFFFFF0));
  const auto lyingFile = icons::OpenIconFile(AsBytes(lying));
  ASSERT_TRUE(lyingFile);
  const auto entries = lyingFile->Group(0);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(icons::IconAt32(entries));

  const QByteArray ne = ReadAll(DataFile("library.icl"));
  const int neAt = int(icons::Le32(AsBytes(ne), 0x3C));
  const int tableAt = neAt + icons::Le16(AsBytes(ne), neAt + 0x24);
  EXPECT_EQ(Count(Patched(ne, tableAt, Le16Bytes(0xFFFF))), 0);  // an absurd alignment shift
  // The group type claims 65535 entries, far more than the table holds.
  EXPECT_EQ(Count(Patched(ne, tableAt + 2 + 8 + 12 * 13 + 2, Le16Bytes(0xFFFF))), 0);
}

// A resource directory whose entries lead back to the root cannot send the reader round.
TEST(IconReader, ADirectoryLoopEndsInSkippedIcons) {
  // The offsets are read from the original; the patches go into a copy, whose buffer each
  // patch replaces.
  const QByteArray original = ReadAll(DataFile("modules32.exe"));
  const icons::Bytes bytes = AsBytes(original);
  QByteArray pe = original;
  const std::uint32_t peAt = icons::Le32(bytes, 0x3C);
  const std::uint32_t optionalSize = icons::Le16(bytes, peAt + 20);
  const std::uint32_t resourceRva =
      icons::Le32(bytes, peAt + 24 + 96 + 16);  // PE32 data directory 2
  std::uint32_t tree = 0;
  for (std::uint32_t s = peAt + 24 + optionalSize;
       s < peAt + 24 + optionalSize + 40u * icons::Le16(bytes, peAt + 6); s += 40)
    if (icons::Le32(bytes, s + 12) == resourceRva) tree = icons::Le32(bytes, s + 20);
  ASSERT_NE(tree, 0u);
  // Every name entry of every type now leads back to the root instead of to its languages.
  auto entries = [&](std::uint32_t dir) {
    return icons::Le16(bytes, dir + 12) + icons::Le16(bytes, dir + 14);
  };
  for (int t = 0; t < entries(tree); ++t) {
    const std::uint32_t names = tree + (icons::Le32(bytes, tree + 16 + 8 * t + 4) & 0x7FFFFFFF);
    for (int n = 0; n < entries(names); ++n)
      pe = Patched(pe, names + 16 + 8 * n + 4, Le32Bytes(0x80000000));
  }
  const auto module = icons::OpenPeModule(AsBytes(pe));
  ASSERT_TRUE(module);
  EXPECT_EQ(module->GroupCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(module->Group(i).empty());
}

// Wine's libraries are a large real corpus: the counts agree with wrestool's list of
// group icons for every one, and the 32 x 32 images with icotool's for those that have
// such an image.
QString WineLibraryFolder() {
  for (const char* folder :
       {"/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine/x86_64-windows",
        "/usr/lib/i386-linux-gnu/wine/i386-windows"})
    if (QFileInfo(folder).isDir()) return folder;
  return {};
}

QStringList WineModules(const QString& folder) {
  QStringList files;
  for (QDirIterator it(folder, {"*.dll", "*.exe", "*.cpl"}, QDir::Files); it.hasNext();)
    files << it.next();
  files.sort();
  return files;
}

TEST(IconReaderWine, CountsAgreeWithWrestool) {
  const QString folder = WineLibraryFolder();
  if (folder.isEmpty() || !HaveTool("wrestool"))
    GTEST_SKIP() << "Wine or icoutils is not installed";
  const QStringList files = WineModules(folder);
  int withIcons = 0;
  for (const QString& file : files) {
    // wrestool lists each language of a group (and names no file when given several); the
    // shell counts a group once.
    const auto listing = RunTool("wrestool", {"-l", "--type=14", file});
    ASSERT_TRUE(listing) << file.toStdString();
    std::set<QString> groups;
    static const QRegularExpression line(R"(--type=14 --name=(\S+))");
    for (const QByteArray& l : listing->split('\n'))
      if (const auto m = line.match(QString::fromLocal8Bit(l)); m.hasMatch())
        groups.insert(m.captured(1));
    EXPECT_EQ(CountFileIcons(file), int(groups.size())) << file.toStdString();
    withIcons += !groups.empty();
  }
  EXPECT_GT(withIcons, 10);
}

TEST(IconReaderWine, ImagesAgreeWithIcotool) {
  const QString folder = WineLibraryFolder();
  if (folder.isEmpty() || !HaveTool("wrestool") || !HaveTool("icotool"))
    GTEST_SKIP() << "Wine or icoutils is not installed";
  QTemporaryDir dir;
  int compared = 0;
  for (const char* name :
       {"shell32.dll", "comdlg32.dll", "user32.dll", "explorer.exe", "winefile.exe", "notepad.exe",
        "regedit.exe", "taskmgr.exe", "wordpad.exe", "winecfg.exe"}) {
    const QString module = folder + "/" + name;
    if (!QFileInfo::exists(module)) continue;
    const QString out = dir.filePath(name);
    QDir().mkpath(out);
    ASSERT_TRUE(RunTool("wrestool", {"-x", "--type=14", "-o", out, module}));
    // wrestool names each group's icon file after the group; the reader's index is the
    // group's place in the resource directory, which wrestool -l lists in order.
    const auto listing = RunTool("wrestool", {"-l", "--type=14", module});
    ASSERT_TRUE(listing);
    static const QRegularExpression line(R"(--name=(\S+))");
    QStringList names;
    for (const QByteArray& l : listing->split('\n')) {
      const auto m = line.match(QString::fromLocal8Bit(l));
      if (m.hasMatch() && !names.contains(m.captured(1))) names << m.captured(1);
    }
    for (int index = 0; index < names.size(); ++index) {
      QString group = names[index];
      group.remove('\'');
      const QStringList icoFiles =
          QDir(out).entryList({QStringLiteral("*_14_%1_*.ico").arg(group)});
      if (icoFiles.isEmpty()) continue;
      const QString ico = out + "/" + icoFiles.first();
      // The deepest 32 x 32 image, as icotool lists them.
      const auto images = RunTool("icotool", {"-l", ico});
      ASSERT_TRUE(images);
      static const QRegularExpression entry(
          R"(--index=(\d+) --width=32 --height=32 --bit-depth=(\d+))");
      int best = 0, bestDepth = -1;
      for (const QByteArray& l : images->split('\n')) {
        const auto m = entry.match(QString::fromLocal8Bit(l));
        if (m.hasMatch() && m.captured(2).toInt() > bestDepth)
          best = m.captured(1).toInt(), bestDepth = m.captured(2).toInt();
      }
      if (best == 0) continue;
      SCOPED_TRACE(QStringLiteral("%1 icon %2 (%3)").arg(name).arg(index).arg(group).toStdString());
      EXPECT_EQ(Difference(ExtractFileIcon(index, module), IcotoolImage(ico, best, out + "-png")),
                QString());
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
}

}  // namespace
