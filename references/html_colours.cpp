/*
 * Holds the 140 HTML colour names and their hex texts in two parallel tables numbered 1 to 140.
 * PatchOrder places those entries on the patch grid, and SpecNamedPatches lists, by patch number,
 * the sixteen colours that HTML names itself. PatchTopLeft turns a patch number into client
 * coordinates for painting, and PatchAt turns a click back into a patch, leaving gap and edge
 * handling to GridCellAt. PatchOfColour inverts PatchOrder, going from an entry back to its patch.
 * Slot 0 of each 141-slot table is a placeholder, so entry and patch numbers index the tables
 * directly. Callers must keep patch numbers and entry numbers apart and look one up through
 * PatchOrder or PatchOfColour.
 */
#include "references/html_colours.h"

#include <algorithm>

#include "colour/grid_geometry.h"

// clang-format off
const std::array<const char*, kHtmlColourCount + 1> HtmlColourName = {
    "",
    "aliceblue", "antiquewhite", "aqua", "aquamarine", "azure",
    "beige", "bisque", "black", "blanchedalmond", "blue",
    "blueviolet", "brown", "burlywood", "cadetblue", "chartreuse",
    "chocolate", "coral", "cornflowerblue", "cornsilk", "crimson",
    "cyan", "darkblue", "darkcyan", "darkgoldenrod", "darkgray",
    "darkgreen", "darkkhaki", "darkmagenta", "darkolivegreen", "darkorange",
    "darkorchid", "darkred", "darksalmon", "darkseagreen", "darkslateblue",
    "darkslategray", "darkturquoise", "darkviolet", "deeppink", "deepskyblue",
    "dimgray", "dodgerblue", "firebrick", "floralwhite", "forestgreen",
    "fuchsia", "gainsboro", "ghostwhite", "gold", "goldenrod",
    "gray", "green", "greenyellow", "honeydew", "hotpink",
    "indianred", "indigo", "ivory", "khaki", "lavender",
    "lavenderblush", "lawngreen", "lemonchiffon", "lightblue", "lightcoral",
    "lightcyan", "lightgoldenrodyellow", "lightgreen", "lightgrey", "lightpink",
    "lightsalmon", "lightseagreen", "lightskyblue", "lightslategray", "lightsteelblue",
    "lightyellow", "lime", "limegreen", "linen", "magenta",
    "maroon", "mediumaquamarine", "mediumblue", "mediumorchid", "mediumpurple",
    "mediumseagreen", "mediumslateblue", "mediumspringgreen", "mediumturquoise", "mediumvioletred",
    "midnightblue", "mintcream", "mistyrose", "moccasin", "navajowhite",
    "navy", "oldlace", "olive", "olivedrab", "orange",
    "orangered", "orchid", "palegoldenrod", "palegreen", "paleturquoise",
    "palevioletred", "papayawhip", "peachpuff", "peru", "pink",
    "plum", "powderblue", "purple", "red", "rosybrown",
    "royalblue", "saddlebrown", "salmon", "sandybrown", "seagreen",
    "seashell", "sienna", "silver", "skyblue", "slateblue",
    "slategray", "snow", "springgreen", "steelblue", "tan",
    "teal", "thistle", "tomato", "turquoise", "violet",
    "wheat", "white", "whitesmoke", "yellow", "yellowgreen",
};
// clang-format on

// clang-format off
const std::array<const char*, kHtmlColourCount + 1> HtmlColourHex = {
    "",
    "F0F8FF", "FAEBD7", "00FFFF", "7FFFD4", "F0FFFF", "F5F5DC", "FFE4C4", "000000", "FFEBCD", "0000FF",
    "8A2BE2", "A52A2A", "DEB887", "5F9EA0", "7FFF00", "D2691E", "FF7F50", "6495ED", "FFF8DC", "DC143C",
    "00FFFF", "00008B", "008B8B", "B8860B", "A9A9A9", "006400", "BDB76B", "8B008B", "556B2F", "FF8C00",
    "9932CC", "8B0000", "E9967A", "8FBC8F", "483D8B", "2F4F4F", "00CED1", "9400D3", "FF1493", "00BFFF",
    "696969", "1E90FF", "B22222", "FFFAF0", "228B22", "FF00FF", "DCDCDC", "F8F8FF", "FFD700", "DAA520",
    "808080", "008000", "ADFF2F", "F0FFF0", "FF69B4", "CD5C5C", "4B0082", "FFFFF0", "F0E68C", "E6E6FA",
    "FFF0F5", "7CFC00", "FFFACD", "ADD8E6", "F08080", "E0FFFF", "FAFAD2", "90EE90", "D3D3D3", "FFB6C1",
    "FFA07A", "20B2AA", "87CEFA", "778899", "B0C4DE", "FFFFE0", "00FF00", "32CD32", "FAF0E6", "FF00FF",
    "800000", "66CDAA", "0000CD", "BA55D3", "9370DB", "3CB371", "7B68EE", "00FA9A", "48D1CC", "C71585",
    "191970", "F5FFFA", "FFE4E1", "FFE4B5", "FFDEAD", "000080", "FDF5E6", "808000", "6B8E23", "FFA500",
    "FF4500", "DA70D6", "EEE8AA", "98FB98", "AFEEEE", "DB7093", "FFEFD5", "FFDAB9", "CD853F", "FFC0CB",
    "DDA0DD", "B0E0E6", "800080", "FF0000", "BC8F8F", "4169E1", "8B4513", "FA8072", "F4A460", "2E8B57",
    "FFF5EE", "A0522D", "C0C0C0", "87CEEB", "6A5ACD", "708090", "FFFAFA", "00FF7F", "4682B4", "D2B48C",
    "008080", "D8BFD8", "FF6347", "40E0D0", "EE82EE", "F5DEB3", "FFFFFF", "F5F5F5", "FFFF00", "9ACD32",
};
// clang-format on

// Dark to light within each hue, blues first, greys last.
// clang-format off
const std::array<int, kHtmlColourCount + 1> PatchOrder = {
    0,
    8,   91,  96,  22,  83,  10,  116, 129, 18,  42,
    40,  124, 73,  64,  112, 105, 89,  134, 37,  3,
    21,  4,   82,  34,  72,  14,  23,  131, 29,  98,
    99,  45,  52,  26,  120, 86,  68,  104, 88,  128,
    78,  140, 62,  77,  15,  53,  139, 49,  50,  24,
    109, 100, 30,  16,  122, 117, 12,  43,  32,  81,
    114, 20,  101, 133, 17,  119, 33,  71,  118, 65,
    56,  115, 106, 55,  90,  39,  80,  46,  135, 111,
    132, 110, 70,  102, 84,  31,  38,  85,  11,  28,
    113, 57,  35,  125, 87,  75,  60,  1,   66,  54,
    92,  5,   48,  138, 44,  97,  79,  2,   107, 9,
    7,   108, 95,  94,  136, 13,  130, 27,  59,  103,
    63,  67,  19,  76,  6,   58,  127, 137, 121, 61,
    93,  47,  69,  123, 25,  74,  126, 51,  41,  36,
};
// clang-format on

// clang-format off
const std::array<int, 16> SpecNamedPatches = {1,  3,  6,  20, 28,  30,  33,  44,
                                              47, 60, 61, 78, 91, 128, 134, 138};
// clang-format on

QPoint PatchTopLeft(int patch) {
  // Patches run row by row, 10 to a row: patch 1 is at (315, 15), patch 11 at (315, 44) and patch
  // 140 at (585, 392).
  const int row = (patch - 1) / kPatchColumns;
  const int column = (patch - 1) % kPatchColumns;
  return {kPatchLeft + kPatchColumnStep * column, kPatchTop + kPatchRowStep * row};
}

std::optional<int> PatchAt(int x, int y) {
  // The grid is built once from the same constants that PatchTopLeft uses, so painting and hit
  // testing agree on where every patch lies.
  static constexpr GridGeometry kGrid{kPatchLeft, kPatchTop,  kPatchColumnStep, kPatchRowStep,
                                      kPatchSize, kPatchSize, kPatchColumns,    kPatchRows};
  const std::optional<QPoint> cell = GridCellAt(kGrid, x, y);
  if (!cell) return std::nullopt;
  // GridCellAt returns a zero-based column in x and row in y; row 2, column 3 becomes patch 10 * 2
  // + 3 + 1 = 24.
  return kPatchColumns * cell->y() + cell->x() + 1;
}

int PatchOfColour(int entry) {
  // The search starts past slot 0, and an entry that is not found gives 0, which is no patch. For
  // example, entry 8 sits in slot 1, so its patch is 1.
  const auto it = std::find(PatchOrder.begin() + 1, PatchOrder.end(), entry);
  return it == PatchOrder.end() ? 0 : int(it - PatchOrder.begin());
}

bool IsSpecNamedPatch(int patch) {
  // Takes a patch number, as PatchAt returns, not an entry number; patch 1, which shows entry 8,
  // is in the list.
  return std::find(SpecNamedPatches.begin(), SpecNamedPatches.end(), patch) !=
         SpecNamedPatches.end();
}
