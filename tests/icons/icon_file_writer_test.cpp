// The icon file the icon window writes: its bytes, its colours, and whether other readers
// accept it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "icon_test_tools.h"
#include "icons/icon_file_writer.h"
#include "icons/icon_reader.h"

using namespace icon_test;
using icons::kStandardPalette;

namespace {

// A 32 x 32 icon in the sixteen colours, with a transparent top-right triangle, so that
// every colour, the mask and the row order show in the file.
QImage SixteenColourIcon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      image.setPixel(x, y, x > y + 16 ? 0 : kStandardPalette[(x / 2 + y) % 16]);
  return image;
}

std::uint32_t Le(const QByteArray& b, int at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | std::uint8_t(b[at + i]);
  return v;
}

TEST(IconFileWriter, WritesTheHistoricLayoutByteForByte) {
  const QByteArray file = icons::IconFileBytes(SixteenColourIcon());
  ASSERT_EQ(file.size(), 766);
  const struct {
    int offset, size;
    std::uint32_t value;
  } fields[] = {
      {0, 2, 0},          {2, 2, 1},         {4, 2, 1},         {6, 1, 32},
      {7, 1, 32},         {8, 2, 4},         {10, 4, 0},        {14, 4, 744},
      {18, 4, 22},  // directory
      {22, 4, 40},        {26, 4, 32},       {30, 4, 64},       {34, 2, 1},
      {36, 2, 4},         {38, 4, 0},        {42, 4, 512},      {46, 4, 0},
      {50, 4, 0},         {54, 4, 0},        {58, 4, 0},  // header
      {62, 4, 0x000000},  {66, 4, 0x800000}, {90, 4, 0xC0C0C0}, {98, 4, 0xFF0000},
      {122, 4, 0xFFFFFF},
  };
  for (const auto& f : fields)
    EXPECT_EQ(Le(file, f.offset, f.size), f.value) << "offset " << f.offset;

  // Bottom row first: file row 0 is image row 31, whose pixel 0 has colour (0 + 31) % 16.
  EXPECT_EQ(std::uint8_t(file[126]) >> 4, 15);
  EXPECT_EQ(std::uint8_t(file[126 + 16 * 31]) >> 4, 0);  // image row 0
  // The mask of image row 0: pixels 17 to 31 transparent; of image row 31: none.
  EXPECT_EQ(Le(file, 638 + 4 * 31, 4), 0xFF7F0000u);  // bytes 00 00 7F FF
  EXPECT_EQ(Le(file, 638, 4), 0u);
}

TEST(IconFileWriter, ColoursGoToTheNearestOfTheSixteen) {
  const struct {
    QRgb colour;
    int index;
  } cases[] = {
      {qRgb(250, 10, 10), 9}, {qRgb(100, 100, 100), 8}, {qRgb(200, 200, 200), 7},
      {qRgb(0, 0, 100), 4},   {qRgb(20, 20, 20), 0},    {qRgb(240, 250, 245), 15},
      {qRgb(130, 0, 120), 5}, {qRgb(0, 200, 220), 14},
  };
  for (const auto& c : cases)
    EXPECT_EQ(icons::NearestStandardColour(c.colour), c.index) << std::hex << c.colour;
}

TEST(IconFileWriter, TheFileReadsBackThroughTheIconReader) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sixteen.ico");
  icons::WriteIconFile(SixteenColourIcon(), path);
  EXPECT_EQ(CountFileIcons(path), 1);
  EXPECT_EQ(Difference(ExtractFileIcon(0, path), SixteenColourIcon()), QString());

  // Half-transparent pixels become opaque in their nearest colour, fainter ones transparent.
  QImage soft(32, 32, QImage::Format_ARGB32);
  soft.fill(qRgba(250, 0, 0, 128));
  soft.setPixel(0, 0, qRgba(0, 0, 250, 127));
  icons::WriteIconFile(soft, path);
  const QImage back = ExtractFileIcon(0, path);
  EXPECT_EQ(back.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
}

// The directory entry is not what most writers put there (a colour count of 4, planes and
// bits 0): the common readers must still take the file.
TEST(IconFileWriter, OtherReadersAcceptTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sixteen.ico");
  icons::WriteIconFile(SixteenColourIcon(), path);

  const QImage qt(path, "ICO");
  EXPECT_EQ(Difference(qt, SixteenColourIcon()), QString()) << "Qt's ICO reader";

  if (HaveTool("icotool")) {
    const auto listing = RunTool("icotool", {"-l", path});
    ASSERT_TRUE(listing);
    EXPECT_TRUE(listing->contains("--width=32 --height=32 --bit-depth=4"))
        << listing->toStdString();
  }
  if (HaveTool("gdk-pixbuf-thumbnailer")) {
    const QString png = dir.filePath("gdk.png");
    ASSERT_TRUE(RunTool("gdk-pixbuf-thumbnailer", {"-s", "32", path, png}));
    EXPECT_EQ(Difference(QImage(png), SixteenColourIcon()), QString()) << "gdk-pixbuf";
  }
}

TEST(IconFileWriter, AFailedWriteSaysWhyAndLeavesNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("no such folder/icon.ico");
  try {
    icons::WriteIconFile(SixteenColourIcon(), path);
    FAIL() << "the write should fail";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(QString::fromStdString(e.what()).contains(path)) << e.what();
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
