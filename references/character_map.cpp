/*
 * Numbers the 128 map cells and works out, from each cell's code, its glyph, numeric reference,
 * entity name and painted position; it also maps a client point back to a cell. CellCode is the
 * one mapping the rest depend on. EntityNames is built once, during static initialisation, by
 * matching each cell's code against the table of named codes.
 */
#include "references/character_map.h"

#include <utility>

int CellCode(int n) {
  // Each range starts where the previous one stops: cell 16 is 47, cell 17 is 58, cell 34 is 161
  // and cell 128 is 255.
  if (n <= 16) return n + 31;  // 32-47
  if (n <= 23) return n + 41;  // 58-64
  if (n <= 29) return n + 67;  // 91-96
  if (n <= 33) return n + 93;  // 123-126
  return n + 127;              // 161-255
}

namespace {

// The characters of the map that have an entity name, by code (the closing ";" is added
// below).
constexpr std::pair<int, const char*> kNamedCodes[] = {
    {34, "&quot"},    {38, "&amp"},     {60, "&lt"},      {62, "&gt"},      {169, "&copy"},
    {174, "&reg"},    {192, "&Agrave"}, {193, "&Aacute"}, {194, "&Acirc"},  {195, "&Atilde"},
    {196, "&Auml"},   {197, "&Aring"},  {198, "&AElig"},  {199, "&Ccedil"}, {200, "&Egrave"},
    {201, "&Eacute"}, {202, "&Ecirc"},  {203, "&Euml"},   {204, "&Igrave"}, {205, "&Iacute"},
    {206, "&Icirc"},  {207, "&Iuml"},   {208, "&ETH"},    {209, "&Ntilde"}, {210, "&Ograve"},
    {211, "&Oacute"}, {212, "&Ocirc"},  {213, "&Otilde"}, {214, "&Ouml"},   {216, "&Oslash"},
    {217, "&Ugrave"}, {218, "&Uacute"}, {219, "&Ucirc"},  {220, "&Uuml"},   {221, "&Yacute"},
    {222, "&THORN"},  {223, "&szlig"},  {224, "&agrave"}, {225, "&aacute"}, {226, "&acirc"},
    {227, "&atilde"}, {228, "&auml"},   {229, "&aring"},  {230, "&aelig"},  {231, "&ccedil"},
    {232, "&egrave"}, {233, "&eacute"}, {234, "&ecirc"},  {235, "&euml"},   {236, "&igrave"},
    {237, "&iacute"}, {238, "&icirc"},  {239, "&iuml"},   {240, "&eth"},    {241, "&ntilde"},
    {242, "&ograve"}, {243, "&oacute"}, {244, "&ocirc"},  {245, "&otilde"}, {246, "&ouml"},
    {248, "&oslash"}, {249, "&ugrave"}, {250, "&uacute"}, {251, "&ucirc"},  {252, "&uuml"},
    {253, "&yacute"}, {254, "&thorn"},  {255, "&yuml"},
};

std::array<QString, kCellCount + 1> NamesByCell() {
  std::array<QString, kCellCount + 1> names;
  for (int n = 1; n <= kCellCount; ++n) {
    for (const auto& [code, name] : kNamedCodes) {
      // A code with no entry leaves its slot empty; the ";" is added here, so the entry for 169
      // becomes "&copy;".
      if (code == CellCode(n)) names[n] = QString::fromLatin1(name) + QLatin1Char(';');
    }
  }
  return names;
}

// The grid: text of cell (row 0, column 0) at (120, 10), cells 20 pixels apart; a cell's
// clickable square starts 4 pixels left of its text.
constexpr int kTextLeft = 120;
constexpr int kTextTop = 10;
constexpr int kPitch = 20;
constexpr int kHitLeft = 116;
constexpr int kHitRight = 275;
constexpr int kHitTop = 10;
constexpr int kHitBottom = 329;

}  // namespace

const std::array<QString, kCellCount + 1> EntityNames = NamesByCell();

QString CellGlyph(int n) {
  constexpr int kSoftHyphen = 173;
  const int code = CellCode(n);
  // Code 173 is drawn as an ordinary '-'; every other code is drawn as its own character.
  return QString(QChar(code == kSoftHyphen ? int('-') : code));
}

QPoint CellTextPosition(int n) {
  const int row = (n - 1) / kCellColumns;
  const int column = (n - 1) % kCellColumns;
  // Cell 10 is row 1, column 1, written at (140, 30).
  return {kTextLeft + kPitch * column, kTextTop + kPitch * row};
}

std::optional<int> CellAt(int x, int y) {
  // The hit area, x 116 to 275 and y 10 to 329, is exactly 8 by 16 squares of 20 pixels, so the
  // division below never gives a row or column outside the grid.
  if (x < kHitLeft || x > kHitRight || y < kHitTop || y > kHitBottom) return std::nullopt;
  // Example: (150, 35) gives row 25 / 20 = 1 and column 34 / 20 = 1, so the cell is 1 * 8 + 1 + 1
  // = 10.
  return (y - kHitTop) / kPitch * kCellColumns + (x - kHitLeft) / kPitch + 1;
}

// Cell 34 gives "&#161;".
QString CharacterReference(int n) { return QStringLiteral("&#%1;").arg(CellCode(n)); }
