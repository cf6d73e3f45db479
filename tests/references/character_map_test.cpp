// The character map's codes, entity names and hit test, without a window.
#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <vector>

#include "references/character_map.h"

namespace {

// Cells are numbered from 1 and pairs mark where the codes jump: 16 holds '/' (47), 17 ':' (58)
// past the digits; 23 '@', 24 '[' past A to Z; 29 '`', 30 '{' past a to z; 33 '~' (126), 34 jumps
// over 127 to 160 to 161; 128 holds 255.
TEST(CellCode, RangeBoundaries) {
  const std::pair<int, int> cases[] = {
      {1, 32},   {16, 47},  {17, 58},  {23, 64},  {24, 91},  {29, 96},
      {30, 123}, {33, 126}, {34, 161}, {35, 162}, {42, 169}, {128, 255},
  };
  for (const auto& [cell, code] : cases) EXPECT_EQ(CellCode(cell), code) << "cell " << cell;
}

TEST(CellCode, CellsHoldTheLatin1CodesThatAreNotDigitsLettersOrControlsInOrder) {
  std::vector<int> expected;
  // The expected codes are built here independently: 32 to 255 without digits, letters and 127 to
  // 160, giving 16 + 7 + 6 + 4 + 95 = 128.
  for (int code = 32; code <= 255; ++code) {
    const bool digit = code >= '0' && code <= '9';
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    const bool control = code >= 127 && code <= 160;
    if (!digit && !letter && !control) expected.push_back(code);
  }
  // Sizes must agree before expected is indexed by cell number.
  ASSERT_EQ(expected.size(), size_t(kCellCount));
  for (int n = 1; n <= kCellCount; ++n) EXPECT_EQ(CellCode(n), expected[n - 1]) << "cell " << n;
}

// The entities of HTML 4 for the markup characters and for Latin-1 from 160 to 255,
// written out here as a second copy, independent of the program's table.
std::map<QString, int> Html4Latin1Entities() {
  // The markup entities come first; the 96 names below map to 160 plus their index, so "copy" at
  // index 9 is 169.
  std::map<QString, int> entities = {{"quot", 34}, {"amp", 38}, {"lt", 60}, {"gt", 62}};
  // clang-format off
  const char* const from160[] = {
      "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
      "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
      "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
      "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
      "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
      "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
      "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
      "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
      "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
      "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
      "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
      "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
  };
  // clang-format on
  for (int i = 0; i < 96; ++i) entities[QString::fromLatin1(from160[i])] = 160 + i;
  return entities;
}

// EntityNames is indexed by cell from 1, empty meaning no name; each name must be wrapped in & and
// ; and its inner part must be an entity of its cell's code.
TEST(EntityNames, EveryNameIsTheHtml4EntityOfItsCellsCharacter) {
  const auto entities = Html4Latin1Entities();
  int named = 0;
  for (int n = 1; n <= kCellCount; ++n) {
    const QString& name = EntityNames[n];
    if (name.isEmpty()) continue;
    ++named;
    ASSERT_TRUE(name.startsWith('&') && name.endsWith(';')) << name.toStdString();
    const auto it = entities.find(name.mid(1, name.size() - 2));
    ASSERT_NE(it, entities.end()) << name.toStdString() << " is no entity";
    EXPECT_EQ(it->second, CellCode(n)) << name.toStdString();
  }
  // 68 is the four markup names plus the 64 Latin-1 codes from 161 up that keep a name; 160 has no
  // cell.
  EXPECT_EQ(named, 68);
}

// The ranges do not overlap, so each cell is counted at most once, and 29 low codes plus 31 from
// 161 up give the 60 cells that are not named.
TEST(EntityNames, TheseCharactersStayWithoutAName) {
  const std::pair<int, int> nameless[] = {
      {32, 33},   {35, 37},   {39, 47},   {58, 59},   {61, 61},   {63, 64},   {91, 96},
      {123, 126}, {161, 168}, {170, 173}, {175, 191}, {215, 215}, {247, 247},
  };
  int count = 0;
  for (int n = 1; n <= kCellCount; ++n) {
    for (const auto& [first, last] : nameless) {
      if (CellCode(n) >= first && CellCode(n) <= last) {
        EXPECT_TRUE(EntityNames[n].isEmpty()) << "code " << CellCode(n);
        ++count;
      }
    }
  }
  EXPECT_EQ(count, kCellCount - 68);
}

// Cell 35 is 162, which stays without a name although HTML 4 has one for it.
TEST(EntityNames, ExamplesByCell) {
  // clang-format off
  const std::pair<int, const char*> cases[] = {
      {1, ""},         {3, "&quot;"},   {7, "&amp;"},    {35, ""},      {36, ""},
      {42, "&copy;"},   {79, "&Icirc;"}, {80, "&Iuml;"},  {101, "&auml;"}, {128, "&yuml;"},
  };
  // clang-format on
  for (const auto& [cell, name] : cases) EXPECT_EQ(EntityNames[cell], QString::fromLatin1(name));
  // CharacterReference writes the cell's code in decimal: cell 46 is 161 + 12 = 173, cell 106 is
  // 161 + 72 = 233.
  EXPECT_EQ(CharacterReference(1), "&#32;");
  EXPECT_EQ(CharacterReference(46), "&#173;");
  EXPECT_EQ(CharacterReference(106), "&#233;");
}

// The soft hyphen, code 173 in cell 46, is the one cell not drawn as its own character.
TEST(CellGlyph, EachCellShowsItsOwnCharacterAndTheSoftHyphenAsAHyphen) {
  for (int n = 1; n <= kCellCount; ++n) {
    if (CellCode(n) == 173) continue;
    EXPECT_EQ(CellGlyph(n), QString(QChar(CellCode(n)))) << "cell " << n;
  }
  EXPECT_EQ(CellGlyph(46), "-");
  EXPECT_EQ(CellGlyph(106), QString::fromUtf8("\u00e9"));  // é
}

// The grid has 8 columns of 20 pixels from x 116 to 275 and 16 rows from y 10 to 329; cell 9
// starts the second row at y 30 and cell 121 the last.
TEST(CellAt, BoundaryPoints) {
  // clang-format off
  const struct {
    int x, y;
    std::optional<int> cell;
  } cases[] = {
      {116, 10, 1},  {135, 29, 1},   {136, 10, 2},   {116, 30, 9},   {275, 10, 8},
      {116, 329, 121}, {275, 329, 128},
      {115, 100, std::nullopt}, {276, 100, std::nullopt},   // left and right of the grid
      {200, 9, std::nullopt},   {200, 330, std::nullopt},   // above and below
      {113, 7, std::nullopt},   {278, 333, std::nullopt},   // on the frame
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

// The text stands at x = 120 + 20 × column and y = 10 + 20 × row, counted from 0; cell 35 is index
// 34, row 4, column 2, giving (160, 90).
TEST(CellAt, EachCellsClickableSquareRunsFromFourLeftOfItsTextOver20By20Pixels) {
  for (int n = 1; n <= kCellCount; ++n) {
    const QPoint at = CellTextPosition(n);
    EXPECT_EQ(CellAt(at.x() - 4, at.y()), n);
    EXPECT_EQ(CellAt(at.x() + 15, at.y() + 19), n);
    EXPECT_NE(CellAt(at.x() - 5, at.y()), n);
    EXPECT_NE(CellAt(at.x() + 15, at.y() + 20), n);
  }
  EXPECT_EQ(CellTextPosition(1), QPoint(120, 10));
  EXPECT_EQ(CellTextPosition(35), QPoint(160, 90));  // row 4, column 2
  EXPECT_EQ(CellTextPosition(128), QPoint(260, 310));
}

}  // namespace
