#pragma once
// A painted grid of equal cells with gaps between them, hit-tested by arithmetic on the
// click position. A cell answers to its painted area and one more pixel to the right and
// below (the column and row its outline leaves out); the gaps answer to nothing.
#include <QPoint>
#include <optional>

struct GridGeometry {
  int left, top;              // top-left corner of cell (0, 0)
  int columnPitch, rowPitch;  // distance from one cell to the next
  int cellWidth, cellHeight;  // painted size of a cell
  int columns, rows;
};

// The (column, row) of the cell under the point, or nothing.
std::optional<QPoint> GridCellAt(const GridGeometry& grid, int x, int y);
