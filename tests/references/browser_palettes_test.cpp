#include "references/browser_palettes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

WebPaletteTable Built() {
  WebPaletteTable web;
  BuildWebPalette(web);
  return web;
}

}  // namespace

TEST(BrowserPalettes, WebPaletteHoldsEveryMixOfTheSixSafeChannelValuesOnce) {
  const WebPaletteTable web = Built();
  EXPECT_EQ(std::set<QString>(web.begin(), web.end()).size(), 216u);
  const QString safe = "0369CF";
  for (const QString& text : web) {
    ASSERT_EQ(text.size(), 6) << text.toStdString();
    for (int i = 0; i < 6; i += 2) {
      EXPECT_EQ(text[i], text[i + 1]) << text.toStdString();
      EXPECT_TRUE(safe.contains(text[i])) << text.toStdString();
    }
  }
  // clang-format off
  const std::pair<int, const char*> named[] = {{0, "000000"},  {1, "000033"},  {5, "0000FF"},
                                               {6, "003300"},  {30, "00FF00"}, {36, "330000"},
                                               {180, "FF0000"}, {215, "FFFFFF"}};
  // clang-format on
  for (const auto& [i, text] : named) EXPECT_EQ(web[i], text) << "entry " << i;
}

TEST(BrowserPalettes, MacPaletteIsBluesGreensRedsAndGreysOfTheOtherMultiplesOf0x11) {
  std::set<QString> seen;
  for (int i = 0; i < 40; ++i) {
    const QString text = MacPalette[i];
    seen.insert(text);
    const int v = text.mid((i / 10 == 0) ? 4 : (i / 10 == 1) ? 2 : 0, 2).toInt(nullptr, 16);
    EXPECT_EQ(v % 0x11, 0) << i;
    EXPECT_NE(v % 0x33, 0) << i;
  }
  EXPECT_EQ(seen.size(), 40u);
  // clang-format off
  const std::pair<int, const char*> named[] = {{0, "000011"}, {9, "0000EE"},  {10, "001100"},
                                               {19, "00EE00"}, {20, "110000"}, {29, "EE0000"},
                                               {30, "111111"}, {37, "BBBBBB"}, {38, "DDDDDD"},
                                               {39, "EEEEEE"}};
  // clang-format on
  for (const auto& [i, text] : named) EXPECT_STREQ(MacPalette[i], text) << "entry " << i;
}

TEST(BrowserPalettes, CellAtCoversEveryPixelOfACellAndNothingElse) {
  const WebPaletteTable web = Built();
  struct Case {
    int x, y;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {300, 20, "000000"},  {319, 39, "000000"},  // a cell's near and far corners
      {320, 20, "000033"},  {300, 40, "006600"},  // next column; next row
      {520, 20, "0033FF"},  {539, 379, "FFFFFF"}, // end of row 0; last left cell
      {300, 360, "FFCC00"},                       // first cell of the last row
      {560, 20, "000011"},  {580, 20, "000022"},  // right panel
      {579, 419, "DDDDDD"}, {599, 419, "EEEEEE"}, // last right row
      {299, 20, ""},        {300, 19, ""},        // left of and above the left panel
      {540, 20, ""},        {559, 100, ""},       // the gap between the panels
      {600, 20, ""},                              // right of the right panel
      {300, 380, ""},       {560, 420, ""},       // below each panel
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(BrowserCellAt(web, c.x, c.y), QString(c.text)) << c.x << "," << c.y;
}
