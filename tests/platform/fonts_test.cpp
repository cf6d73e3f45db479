// The classic face names reach their installed stand-ins, both when the canvas draws with
// them and when a control's QFont names them directly.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/canvas.h"
#include "platform/fonts.h"

using namespace platform;

namespace {

struct FaceCase {
  const char* classic;
  const char* installed;
};

TEST(Fonts, EveryClassicFaceIsDrawnWithItsInstalledStandIn) {
  const FaceCase cases[] = {
      {"MS Sans Serif", "DejaVu Sans"}, {"ms sans serif", "DejaVu Sans"},
      {"Arial", "Liberation Sans"},     {"Times New Roman", "Liberation Serif"},
      {"Courier", "Liberation Mono"},   {"Courier New", "Liberation Mono"},
      {"RossonSSK", "DejaVu Serif"},
  };
  for (const FaceCase& c : cases) {
    Font font;
    font.name = QString::fromLatin1(c.classic);
    EXPECT_EQ(QFontInfo(font.ToQFont()).family(), c.installed) << c.classic;
    // The test program installed the substitutions at start, as the program does.
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.classic))).family(), c.installed) << c.classic;
  }
}

TEST(Fonts, OnlyTheWindowFaceIsDrawnASizeSmaller) {
  Font font;  // "MS Sans Serif", 8 points: 11 pixels, drawn at 10
  EXPECT_EQ(font.ToQFont().pixelSize(), 10);
  font.name = QStringLiteral("Arial");
  EXPECT_EQ(font.ToQFont().pixelSize(), 11);
  font.name = QStringLiteral("Some Unknown Face");
  EXPECT_EQ(InstalledFaceFor(font.name).family, font.name);
  EXPECT_EQ(font.ToQFont().pixelSize(), 11);
}

}  // namespace
