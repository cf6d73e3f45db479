#pragma once
// The 140 colour names that browsers accept in HTML, their colour texts, and the layout of
// the names window's colour patches: 14 rows of 10, each patch answering to a 21 x 21
// pixel square so that a click one pixel past its painted edge still hits it.
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

constexpr int kHtmlColourCount = 140;

// Entries are numbered 1 to 140 in list order; slot 0 is unused.
extern const std::array<const char*, kHtmlColourCount + 1> HtmlColourHex;
extern const std::array<const char*, kHtmlColourCount + 1> HtmlColourName;

// Patch p (1..140, row by row) shows entry PatchOrder[p]; slot 0 is unused.
extern const std::array<int, kHtmlColourCount + 1> PatchOrder;

// The patches (not entries) of the sixteen colours named by HTML itself.
extern const std::array<int, 16> SpecNamedPatches;

constexpr int kPatchColumns = 10;
constexpr int kPatchRows = 14;
constexpr int kPatchLeft = 315;
constexpr int kPatchTop = 15;
constexpr int kPatchColumnStep = 30;
constexpr int kPatchRowStep = 29;
constexpr int kPatchSize = 20;  // painted size; the hit square is one pixel larger

// Top-left corner of patch p.
QPoint PatchTopLeft(int patch);
// The patch under a client point, or none in the gaps and outside the grid.
std::optional<int> PatchAt(int x, int y);
// The patch that shows entry n.
int PatchOfColour(int entry);
bool IsSpecNamedPatch(int patch);
