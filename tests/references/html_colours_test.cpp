/*
 * Checks the HTML colour tables against the CSS named colours and Qt's own colour keywords, then
 * checks the patch layout that sits on top of them. The name and colour-text arrays are indexed by
 * entry from 1, in alphabetical order. PatchOrder maps each grid patch, also numbered from 1, to
 * an entry, and PatchOfColour maps an entry back to its patch. PatchAt turns a window point into a
 * patch or no patch. NameOfPatch joins PatchOrder to the name array so that the layout tests can
 * compare names instead of numbers.
 */
#include "references/html_colours.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The named colours of CSS as browsers know them, alphabetical, in CSS notation.
// clang-format off
const std::vector<std::pair<std::string, std::string>> kCssNamedColours = {
    {"aliceblue", "#f0f8ff"}, {"antiquewhite", "#faebd7"}, {"aqua", "#00ffff"},
    {"aquamarine", "#7fffd4"}, {"azure", "#f0ffff"}, {"beige", "#f5f5dc"},
    {"bisque", "#ffe4c4"}, {"black", "#000000"}, {"blanchedalmond", "#ffebcd"},
    {"blue", "#0000ff"}, {"blueviolet", "#8a2be2"}, {"brown", "#a52a2a"},
    {"burlywood", "#deb887"}, {"cadetblue", "#5f9ea0"}, {"chartreuse", "#7fff00"},
    {"chocolate", "#d2691e"}, {"coral", "#ff7f50"}, {"cornflowerblue", "#6495ed"},
    {"cornsilk", "#fff8dc"}, {"crimson", "#dc143c"}, {"cyan", "#00ffff"},
    {"darkblue", "#00008b"}, {"darkcyan", "#008b8b"}, {"darkgoldenrod", "#b8860b"},
    {"darkgray", "#a9a9a9"}, {"darkgreen", "#006400"}, {"darkgrey", "#a9a9a9"},
    {"darkkhaki", "#bdb76b"}, {"darkmagenta", "#8b008b"}, {"darkolivegreen", "#556b2f"},
    {"darkorange", "#ff8c00"}, {"darkorchid", "#9932cc"}, {"darkred", "#8b0000"},
    {"darksalmon", "#e9967a"}, {"darkseagreen", "#8fbc8f"}, {"darkslateblue", "#483d8b"},
    {"darkslategray", "#2f4f4f"}, {"darkslategrey", "#2f4f4f"}, {"darkturquoise", "#00ced1"},
    {"darkviolet", "#9400d3"}, {"deeppink", "#ff1493"}, {"deepskyblue", "#00bfff"},
    {"dimgray", "#696969"}, {"dimgrey", "#696969"}, {"dodgerblue", "#1e90ff"},
    {"firebrick", "#b22222"}, {"floralwhite", "#fffaf0"}, {"forestgreen", "#228b22"},
    {"fuchsia", "#ff00ff"}, {"gainsboro", "#dcdcdc"}, {"ghostwhite", "#f8f8ff"},
    {"gold", "#ffd700"}, {"goldenrod", "#daa520"}, {"gray", "#808080"},
    {"green", "#008000"}, {"greenyellow", "#adff2f"}, {"grey", "#808080"},
    {"honeydew", "#f0fff0"}, {"hotpink", "#ff69b4"}, {"indianred", "#cd5c5c"},
    {"indigo", "#4b0082"}, {"ivory", "#fffff0"}, {"khaki", "#f0e68c"},
    {"lavender", "#e6e6fa"}, {"lavenderblush", "#fff0f5"}, {"lawngreen", "#7cfc00"},
    {"lemonchiffon", "#fffacd"}, {"lightblue", "#add8e6"}, {"lightcoral", "#f08080"},
    {"lightcyan", "#e0ffff"}, {"lightgoldenrodyellow", "#fafad2"}, {"lightgray", "#d3d3d3"},
    {"lightgreen", "#90ee90"}, {"lightgrey", "#d3d3d3"}, {"lightpink", "#ffb6c1"},
    {"lightsalmon", "#ffa07a"}, {"lightseagreen", "#20b2aa"}, {"lightskyblue", "#87cefa"},
    {"lightslategray", "#778899"}, {"lightslategrey", "#778899"}, {"lightsteelblue", "#b0c4de"},
    {"lightyellow", "#ffffe0"}, {"lime", "#00ff00"}, {"limegreen", "#32cd32"},
    {"linen", "#faf0e6"}, {"magenta", "#ff00ff"}, {"maroon", "#800000"},
    {"mediumaquamarine", "#66cdaa"}, {"mediumblue", "#0000cd"}, {"mediumorchid", "#ba55d3"},
    {"mediumpurple", "#9370db"}, {"mediumseagreen", "#3cb371"}, {"mediumslateblue", "#7b68ee"},
    {"mediumspringgreen", "#00fa9a"}, {"mediumturquoise", "#48d1cc"},
    {"mediumvioletred", "#c71585"}, {"midnightblue", "#191970"}, {"mintcream", "#f5fffa"},
    {"mistyrose", "#ffe4e1"}, {"moccasin", "#ffe4b5"}, {"navajowhite", "#ffdead"},
    {"navy", "#000080"}, {"oldlace", "#fdf5e6"}, {"olive", "#808000"},
    {"olivedrab", "#6b8e23"}, {"orange", "#ffa500"}, {"orangered", "#ff4500"},
    {"orchid", "#da70d6"}, {"palegoldenrod", "#eee8aa"}, {"palegreen", "#98fb98"},
    {"paleturquoise", "#afeeee"}, {"palevioletred", "#db7093"}, {"papayawhip", "#ffefd5"},
    {"peachpuff", "#ffdab9"}, {"peru", "#cd853f"}, {"pink", "#ffc0cb"},
    {"plum", "#dda0dd"}, {"powderblue", "#b0e0e6"}, {"purple", "#800080"},
    {"rebeccapurple", "#663399"}, {"red", "#ff0000"}, {"rosybrown", "#bc8f8f"},
    {"royalblue", "#4169e1"}, {"saddlebrown", "#8b4513"}, {"salmon", "#fa8072"},
    {"sandybrown", "#f4a460"}, {"seagreen", "#2e8b57"}, {"seashell", "#fff5ee"},
    {"sienna", "#a0522d"}, {"silver", "#c0c0c0"}, {"skyblue", "#87ceeb"},
    {"slateblue", "#6a5acd"}, {"slategray", "#708090"}, {"slategrey", "#708090"},
    {"snow", "#fffafa"}, {"springgreen", "#00ff7f"}, {"steelblue", "#4682b4"},
    {"tan", "#d2b48c"}, {"teal", "#008080"}, {"thistle", "#d8bfd8"},
    {"tomato", "#ff6347"}, {"turquoise", "#40e0d0"}, {"violet", "#ee82ee"},
    {"wheat", "#f5deb3"}, {"white", "#ffffff"}, {"whitesmoke", "#f5f5f5"},
    {"yellow", "#ffff00"}, {"yellowgreen", "#9acd32"},
};
// clang-format on

// CSS names that the older HTML list does not carry: later spellings and one later colour.
// clang-format off
const std::set<std::string> kLaterCssNames = {"darkgrey", "darkslategrey", "dimgrey",
                                              "grey",     "lightgray",     "lightslategrey",
                                              "slategrey", "rebeccapurple"};
// clang-format on

QString NameOfPatch(int patch) { return QString::fromLatin1(HtmlColourName[PatchOrder[patch]]); }

}  // namespace

// The expected list is the CSS list with the eight later names dropped, which leaves 148 - 8 = 140
// entries in the same alphabetical order, so expected[n - 1] lines up with the 1-based entry n.
TEST(HtmlColours, NamesAndColourTextsMatchTheCssNamedColoursInOrder) {
  std::vector<std::pair<std::string, std::string>> expected;
  for (const auto& [name, css] : kCssNamedColours) {
    // Qt's SVG colour keywords confirm this copy; they predate rebeccapurple.
    if (name != "rebeccapurple") {
      // QColor's name() gives lower-case "#rrggbb", so the CSS text is compared as it stands,
      // before it is changed to the stored form.
      ASSERT_EQ(QColor::fromString(QString::fromStdString(name)).name().toStdString(), css) << name;
    }
    // Only the '#' is dropped and the digits upper-cased, so "#f0f8ff" is stored as "F0F8FF".
    if (!kLaterCssNames.count(name))
      expected.emplace_back(name, QString::fromStdString(css.substr(1)).toUpper().toStdString());
  }
  // Guards the loop below, so that a wrong count fails here instead of reading past the end of
  // expected.
  ASSERT_EQ(expected.size(), 140u);
  // Entry 0 of both arrays is never checked; the loop starts at 1 because the entries are counted
  // from 1.
  for (int n = 1; n <= kHtmlColourCount; ++n) {
    EXPECT_EQ(HtmlColourName[n], expected[n - 1].first) << "entry " << n;
    EXPECT_EQ(HtmlColourHex[n], expected[n - 1].second) << "entry " << n;
  }
}

// Two names may share one colour text, and nothing forbids it in general, so this test lists the
// only pairs that are allowed to.
TEST(HtmlColours, OnlyAquaCyanAndFuchsiaMagentaShareAColourText) {
  std::map<std::string, std::vector<std::string>> byText;
  // Groups entries by colour text; a std::map keeps the names of each group in entry order, which
  // is alphabetical.
  for (int n = 1; n <= kHtmlColourCount; ++n) byText[HtmlColourHex[n]].push_back(HtmlColourName[n]);
  std::map<std::string, std::vector<std::string>> shared;
  // Only groups with more than one name are kept, so the result names exactly the shared colour
  // texts.
  for (const auto& [text, names] : byText)
    if (names.size() > 1) shared[text] = names;
  const std::map<std::string, std::vector<std::string>> expected = {
      {"00FFFF", {"aqua", "cyan"}}, {"FF00FF", {"fuchsia", "magenta"}}};
  EXPECT_EQ(shared, expected);
}

// Element 0 of PatchOrder is skipped. With 140 distinct values whose smallest is 1 and whose
// largest is 140, the values must be exactly 1 to 140, so every entry has exactly one patch.
TEST(HtmlColours, PatchOrderIsAPermutationAndRunsRowByRowAsListed) {
  std::set<int> seen(PatchOrder.begin() + 1, PatchOrder.end());
  ASSERT_EQ(seen.size(), 140u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 140);

  // clang-format off
  const std::vector<QString> rows = {
      "black midnightblue navy darkblue mediumblue blue royalblue steelblue cornflowerblue dodgerblue",
      "deepskyblue skyblue lightskyblue lightblue powderblue paleturquoise mediumturquoise turquoise darkturquoise aqua",
      "cyan aquamarine mediumaquamarine darkseagreen lightseagreen cadetblue darkcyan teal darkolivegreen olive",
      "olivedrab forestgreen green darkgreen seagreen mediumseagreen lightgreen palegreen mediumspringgreen springgreen",
      "limegreen yellowgreen lawngreen lime chartreuse greenyellow yellow gold goldenrod darkgoldenrod",
      "peru orange darkorange chocolate sienna saddlebrown brown firebrick darkred maroon",
      "red crimson orangered tomato coral sandybrown darksalmon lightsalmon salmon lightcoral",
      "indianred rosybrown palevioletred hotpink mediumvioletred deeppink magenta fuchsia violet plum",
      "thistle pink lightpink orchid mediumorchid darkorchid darkviolet mediumpurple blueviolet darkmagenta",
      "purple indigo darkslateblue slateblue mediumslateblue lightsteelblue lavender aliceblue lightcyan honeydew",
      "mintcream azure ghostwhite whitesmoke floralwhite oldlace linen antiquewhite papayawhip blanchedalmond",
      "bisque peachpuff navajowhite moccasin wheat burlywood tan darkkhaki khaki palegoldenrod",
      "lemonchiffon lightgoldenrodyellow cornsilk lightyellow beige ivory snow white seashell lavenderblush",
      "mistyrose gainsboro lightgrey silver darkgray lightslategray slategray gray dimgray darkslategray",
  };
  // clang-format on
  for (int r = 0; r < 14; ++r) {
    QStringList shown;
    // Patches are numbered from 1, ten to a row, so row r and column c give patch 10r + c + 1. For
    // example, row 2 column 0 is patch 21, which is cyan.
    for (int c = 0; c < 10; ++c) shown << NameOfPatch(10 * r + c + 1);
    EXPECT_EQ(shown.join(' '), rows[r]) << "row " << r;
  }
}

// Compares sets of names, so neither the order nor the count of SpecNamedPatches matters beyond
// the sixteen names it must yield.
TEST(HtmlColours, SpecNamedPatchesAreTheSixteenHtmlColours) {
  std::set<QString> names;
  for (int p : SpecNamedPatches) names.insert(NameOfPatch(p));
  // clang-format off
  const std::set<QString> expected = {"black", "navy", "blue",   "aqua",    "teal",   "olive",
                                      "green", "lime", "yellow", "maroon",  "red",    "fuchsia",
                                      "purple", "white", "silver", "gray"};
  // clang-format on
  EXPECT_EQ(names, expected);
}

TEST(HtmlColours, PatchOfColourInvertsPatchOrder) {
  // Checks every patch, so PatchOfColour must invert PatchOrder over the whole grid and not only
  // at the two spot checks below.
  for (int p = 1; p <= kHtmlColourCount; ++p) EXPECT_EQ(PatchOfColour(PatchOrder[p]), p);
  // Black is entry 8 in alphabetical order and holds the first patch. White is entry 137 and holds
  // patch 128, which is row 12, column 7.
  EXPECT_EQ(PatchOfColour(8), 1);      // black
  EXPECT_EQ(PatchOfColour(137), 128);  // white
}

// By these cases the grid starts at (315, 15), with columns 30 pixels apart and rows 29 pixels
// apart. Each patch answers over 21 x 21 pixels, offsets 0 to 20, so the 9 pixels after a column
// and the 8 after a row miss.
TEST(HtmlColours, PatchAtAnswersToTheTwentyOnePixelSquareOfEachPatch) {
  struct Case {
    int x, y;
    // No value means the point falls in a gap or outside the grid.
    std::optional<int> patch;
  };
  // clang-format off
  const Case cases[] = {
      {315, 15, 1},            // top-left corner of the first patch
      {335, 15, 1},            // offset 20: one pixel past the painted edge still hits
      {315, 35, 1},
      {335, 35, 1},
      {336, 15, std::nullopt},  // gap right of a patch
      {344, 15, std::nullopt},
      {345, 15, 2},             // next column
      {315, 36, std::nullopt},  // gap below a patch
      {315, 43, std::nullopt},
      {315, 44, 11},            // next row
      {314, 15, std::nullopt},  // left of the grid
      {315, 14, std::nullopt},  // above the grid
      {585, 392, 140},          // last patch
      {605, 412, 140},          // its far corner
      {615, 15, std::nullopt},  // right of the last column
      {400, 421, std::nullopt}, // below the last row
      {525, 363, 128},          // white: row 12, column 7
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(PatchAt(c.x, c.y), c.patch) << c.x << "," << c.y;
}
